// The article's loading on the row model, without a window, on the demo company: a typed article priced with its
// VAT code, unit, revenue account and commissions; a manual row; the promotion question of a level article and the
// order of the questions; the revenue account's cost-centre rule; a code that does not exist sent to the lookup.
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ArticoloALivelliDiProva.h"
#include "CaricamentoArticolo.h"
#include "DecodificheRiga.h"
#include "TestoInesistente.h"
#include "DittaDemoServizi.h"
#include "UtilGenerali.h"

namespace {

using quote_rows::ArticoloLetto;
using quote_rows::ArticoloRiga;
using quote_rows::CampoRigaPreventivo;
using quote_rows::CaricamentoArticolo;
using quote_rows::DecodificheRiga;
using quote_rows::PrezziQuota;
using quote_rows::QuotaCaricamento;
using quote_rows::RigaPreventivo;

// Records each question in the order it comes and answers as told.
class DomandeDiProva : public quote_rows::DomandeArticoloRiga {
public:
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override {
        for (const util::MessaggioServizio& m : messaggi)
            domande << m.testo;
    }
    bool AccettaPromozione(const QString& domanda) override {
        domande << domanda;
        return accetta;
    }
    std::optional<QString> CodiceScelto(CampoRigaPreventivo campo, const QString& codice) override {
        domande << QStringLiteral("ricerca %1 %2").arg(static_cast<int>(campo)).arg(codice);
        return scelto;
    }

    QStringList domande;
    bool accetta = false;
    std::optional<QString> scelto;
};

// The demo company with PROVA-LIV, a level article whose levels run the list's promotion, and a revenue account
// that needs a cost centre.
class CaricamentoArticoloSullaRiga : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        InserisciArticoloALivelli(dbProva->db());
        Esegui(QStringLiteral(
            "INSERT INTO ArtLisPromozioni (Articolo, Listino, Livello1, Livello2, DataInizioProm, DataFineProm, "
            "ScontoClie, PrezzoProm, PrezzoLireProm, MessProm, Descrizione) SELECT 'PROVA-LIV', Listino, 'PROVA-M', "
            "'PROVA-ROS', DataInizioProm, DataFineProm, ScontoClie, 40, 0, MessProm, Descrizione FROM "
            "ArtLisPromozioni WHERE Articolo = 'SED-ERG'"));
        Esegui(QStringLiteral("UPDATE PianoConti SET CdcObblig = 'S', CDC = 'LOG', CompGiornMens = 'M' WHERE Gruppo = "
                              "'40' AND Mastro = '01' AND Conto = '0001'"));
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT DataInizioProm FROM ArtLisPromozioni WHERE Articolo = 'SED-ERG'")));
        ASSERT_TRUE(q.next());
        dataRif = q.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }

    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // A customer's quote on list 01, the first agent paid by article, the second by the header's 3 %.
    static quote_rows::TestataArticoloRiga TestataArticolo(const QString& ivaTestata) {
        quote_rows::TestataArticoloRiga t;
        t.tipoIntestatario = QStringLiteral("3");
        t.contoVenditePredefinito = QStringLiteral("40-01-0001");
        t.contoAcquistiPredefinito = QStringLiteral("60-05-0010");
        t.ivaTestata = ivaTestata;
        t.estrProv1 = QStringLiteral("A");
        t.estrProv2 = QStringLiteral("S");
        t.percProvv2 = 3;
        t.ridPercAgenti = -1;
        t.conListino = true;
        t.gestioneLivelli = true;
        return t;
    }

    PrezziQuota Prezzi() const {
        quote_rows::RegolePrezziRiga r;
        r.moneta = QStringLiteral("Euro");
        r.scontoCliente = QStringLiteral("5");
        r.tipoConto = QStringLiteral("3");
        r.gestioneLivelli = true;
        r.ridPercAgenti = -1;
        quote_rows::TestataPrezzoRiga t;
        t.tipoImporto = QStringLiteral("V");
        t.tipoConto = QStringLiteral("3");
        t.annoMag = 2024;
        t.listino = QStringLiteral("01");
        t.listinoIvato = QStringLiteral("N");
        t.documentoIvato = QStringLiteral("N");
        t.dataRif = dataRif;
        t.moneta = QStringLiteral("Euro");
        t.decimali = 2;
        return PrezziQuota(r, t, [] { return 0.0; });
    }

    QuotaCaricamento Quota(bool regimeMargine = false) const {
        return {regimeMargine, QStringLiteral("5"), QStringLiteral("01"), QVariant(dataRif), QString()};
    }

    // The row after the article `codice` typed in a row that showed another article.
    RigaPreventivo Digitato(const QString& codice, const QString& ivaTestata, DomandeDiProva& domande,
                            bool regimeMargine = false) {
        const ArticoloRiga articolo(TestataArticolo(ivaTestata));
        const PrezziQuota prezzi = Prezzi();
        const CaricamentoArticolo caricamento(articolo, prezzi, Quota(regimeMargine), domande);
        ArticoloLetto letto;
        QString descrizione;
        EXPECT_TRUE(articolo.Leggi(codice, letto, descrizione)) << codice.toStdString();
        RigaPreventivo riga = RigaPrecedente();
        riga.articolo = codice;
        ricalcolati = quote_rows::RicalcolatiRiga();
        caricamento.Codificato(riga, letto, true, ricalcolati);
        return riga;
    }

    static RigaPreventivo RigaPrecedente() {
        RigaPreventivo riga;
        riga.quantita = 2;
        riga.sconti.cliente = QStringLiteral("5");
        riga.codiceIva = QStringLiteral("10");
        riga.unitaMisura = QStringLiteral("KG");
        riga.centroDiCosto = QStringLiteral("COMM");
        quote_rows::PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
        return riga;
    }

    QString dataRif;
    // What the last loading worked out that the row shows again.
    quote_rows::RicalcolatiRiga ricalcolati;
};

TEST_P(CaricamentoArticoloSullaRiga, UnArticoloDigitatoDiventaUnaRigaPrezzataSenzaDomande) {
    DomandeDiProva domande;
    const RigaPreventivo riga = Digitato(QStringLiteral("MON-27"), QString(), domande);
    EXPECT_EQ(domande.domande, QStringList());
    // the article's VAT code with its rate and description, its sales unit
    EXPECT_EQ(riga.codiceIva, QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(riga.aliquotaIva, 22);
    EXPECT_EQ(riga.descrizioni.iva, QStringLiteral("Imponibile con aliquota ordinaria 22%"));
    EXPECT_EQ(riga.unitaMisura, QStringLiteral("PZ"));
    ASSERT_TRUE(riga.descrizioni.um.has_value());
    EXPECT_NE(*riga.descrizioni.um, TestoInesistente());
    // priced from the list, the customer's discount, the total from the unit price
    EXPECT_EQ(riga.prezzoUnitario, 239.0);
    EXPECT_EQ(riga.sconti.totale, QStringLiteral("5"));
    EXPECT_EQ(riga.importo, 454.1);
    EXPECT_TRUE(ricalcolati.promozione);
    EXPECT_TRUE(ricalcolati.scontoTotale);
    EXPECT_TRUE(ricalcolati.importi);
    EXPECT_EQ(ricalcolati.totaleConvertito, 454.1);
    EXPECT_FALSE(ricalcolati.iva);
    EXPECT_FALSE(riga.promozione);
    // the article's revenue account needs a cost centre: the account's own replaces the row's
    EXPECT_EQ(riga.contoRicavi, QStringLiteral("40-01-0001"));
    ASSERT_TRUE(riga.contoLetto.has_value());
    EXPECT_EQ(riga.contoLetto->cdcObbligatorio, QStringLiteral("S"));
    EXPECT_EQ(riga.contoLetto->tipoCompetenza, QStringLiteral("M"));
    EXPECT_EQ(riga.centroDiCosto, QStringLiteral("LOG"));
    EXPECT_EQ(riga.descrizioni.centroDiCosto, QStringLiteral("Logistica e magazzino"));
    // the second agent takes the header's commission less the total discount; its base is the header's
    EXPECT_EQ(riga.ricordato.provvBase2, QStringLiteral("3"));
    EXPECT_TRUE(riga.provvigione2.has_value());
}

// A level article whose levels run a promotion asks whether the row takes it; the margin scheme's warning on its
// VAT code comes first, and the price's own step after.
TEST_P(CaricamentoArticoloSullaRiga, LaPromozioneDiUnArticoloALivelliSiChiedeDopoLAvvisoIva) {
    struct Caso {
        const char* nome;
        bool margine, accetta;
        QStringList domande;
        bool promozione;
        const char* scontoCliente;
    } const casi[] = {
        {"accettata", false, true, {quote_rows::DomandaLivelliInPromozione()}, true, ""},
        {"rifiutata", false, false, {quote_rows::DomandaLivelliInPromozione()}, false, "5"},
        {"dopo l'avviso iva",
         true,
         true,
         {QStringLiteral("Codice iva senza percentuale Iva margine"), quote_rows::DomandaLivelliInPromozione()},
         true,
         ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DomandeDiProva domande;
        domande.accetta = k.accetta;
        const RigaPreventivo riga = Digitato(QStringLiteral("PROVA-LIV"), QString(), domande, k.margine);
        EXPECT_EQ(domande.domande, k.domande);
        EXPECT_EQ(riga.promozione, k.promozione);
        EXPECT_EQ(ricalcolati.promozione, k.promozione);
        EXPECT_EQ(riga.sconti.cliente, QString::fromLatin1(k.scontoCliente));
        EXPECT_EQ(riga.validita.InErrore(CampoRigaPreventivo::CodiceIva), k.margine);
        EXPECT_EQ(ricalcolati.iva, k.margine);
        // its quantity and amounts wait for its level rows: blank, not 0
        EXPECT_FALSE(riga.quantita.has_value());
        EXPECT_FALSE(riga.importo.has_value());
    }
}

// A composite barcode named the levels: the row is priced by them once it shows them, and takes the proposed
// quantity unless it has one.
TEST_P(CaricamentoArticoloSullaRiga, ILivelliDelCodiceABarrePrezzanoLaRiga) {
    for (const char* quantita : {"", "4"}) {
        SCOPED_TRACE(quantita);
        DomandeDiProva domande;
        RigaPreventivo riga = Digitato(QStringLiteral("PROVA-LIV"), QString(), domande);
        EXPECT_EQ(riga.prezzoTrovato, QString()); // no price before its levels
        ArticoloRiga::LivelliDelCodice(riga, QStringLiteral("PROVA-M"), QStringLiteral("PROVA-ROS"));
        riga.quantita = *quantita ? std::optional<double>(4) : std::nullopt;
        const ArticoloRiga articolo(TestataArticolo(QString()));
        const PrezziQuota prezzi = Prezzi();
        const CaricamentoArticolo caricamento(articolo, prezzi, Quota(), domande);
        quote_rows::RicalcolatiRiga ricalcolatiLivelli;
        caricamento.PrezzaDaiLivelli(riga, ricalcolatiLivelli);
        const double attesa = *quantita ? 4 : 1;
        EXPECT_EQ(riga.quantita, attesa);
        // the discounts searched again, and the total worked out from the unit price and that quantity
        EXPECT_EQ(riga.sconti.totale, QStringLiteral("5"));
        EXPECT_TRUE(ricalcolatiLivelli.importi);
        EXPECT_EQ(ricalcolatiLivelli.totaleConvertito, riga.importo);
        ASSERT_TRUE(riga.importo && riga.prezzoUnitario);
        EXPECT_NEAR(*riga.importo, attesa * *riga.prezzoUnitario * 0.95, 0.005);
    }
}

TEST_P(CaricamentoArticoloSullaRiga, UnaRigaManualeHaIvaDiTestataScontoClienteENessunPrezzo) {
    DomandeDiProva domande;
    const ArticoloRiga articolo(TestataArticolo(QStringLiteral("4")));
    const PrezziQuota prezzi = Prezzi();
    const CaricamentoArticolo caricamento(articolo, prezzi, Quota(), domande);
    RigaPreventivo riga = RigaPrecedente();
    riga.prezzoUnitario = 10;
    riga.importo = 1;
    riga.sconti.articolo = QStringLiteral("3");
    quote_rows::RicalcolatiRiga ricalcolatiManuale;
    caricamento.Manuale(riga, true, ricalcolatiManuale);
    EXPECT_EQ(domande.domande, QStringList());
    EXPECT_EQ(riga.tipoRiga, QStringLiteral("M"));
    EXPECT_EQ(riga.codiceIva, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(riga.aliquotaIva, 4);
    // its own unit is its three units
    EXPECT_EQ(riga.descrizioni.um, QStringLiteral("Chilogrammi"));
    EXPECT_EQ(riga.ricordato.um, QStringLiteral("KG"));
    EXPECT_EQ(riga.ricordato.umVendite, QStringLiteral("KG"));
    EXPECT_EQ(riga.sconti.totale, QStringLiteral("5"));
    // no unit price nor total; the Lire and Euro values are those of the total worked out before
    EXPECT_FALSE(riga.prezzoUnitario.has_value());
    EXPECT_FALSE(riga.importo.has_value());
    EXPECT_EQ(ricalcolatiManuale.totaleConvertito, 19.0);
    EXPECT_TRUE(ricalcolatiManuale.promozione);
    EXPECT_EQ(riga.contoRicavi, QStringLiteral("40-01-0001"));
    EXPECT_EQ(riga.centroDiCosto, QStringLiteral("LOG"));

    // shown, not typed: only what the row's work remembers and the base commissions
    RigaPreventivo mostrata = RigaPrecedente();
    quote_rows::RicalcolatiRiga ricalcolatiMostrata;
    caricamento.Manuale(mostrata, false, ricalcolatiMostrata);
    EXPECT_FALSE(ricalcolatiMostrata.promozione || ricalcolatiMostrata.importi || ricalcolatiMostrata.scontoTotale);
    EXPECT_EQ(mostrata.codiceIva, QStringLiteral("10"));
    EXPECT_FALSE(mostrata.descrizioni.iva.has_value());
    EXPECT_FALSE(mostrata.contoLetto.has_value());
    EXPECT_EQ(mostrata.centroDiCosto, QStringLiteral("COMM"));
    EXPECT_EQ(mostrata.ricordato.provvBase2, QStringLiteral("3"));
}

TEST_P(CaricamentoArticoloSullaRiga, IlContoRicaviDecideIlCentroDiCosto) {
    struct Caso {
        const char* conto;
        bool proponi;
        const char *centro, *obbligatorio, *tipo;
        bool trovato;
    } const casi[] = {
        {"40-01-0001", true, "LOG", "S", "M", true},
        {"40-01-0001", false, "COMM", "S", "M", true},
        {"60-05-0010", true, "COMM", "", "", true},
        {"99-99-9999", true, "COMM", "", "", false},
    };
    DomandeDiProva domande;
    const DecodificheRiga decodifiche(false, domande);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.conto);
        RigaPreventivo riga = RigaPrecedente();
        riga.contoRicavi = QString::fromLatin1(k.conto);
        decodifiche.ContoRicavi(riga, k.proponi);
        EXPECT_EQ(riga.centroDiCosto, QString::fromLatin1(k.centro));
        ASSERT_TRUE(riga.contoLetto.has_value());
        EXPECT_EQ(riga.contoLetto->cdcObbligatorio, QString::fromLatin1(k.obbligatorio));
        EXPECT_EQ(riga.contoLetto->tipoCompetenza, QString::fromLatin1(k.tipo));
        EXPECT_EQ(*riga.descrizioni.contoRicavi == TestoInesistente(), !k.trovato);
        EXPECT_EQ(riga.descrizioni.centroDiCosto.has_value(), k.proponi && *k.obbligatorio == 'S');
    }
}

// A code that does not exist goes to the lookup list; the code chosen there is decoded, and with none chosen the
// code stays, described as not existing. A blank code is not looked up.
TEST_P(CaricamentoArticoloSullaRiga, UnCodiceInesistenteVaAllaRicerca) {
    struct Caso {
        const char *nome, *codice;
        std::optional<QString> scelto;
        const char* codiceFinale;
        double aliquota;
        const char* etichetta;
        int ricerche;
    } const casi[] = {
        {"scelto", "ZZ", QStringLiteral("10"), "10", 10, "Imponibile con aliquota ridotta 10%", 1},
        {"nessuno", "ZZ", std::nullopt, "ZZ", 0, "** INESISTENTE **", 1},
        {"vuoto", "", QStringLiteral("10"), "", 0, "", 0},
        {"esistente", "4", QStringLiteral("10"), "4", 4, "Imponibile con aliquota minima 4%", 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DomandeDiProva domande;
        domande.scelto = k.scelto;
        const DecodificheRiga decodifiche(false, domande);
        RigaPreventivo riga;
        riga.codiceIva = QString::fromLatin1(k.codice);
        riga.aliquotaIva = 22;
        util::MessaggiServizio messaggi;
        quote_rows::RicalcolatiRiga ricalcolatiIva;
        decodifiche.Iva(riga, messaggi, ricalcolatiIva);
        EXPECT_EQ(riga.codiceIva, QString::fromLatin1(k.codiceFinale));
        EXPECT_DOUBLE_EQ(riga.aliquotaIva, k.aliquota);
        EXPECT_EQ(riga.descrizioni.iva, QString::fromLatin1(k.etichetta));
        EXPECT_EQ(domande.domande.size(), k.ricerche);
        EXPECT_TRUE(messaggi.isEmpty());
    }
}

// The margin scheme's rule on a VAT code's margin percentage, whatever form a missing one comes back in.
TEST(AvvisoIvaMargine, RegimeEPercentuale) {
    struct Caso {
        bool regime;
        QVariant percentuale;
        const char* avviso;
    } const casi[] = {
        {true, QVariant(), "Codice iva senza percentuale Iva margine"},
        {true, QVariant(QStringLiteral(" ")), "Codice iva senza percentuale Iva margine"},
        {true, QVariant(22.0), ""},
        {false, QVariant(22.0), "Codice iva solo per gestione Iva margine"},
        {false, QVariant(QMetaType(QMetaType::Double)), ""},
        {false, QVariant(QString()), ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(quote_rows::AvvisoIvaMargine(k.regime, k.percentuale), QString::fromLatin1(k.avviso))
            << k.regime << " " << k.percentuale.toString().toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CaricamentoArticoloSullaRiga);

} // namespace
