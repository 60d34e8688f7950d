// The row under edit without a window, on the demo company: what typing into each kind of field works out on the row
// (article, figures, discounts, packs, unit), what it finds out about the article (levels, RAEE companion row), the
// messages and questions it hands back, and each text it refuses with its reason, leaving the rest of the row as
// it was.
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CifreDiProva.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "LavoroRigaDiProva.h"
#include "DittaDemoServizi.h"
#include "RigaInModifica.h"
#include "UtilGenerali.h"
#include "ValidazioneRiga.h"

namespace {

using quote_rows::CampoRigaPreventivo;
using quote_rows::EsitoPasso;
using quote_rows::LavoroRiga;
using quote_rows::RigaInModifica;
using quote_rows::RigaPreventivo;
using Campo = quote_rows::CampoRigaPreventivo;

// Answers the questions as told and records them.
class DomandeDiProva : public quote_rows::DomandeRiga {
public:
    bool AccettaPromozione(const QString& domanda) override {
        domande << domanda;
        return false;
    }
    std::optional<QString> CodiceScelto(CampoRigaPreventivo, const QString& codice) override {
        domande << QStringLiteral("ricerca %1").arg(codice);
        return scelta;
    }

    QStringList domande;
    std::optional<QString> scelta; // the code the lookup list answers with
};

struct Digitato {
    Campo campo;
    const char* testo;
};

// The demo company with a customer's quote on list 01 and a 5 % customer discount; CAR-A4 takes 5 % from 50
// pieces; ACQ-6 comes in packs of 6; MON-27 is also sold by the box of 6 and names a RAEE article.
class RigaInModificaSullaDitta : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Esegui(QStringLiteral("UPDATE Articoli SET PezziPerConf = 6 WHERE Articolo = 'ACQ-6'"));
        Esegui(QStringLiteral("UPDATE Articoli SET ArtUMAcq = 'CF', FatConAcq = 6, ArtRAEE = 'RAEE-R3' WHERE "
                              "Articolo = 'MON-27'"));
        Esegui(QStringLiteral("UPDATE PianoConti SET CdcObblig = 'N' WHERE Gruppo = '40' AND Mastro = '01' AND "
                              "Conto = '0001'"));
    }

    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // PROVA-LIV, a polo in sizes and colours kept by level (the company keeps levels), read by the composite barcode
    // "7001234" + "02" (size PROVA-M) + "05" (colour PROVA-ROS); the list prices that pair at 50.
    void ArticoloACodiceComposto() {
        Esegui(
            QStringLiteral("INSERT INTO LivGruppi (LivGruppo, Descrizione, LunCodBarre) VALUES ('PROVA-TG', 'Taglie', "
                           "2), ('PROVA-CL', 'Colori', 2)"));
        Esegui(
            QStringLiteral("INSERT INTO Livelli (Livello, Descrizione, LivBarCode) VALUES ('PROVA-M', 'Media', '02'), "
                           "('PROVA-ROS', 'Rosso', '05')"));
        Esegui(QStringLiteral("INSERT INTO LivComp (LivGruppo, Livello, Ordine) VALUES ('PROVA-TG', 'PROVA-M', 1), "
                              "('PROVA-CL', 'PROVA-ROS', 1)"));
        Esegui(QStringLiteral(
            "INSERT INTO Articoli (Articolo, Descrizione, BarCode, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, FatConVen, "
            "LivGruppo1, LivGruppo2, IvaVendite, IvaAcquisti, FlagLivLis, Provvigione, PezziPerConf, GruppoMerVen, "
            "MastroMerVen, ContoMerVen) VALUES ('PROVA-LIV', 'Polo a livelli', '7001234', 'PZ', 'PZ', 1, 'PZ', 1, "
            "'PROVA-TG', 'PROVA-CL', '22', '22', 2, 0, 1, '40', '01', '0001')"));
        Esegui(QStringLiteral("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, Prezzo, "
                              "ScoSomSost) VALUES ('PROVA-LIV', '01', 'PROVA-M', 'PROVA-ROS', '2024-01-01', 50, 'S')"));
        // the company keeps levels: the list prices the levels the barcode named
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    }

    static LavoroRiga Lavoro(bool regimeMargine = false, bool memorizzata = false) {
        return LavoroRigaDiProva({QStringLiteral("01"), QString(), true, regimeMargine, memorizzata});
    }

    // Each text typed in turn into the row; the answer of the last.
    EsitoPasso DigitaTutti(const std::vector<Digitato>& passi, const LavoroRiga& lavoro) {
        EsitoPasso esito;
        for (const Digitato& d : passi)
            esito = riga.Digita(d.campo, QString::fromUtf8(d.testo), lavoro, domande);
        return esito;
    }

    RigaInModifica riga;
    DomandeDiProva domande;
};

TEST_P(RigaInModificaSullaDitta, UnArticoloDigitatoRiempieUnitaIvaPrezzoEScontoCliente) {
    const EsitoPasso esito = riga.Digita(Campo::Articolo, QStringLiteral("mon-27"), Lavoro(), domande);
    ASSERT_TRUE(esito.Accettato());
    const RigaPreventivo& r = riga.Riga();
    EXPECT_EQ(r.articolo, QStringLiteral("MON-27"));
    EXPECT_EQ(r.descrizione, QStringLiteral("Monitor 27 pollici IPS"));
    EXPECT_EQ(r.unitaMisura, QStringLiteral("PZ"));
    EXPECT_EQ(r.codiceIva, QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(r.aliquotaIva, 22);
    EXPECT_EQ(r.prezzoUnitario, 239.0);
    EXPECT_EQ(r.sconti.cliente, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(ggUtil().ValoreDouble(QVariant(riga.PrezzoTrovato())), 239);
    EXPECT_EQ(riga.Descrizioni().iva, QStringLiteral("Imponibile con aliquota ordinaria 22%"));
    for (Campo c : {Campo::Articolo, Campo::UnitaMisura, Campo::CodiceIva, Campo::PrezzoUnitario, Campo::ScontoCliente,
                    Campo::ContoRicavi})
        EXPECT_TRUE(esito.Cambiato(c)) << static_cast<int>(c);
    EXPECT_FALSE(esito.Cambiato(Campo::Livello1));
    EXPECT_FALSE(esito.articoloALivelli);
    EXPECT_TRUE(esito.messaggi.isEmpty());
    EXPECT_TRUE(domande.domande.isEmpty());
}

// What a figure, a discount, packs or a unit typed after the article work out on the row.
TEST_P(RigaInModificaSullaDitta, OgniCampoDigitatoRicalcolaLaRiga) {
    struct Caso {
        const char* nome;
        std::vector<Digitato> passi;
        std::function<QString(const RigaPreventivo&)> letto;
        const char* atteso;
    };
    const auto totale = [](const RigaPreventivo& r) { return TestoDellaCifra(r.importo); };
    const Caso casi[] = {
        // 239 x 2 less 5 %
        {"quantità", {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}}, totale, "454,1"},
        {"prezzo",
         {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}, {Campo::PrezzoUnitario, "100"}},
         totale,
         "190"},
        // the unit price worked back from the total
        {"totale",
         {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}, {Campo::Importo, "190"}},
         [](const RigaPreventivo& r) { return TestoDellaCifra(r.prezzoUnitario); },
         "100"},
        // the article's discount joins the customer's: 454,10 less 10 %
        {"sconto articolo",
         {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}, {Campo::ScontoArticolo, "10"}},
         totale,
         "408,69"},
        {"sconto totale",
         {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}, {Campo::ScontoTotale, "50"}},
         totale,
         "239"},
        // the quantity bracket's discount from 50 pieces
        {"sconto quantità",
         {{Campo::Articolo, "CAR-A4"}, {Campo::Quantita, "60"}},
         [](const RigaPreventivo& r) { return r.sconti.quantita; },
         "5"},
        // packs from the quantity, and the quantity from packs typed
        {"colli dalla quantità",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Quantita, "12"}},
         [](const RigaPreventivo& r) { return TestoDellaCifra(r.colli); },
         "2"},
        {"quantità dai colli",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "3"}},
         [](const RigaPreventivo& r) { return TestoDellaCifra(r.quantita); },
         "18"},
        // the unit the article buys by brings its factor
        {"unità",
         {{Campo::Articolo, "MON-27"}, {Campo::UnitaMisura, "cf"}},
         [](const RigaPreventivo& r) { return TestoDellaCifra(r.fattoreConv); },
         "6"},
        // a row without article: the header's customer discount and no price (blank, not 0)
        {"riga manuale",
         {{Campo::Articolo, "MON-27"}, {Campo::Articolo, ""}},
         [](const RigaPreventivo& r) {
             return TestoDellaCifra(r.prezzoUnitario) + QStringLiteral("|") + r.sconti.cliente;
         },
         "|5"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        riga = RigaInModifica();
        const EsitoPasso esito = DigitaTutti(k.passi, Lavoro());
        EXPECT_TRUE(esito.Accettato()) << esito.rifiuti.values().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(k.letto(riga.Riga()), QString::fromUtf8(k.atteso));
    }
}

// A figure is rounded to the decimals the quote gives its field; within them the row keeps the very number typed,
// however many digits it has (no mask of a box rounds it), and a blank stays blank rather than 0.
TEST_P(RigaInModificaSullaDitta, UnaCifraSiArrotondaAiSuoiDecimaliAltrimentiRestaComeDigitata) {
    struct Caso {
        Campo campo;
        const char* digitato;
        std::optional<double> valore;
    } const casi[] = {
        {Campo::Quantita, "99999999999999", 99999999999999.0},
        {Campo::PrezzoUnitario, "99999999999999", 99999999999999.0},
        {Campo::PrezzoUnitario, "1.234.567.890,12", 1234567890.12},
        {Campo::PrezzoUnitario, "10,0000", 10},
        {Campo::Quantita, "1,239", 1.24},
        {Campo::Importo, "0,005", 0.01},
        {Campo::Quantita, "", std::nullopt},
        {Campo::PrezzoUnitario, "  ", std::nullopt},
        {Campo::Importo, "0", 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato);
        riga = RigaInModifica();
        DigitaTutti({{Campo::Articolo, ""}, {Campo::Quantita, "3"}, {k.campo, k.digitato}}, Lavoro());
        const RigaPreventivo& r = riga.Riga();
        const std::optional<double> tenuta = k.campo == Campo::Quantita         ? r.quantita
                                             : k.campo == Campo::PrezzoUnitario ? r.prezzoUnitario
                                                                                : r.importo;
        EXPECT_EQ(tenuta.has_value(), k.valore.has_value());
        if (tenuta && k.valore) {
            EXPECT_EQ(*tenuta, *k.valore);
        }
    }
}

// A blank figure stays blank through the steps that do not work it out: a quantity typed on a row without price
// works the price out of the blank total (0) and leaves the total blank, and a price typed without quantity leaves
// quantity and total blank.
TEST_P(RigaInModificaSullaDitta, UnaCifraVuotaRestaVuotaNeiPassi) {
    struct Caso {
        const char* nome;
        std::vector<Digitato> passi;
        const char *quantita, *prezzo, *totale;
    } const casi[] = {
        {"quantità senza prezzo", {{Campo::Articolo, ""}, {Campo::Quantita, "2"}}, "2", "0", ""},
        {"prezzo senza quantità", {{Campo::Articolo, ""}, {Campo::PrezzoUnitario, "12,5"}}, "", "12,5", ""},
        {"sconto senza cifre", {{Campo::Articolo, ""}, {Campo::ScontoArticolo, "10"}}, "", "", ""},
        {"quantità tolta", {{Campo::Articolo, ""}, {Campo::Quantita, "2"}, {Campo::Quantita, ""}}, "", "0", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        riga = RigaInModifica();
        const EsitoPasso esito = DigitaTutti(k.passi, Lavoro());
        EXPECT_TRUE(esito.Accettato());
        EXPECT_EQ(TestoDellaCifra(riga.Riga().quantita), QString::fromLatin1(k.quantita));
        EXPECT_EQ(TestoDellaCifra(riga.Riga().prezzoUnitario), QString::fromLatin1(k.prezzo));
        EXPECT_EQ(TestoDellaCifra(riga.Riga().importo), QString::fromLatin1(k.totale));
    }
}

// Each text refused names its reason; the field keeps the text, and nothing else of the row changes.
TEST_P(RigaInModificaSullaDitta, OgniRifiutoHaIlSuoMotivoENonCambiaAltro) {
    struct Caso {
        Digitato digitato;
        Campo inErrore;
        const char* motivo;
    };
    const Caso casi[] = {
        {{Campo::Articolo, "NON-ESISTE"}, Campo::Articolo, "Codice Articolo non valido"},
        {{Campo::Quantita, "due"}, Campo::Quantita, "Campo numerico: valore non valido"},
        {{Campo::PrezzoUnitario, "1O0"}, Campo::PrezzoUnitario, "Campo numerico: valore non valido"},
        {{Campo::Importo, "12a"}, Campo::Importo, "Campo numerico: valore non valido"},
        {{Campo::Colli, "x"}, Campo::Colli, "Campo numerico: valore non valido"},
        {{Campo::UnitaMisura, "ZZZ"}, Campo::UnitaMisura, "Codice Unità di Misura non valido"},
        {{Campo::CodiceIva, "ZZ"}, Campo::CodiceIva, "Codice Iva non valido"},
        {{Campo::ContoRicavi, "99999999"}, Campo::ContoRicavi, "Conto ricavi non valido"},
        {{Campo::ContoRicavi, "40-01-0001"}, Campo::ContoRicavi, "Non usare - nel campo conto"},
        // a discount that is no discount: the total discount says so
        {{Campo::ScontoArticolo, "dieci"}, Campo::ScontoTotale, "Sconto non valido"},
        {{Campo::ScontoTotale, "5+x"}, Campo::ScontoTotale, "Sconto non valido"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato.testo);
        riga = RigaInModifica();
        DigitaTutti({{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}}, Lavoro());
        const RigaPreventivo prima = riga.Riga();
        const EsitoPasso esito = DigitaTutti({k.digitato}, Lavoro());
        EXPECT_EQ(esito.rifiuti.value(k.inErrore), QString::fromUtf8(k.motivo));
        EXPECT_EQ(riga.Validita().Motivo(k.inErrore), QString::fromUtf8(k.motivo));
        // the figures stay as they were; a discount that is no discount counts as none, and the amounts follow it
        if (k.inErrore != Campo::ScontoTotale) {
            EXPECT_EQ(riga.Riga().quantita, prima.quantita);
            EXPECT_EQ(riga.Riga().prezzoUnitario, prima.prezzoUnitario);
            EXPECT_EQ(riga.Riga().importo, prima.importo);
        }
        EXPECT_EQ(riga.Riga().colli, prima.colli);
        // a figure refused keeps its number: the answer counts it as unchanged
        if (k.inErrore == Campo::Quantita || k.inErrore == Campo::PrezzoUnitario || k.inErrore == Campo::Importo ||
            k.inErrore == Campo::Colli) {
            EXPECT_FALSE(esito.Cambiato(k.inErrore));
        }
        EXPECT_EQ(riga.Riga().unitaMisura == prima.unitaMisura, k.digitato.campo != Campo::UnitaMisura);
    }
}

// A stored row may not take a quantity at or under what was processed of it; a new row may.
TEST_P(RigaInModificaSullaDitta, LaQuantitaDiUnaRigaMemorizzataNonScendeSottoLEvasa) {
    const struct {
        bool memorizzata;
        const char* quantita;
        bool rifiutata;
    } casi[] = {{true, "3", true}, {true, "5", true}, {true, "6", false}, {false, "3", false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.quantita);
        riga = RigaInModifica();
        DigitaTutti({{Campo::Articolo, "MON-27"}}, Lavoro());
        RigaPreventivo letta = riga.Riga();
        letta.quantitaEvasa = 5;
        riga.Prendi(letta);
        const EsitoPasso esito =
            riga.Digita(Campo::Quantita, QString::fromLatin1(k.quantita), Lavoro(false, k.memorizzata), domande);
        EXPECT_EQ(esito.rifiuti.value(Campo::Quantita),
                  k.rifiutata ? QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa") : QString());
    }
}

// The quantity bracket's discount comes only to an open row of an article not in promotion: a processed or closed
// row, or one in promotion, keeps its discounts.
TEST_P(RigaInModificaSullaDitta, LoScontoQuantitaSoloSuUnaRigaAperta) {
    const struct {
        const char* stato;
        bool promozione;
        const char* sconto;
    } casi[] = {{"", false, "5"}, {"E", false, ""}, {"C", false, ""}, {"", true, ""}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.stato);
        riga = RigaInModifica();
        DigitaTutti({{Campo::Articolo, "CAR-A4"}}, Lavoro());
        RigaPreventivo letta = riga.Riga();
        letta.statoRiga = QString::fromLatin1(k.stato);
        letta.promozione = k.promozione;
        riga.Prendi(letta);
        DigitaTutti({{Campo::Quantita, "60"}}, Lavoro());
        EXPECT_EQ(riga.Riga().sconti.quantita, QString::fromLatin1(k.sconto));
    }
}

// Packs typed move the quantity while it is still what the packs before gave, or nothing; a quantity typed by hand,
// or an article without pieces per pack, keeps it. A quantity brings its packs only where there are none yet; a
// quantity of nothing leaves a priced row no amount.
TEST_P(RigaInModificaSullaDitta, IColliMuovonoLaQuantitaFinchENeSeguono) {
    struct Caso {
        const char* nome;
        std::vector<Digitato> passi;
        const char *quantita, *colli, *totale;
    };
    const Caso casi[] = {
        {"colli dopo colli",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "2"}, {Campo::Colli, "3"}},
         "18",
         "3",
         nullptr},
        {"quantità a mano",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "2"}, {Campo::Quantita, "7"}, {Campo::Colli, "4"}},
         "7",
         "4",
         nullptr},
        {"quantità nulla",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Quantita, "0"}, {Campo::Colli, "4"}},
         "24",
         "4",
         nullptr},
        {"colli già dati",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "1"}, {Campo::Quantita, "12"}},
         "12",
         "1",
         nullptr},
        // a row without article has no pieces per pack
        {"senza pezzi", {{Campo::Articolo, ""}, {Campo::Quantita, "2"}, {Campo::Colli, "4"}}, "2", "4", nullptr},
        // a quantity of nothing shows blank, and its packs stay
        {"quantità zero", {{Campo::Articolo, "MON-27"}, {Campo::Quantita, "2"}, {Campo::Quantita, "-0"}}, "", "2", "0"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        riga = RigaInModifica();
        const EsitoPasso esito = DigitaTutti(k.passi, Lavoro());
        EXPECT_TRUE(esito.Accettato());
        EXPECT_EQ(TestoDellaCifra(riga.Riga().quantita), QString::fromLatin1(k.quantita));
        EXPECT_EQ(TestoDellaCifra(riga.Riga().colli), QString::fromLatin1(k.colli));
        if (k.totale) {
            EXPECT_EQ(TestoDellaCifra(riga.Riga().importo), QString::fromLatin1(k.totale));
        }
    }
}

// Packs that are no number are refused and the row keeps the packs it had, and the quantity they gave; packs in
// error are the user's to mend, so a quantity typed meanwhile brings none. Packs blank on a row without pieces per
// pack stay blank, not 0.
TEST_P(RigaInModificaSullaDitta, IColliRifiutatiTengonoIlNumeroDiPrima) {
    struct Caso {
        const char* nome;
        std::vector<Digitato> passi;
        const char *quantita, *colli;
        bool inErrore;
    } const casi[] = {
        {"colli dalla quantità",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Quantita, "12"}, {Campo::Colli, "x"}},
         "12",
         "2",
         true},
        {"colli digitati", {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "3"}, {Campo::Colli, "3,x"}}, "18", "3", true},
        {"quantità sui colli in errore",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "tre"}, {Campo::Quantita, "12"}},
         "12",
         "",
         true},
        {"colli corretti",
         {{Campo::Articolo, "ACQ-6"}, {Campo::Colli, "tre"}, {Campo::Colli, "1,5"}},
         "9",
         "1,5",
         false},
        {"colli tolti senza pezzi", {{Campo::Articolo, ""}, {Campo::Colli, "4"}, {Campo::Colli, " "}}, "", "", false},
        {"quantità senza pezzi", {{Campo::Articolo, ""}, {Campo::Quantita, "5"}}, "5", "", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        riga = RigaInModifica();
        const EsitoPasso esito = DigitaTutti(k.passi, Lavoro());
        EXPECT_EQ(TestoDellaCifra(riga.Riga().quantita), QString::fromLatin1(k.quantita));
        EXPECT_EQ(TestoDellaCifra(riga.Riga().colli), QString::fromLatin1(k.colli));
        EXPECT_EQ(riga.Validita().InErrore(Campo::Colli), k.inErrore);
        EXPECT_FALSE(esito.Cambiato(Campo::Colli) && k.inErrore);
    }
}

// A unit changed brings the article's factor of that unit (1 for its general unit, none for another unit); a unit
// changed only in letter case, or one that does not exist, leaves the factor as it was.
TEST_P(RigaInModificaSullaDitta, LaUnitaCambiataPortaIlSuoFattore) {
    struct Caso {
        std::vector<Digitato> passi;
        const char* fattore;
    };
    const Caso casi[] = {
        {{{Campo::UnitaMisura, "cf"}}, "6"},
        {{{Campo::UnitaMisura, "cf"}, {Campo::UnitaMisura, "CF"}}, "6"},
        {{{Campo::UnitaMisura, "cf"}, {Campo::UnitaMisura, "PZ"}}, "1"},
        {{{Campo::UnitaMisura, "KG"}}, ""},
        {{{Campo::UnitaMisura, "cf"}, {Campo::UnitaMisura, "ZZZ"}}, "6"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.passi.back().testo);
        riga = RigaInModifica();
        DigitaTutti({{Campo::Articolo, "MON-27"}}, Lavoro());
        DigitaTutti(k.passi, Lavoro());
        EXPECT_EQ(TestoDellaCifra(riga.Riga().fattoreConv), QString::fromLatin1(k.fattore));
    }
}

// What the step finds out about the article: its quantities on level rows, a RAEE companion row to make.
TEST_P(RigaInModificaSullaDitta, LArticoloDiceSeHaLivelliOUnaRigaRaee) {
    const struct {
        const char* articolo;
        bool livelli;
        bool raee;
    } casi[] = {{"MAG-POLO", true, false}, {"MON-27", false, true}, {"CAR-A4", false, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.articolo);
        riga = RigaInModifica();
        const EsitoPasso esito = riga.Digita(Campo::Articolo, QString::fromLatin1(k.articolo), Lavoro(), domande);
        EXPECT_EQ(esito.articoloALivelli, k.livelli);
        EXPECT_EQ(esito.rigaRaee, k.raee);
        EXPECT_EQ(riga.Ricordato().raee, k.raee ? QStringLiteral("RAEE-R3") : QString());
        // a level article leaves its quantity and price to its level rows
        if (k.livelli) {
            EXPECT_FALSE(riga.Riga().prezzoUnitario.has_value());
            EXPECT_FALSE(riga.Riga().quantita.has_value());
        }
    }
}

// A typed code names its article by the barcode (in the barcode search mode), by its code, by the code chosen in the
// lookup list for one that names none, or as a composite barcode that carries the article's level codes; a blank
// code makes a manual row. What the step found of the article comes back for the article's display.
TEST_P(RigaInModificaSullaDitta, LArticoloSiTrovaPerCodiceABarreSceltaOCodiceComposto) {
    Esegui(QStringLiteral("UPDATE Articoli SET BarCode = '8001234567895' WHERE Articolo = 'SCR-160'"));
    ArticoloACodiceComposto();
    const QuotaDiProva quota{QStringLiteral("01"), QString(), true, false, false};
    struct Caso {
        const char* nome;
        const char* digitato;
        quote_rows::RicercaArticolo ricerca;
        const char* scelta; // the lookup list's answer; nullptr: the list answers nothing
        const char* articolo;
        const char* domanda; // the lookup list asked, with the code
        const char *livello1, *livello2, *prezzo;
    } const casi[] = {
        {"codice", "scr-160", {}, nullptr, "SCR-160", "", "", "", "289"},
        {"codice a barre", "8001234567895", {1, false, 0}, nullptr, "SCR-160", "", "", "", "289"},
        {"barre senza la loro ricerca", "8001234567895", {}, nullptr, nullptr, "ricerca 8001234567895", "", "", ""},
        {"scelto dalla lista", "SEDIA", {}, "SED-ERG", "SED-ERG", "ricerca SEDIA", "", "", "169"},
        {"lista senza scelta", "SEDIA", {}, nullptr, nullptr, "ricerca SEDIA", "", "", ""},
        {"codice composto",
         "70012340205",
         {1, true, 7},
         nullptr,
         "PROVA-LIV",
         "ricerca 70012340205",
         "PROVA-M",
         "PROVA-ROS",
         "50"},
        {"composto senza livelli", "70012340205", {1, false, 7}, nullptr, nullptr, "ricerca 70012340205", "", "", ""},
        // a level segment the article's group does not have names no article
        {"composto con un colore sconosciuto",
         "70012340299",
         {1, true, 7},
         nullptr,
         nullptr,
         "ricerca 70012340299",
         "",
         "",
         ""},
        {"composto senza il secondo livello",
         "700123402",
         {1, true, 7},
         nullptr,
         nullptr,
         "ricerca 700123402",
         "",
         "",
         ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        riga = RigaInModifica();
        domande = DomandeDiProva();
        if (k.scelta)
            domande.scelta = QString::fromLatin1(k.scelta);
        LavoroRiga lavoro = LavoroRigaDiProva(quota);
        lavoro.ricerca = k.ricerca;
        const EsitoPasso esito = riga.Digita(Campo::Articolo, QString::fromLatin1(k.digitato), lavoro, domande);
        EXPECT_EQ(domande.domande.join(QLatin1Char('|')), QString::fromLatin1(k.domanda));
        if (!k.articolo) {
            EXPECT_EQ(esito.rifiuti.value(Campo::Articolo), QStringLiteral("Codice Articolo non valido"));
            EXPECT_EQ(riga.Riga().articolo, QString::fromLatin1(k.digitato));
            EXPECT_FALSE(esito.articolo.has_value());
            EXPECT_FALSE(riga.Riga().prezzoUnitario.has_value());
            continue;
        }
        EXPECT_TRUE(esito.Accettato());
        EXPECT_EQ(riga.Riga().articolo, QString::fromLatin1(k.articolo));
        EXPECT_TRUE(esito.Cambiato(Campo::Articolo) || util::StessoNome(k.digitato, k.articolo));
        if (!esito.articolo) {
            ADD_FAILURE() << "no article loaded";
            continue;
        }
        EXPECT_EQ(esito.articolo->letto.articolo, QString::fromLatin1(k.articolo));
        EXPECT_EQ(riga.Riga().livello1, QString::fromLatin1(k.livello1));
        EXPECT_EQ(riga.Riga().livello2, QString::fromLatin1(k.livello2));
        EXPECT_EQ(TestoDellaCifra(riga.Riga().prezzoUnitario), QString::fromLatin1(k.prezzo));
        EXPECT_EQ(esito.articolo->livelli.has_value(), *k.livello1 != '\0');
        if (esito.articolo->livelli) {
            EXPECT_EQ(esito.articolo->livelli->descrizione1, QStringLiteral("Media"));
            EXPECT_EQ(esito.articolo->livelli->descrizione2, QStringLiteral("Rosso"));
            EXPECT_EQ(riga.Riga().descrizione, QStringLiteral("Polo a livelli"));
        }
    }
}

// A line of a reader file enters its composite barcode and then its figures through the same steps: the level codes
// the barcode named stay on the row, and the row is priced by them.
TEST_P(RigaInModificaSullaDitta, UnCodiceCompostoTieneILivelliSottoLeCifre) {
    ArticoloACodiceComposto();
    LavoroRiga lavoro = Lavoro();
    lavoro.ricerca = {1, true, 7};
    riga.Digita(Campo::Articolo, QStringLiteral("70012340205"), lavoro, domande);
    riga.Digita(Campo::Quantita, QStringLiteral("3"), lavoro, domande);
    const EsitoPasso esito = riga.Digita(Campo::PrezzoUnitario, QStringLiteral("40"), lavoro, domande);
    EXPECT_TRUE(esito.Accettato());
    EXPECT_EQ(riga.Riga().articolo, QStringLiteral("PROVA-LIV"));
    EXPECT_EQ(riga.Riga().livello1, QStringLiteral("PROVA-M"));
    EXPECT_EQ(riga.Riga().livello2, QStringLiteral("PROVA-ROS"));
    // 3 at 40 less the customer's 5 %
    EXPECT_EQ(riga.Riga().importo, 114.0);
}

// A blank code makes a manual row: no article to show, no pieces per pack.
TEST_P(RigaInModificaSullaDitta, UnCodiceVuotoFaUnaRigaManuale) {
    EsitoPasso esito = riga.Digita(Campo::Articolo, QStringLiteral("ACQ-6"), Lavoro(), domande);
    EXPECT_EQ(esito.pezziConfezione, QStringLiteral("6"));
    esito = riga.Digita(Campo::Articolo, QString(), Lavoro(), domande);
    EXPECT_TRUE(esito.Accettato());
    EXPECT_FALSE(esito.articolo.has_value());
    EXPECT_EQ(esito.pezziConfezione, QString());
    EXPECT_DOUBLE_EQ(riga.Riga().pezziConfezione, 0);
    EXPECT_EQ(riga.Ricordato().livGruppo1, QString());
    EXPECT_TRUE(domande.domande.isEmpty());
}

// The messages of the row's work come back with the answer, not shown by the row.
TEST_P(RigaInModificaSullaDitta, IMessaggiTornanoConLaRisposta) {
    const EsitoPasso esito = riga.Digita(Campo::Articolo, QStringLiteral("MON-27"), Lavoro(true), domande);
    ASSERT_EQ(esito.messaggi.size(), 1);
    EXPECT_EQ(esito.messaggi.first().testo, QStringLiteral("Codice iva senza percentuale Iva margine"));
    EXPECT_EQ(esito.rifiuti.value(Campo::CodiceIva), QStringLiteral("Codice iva senza percentuale Iva margine"));
    EXPECT_TRUE(domande.domande.isEmpty());
}

// What the row's work remembers survives a row read back from outside; a field's reason survives while it stays in
// error.
TEST_P(RigaInModificaSullaDitta, UnaRigaPresaDaFuoriConservaQuelloCheSiRicorda) {
    riga.Digita(Campo::Articolo, QStringLiteral("MON-27"), Lavoro(), domande);
    riga.Digita(Campo::Quantita, QStringLiteral("x"), Lavoro(), domande);
    RigaPreventivo letta;
    letta.articolo = QStringLiteral("MON-27");
    letta.validita.Segna(Campo::Quantita, QString());
    riga.Prendi(letta);
    EXPECT_EQ(riga.Ricordato().um, QStringLiteral("PZ"));
    EXPECT_DOUBLE_EQ(ggUtil().ValoreDouble(QVariant(riga.PrezzoTrovato())), 239);
    EXPECT_EQ(riga.Validita().Motivo(Campo::Quantita), QStringLiteral("Campo numerico: valore non valido"));
    riga.Prendi(RigaPreventivo());
    EXPECT_TRUE(riga.Validita().Valida());
}

// What a step worked out that the row shows again comes back in its answer, only for that step: the article's
// promotion, total discount and amounts, a quantity's amounts with the total they converted, a VAT code's margin rule.
TEST_P(RigaInModificaSullaDitta, QuelloCheUnPassoRicalcolaTornaConLaRisposta) {
    EsitoPasso esito = riga.Digita(Campo::Articolo, QStringLiteral("MON-27"), Lavoro(), domande);
    EXPECT_TRUE(esito.ricalcolati.promozione);
    EXPECT_TRUE(esito.ricalcolati.scontoTotale);
    EXPECT_TRUE(esito.ricalcolati.importi);
    EXPECT_FALSE(esito.ricalcolati.iva);
    esito = riga.Digita(Campo::Quantita, QStringLiteral("2"), Lavoro(), domande);
    EXPECT_FALSE(esito.ricalcolati.promozione);
    EXPECT_TRUE(esito.ricalcolati.importi);
    EXPECT_EQ(esito.ricalcolati.totaleConvertito, 454.1);
    // a text refused works nothing out
    esito = riga.Digita(Campo::Quantita, QStringLiteral("due"), Lavoro(), domande);
    EXPECT_FALSE(esito.ricalcolati.importi || esito.ricalcolati.scontoTotale || esito.ricalcolati.promozione);
    esito = riga.Digita(Campo::CodiceIva, QStringLiteral("22"), Lavoro(true), domande);
    EXPECT_TRUE(esito.ricalcolati.iva);
}

// A field the row has no typing step for is a fault of the caller.
TEST_P(RigaInModificaSullaDitta, UnCampoSenzaPassoEUnErrore) {
    EXPECT_THROW(riga.Digita(Campo::DataConsegna, QStringLiteral("01/01/2024"), Lavoro(), domande), ErroreEsecuzione);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigaInModificaSullaDitta);

} // namespace
