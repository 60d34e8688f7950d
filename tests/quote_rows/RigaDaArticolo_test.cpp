// A quote row made from its article on the row model, without a window, on the demo company: the article's values
// remembered, the typed row priced (list price, discounts, total, commissions), a manual row, the levels a
// composite barcode names, and the row's discount and amount steps with the discount memory.
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ArticoloALivelliDiProva.h"
#include "ArticoloRiga.h"
#include "CifreNeiCampi.h"
#include "PrezziScontiRiga.h"
#include "DittaDemoServizi.h"
#include "UtilGenerali.h"

namespace {

using quote_rows::ArticoloLetto;
using quote_rows::ArticoloRiga;
using quote_rows::CampoRigaPreventivo;
using quote_rows::PrezziScontiRiga;
using quote_rows::RigaPreventivo;
using quote_rows::TestataArticoloRiga;
using quote_rows::TestataPrezzoRiga;

// The demo company with PROVA-LIV: two level groups, priced by level (size M, colour red at 50 on list 01).
class RigaDaArticolo : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        InserisciArticoloALivelli(dbProva->db());
    }

    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // A customer's quote on list 01, the first agent paid by article.
    static TestataArticoloRiga TestataArticolo() {
        TestataArticoloRiga t;
        t.tipoIntestatario = QStringLiteral("3");
        t.contoVenditePredefinito = QStringLiteral("40-01-0001");
        t.contoAcquistiPredefinito = QStringLiteral("60-05-0010");
        t.ivaTestata = QStringLiteral("4");
        t.estrProv1 = QStringLiteral("A");
        t.estrProv2 = QStringLiteral("N");
        t.ridPercAgenti = -1;
        t.conListino = true;
        t.gestioneLivelli = true;
        return t;
    }

    static quote_rows::RegolePrezziRiga Regole() {
        quote_rows::RegolePrezziRiga r;
        r.moneta = QStringLiteral("Euro");
        r.scontoCliente = QStringLiteral("5");
        r.tipoConto = QStringLiteral("3");
        r.gestioneLivelli = true;
        r.ridPercAgenti = -1;
        return r;
    }

    static TestataPrezzoRiga TestataPrezzo(const QVariant& schemaLivelli = -1) {
        TestataPrezzoRiga t;
        t.tipoImporto = QStringLiteral("V");
        t.tipoConto = QStringLiteral("3");
        t.annoMag = 2024;
        t.listino = QStringLiteral("01");
        t.listinoIvato = QStringLiteral("N");
        t.documentoIvato = QStringLiteral("N");
        t.dataRif = QStringLiteral("20/05/2024");
        t.moneta = QStringLiteral("Euro");
        t.decimali = 2;
        t.schemaLivelli = schemaLivelli;
        return t;
    }

    // The row as the article's loading leaves it before the window decodes its VAT code.
    static RigaPreventivo Caricata(const ArticoloRiga& articolo, const QString& codice, ArticoloLetto& letto,
                                   const QString& quantita) {
        RigaPreventivo riga;
        QString descrizione;
        EXPECT_TRUE(articolo.Leggi(codice, letto, descrizione)) << codice.toStdString();
        riga.articolo = letto.articolo;
        riga.quantita = UtilGenerali::LeggiNumero(quantita);
        riga.prezzoUnitario = 7;
        riga.validita.Segna(CampoRigaPreventivo::UnitaMisura, QString());
        PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
        articolo.Ricorda(riga, letto, true);
        articolo.RiempiRigaDigitata(riga, letto);
        riga.aliquotaIva = 22;
        return riga;
    }
};

TEST_P(RigaDaArticolo, UnArticoloDigitatoDaPrezzoScontiTotaleEProvvigioni) {
    const ArticoloRiga articolo(TestataArticolo());
    const PrezziScontiRiga prezzi(Regole());
    ArticoloLetto letto;
    RigaPreventivo riga = Caricata(articolo, QStringLiteral("MON-27"), letto, QStringLiteral("2"));
    EXPECT_EQ(riga.tipoRiga, QStringLiteral("A"));
    EXPECT_EQ(riga.codiceIva, QStringLiteral("4")); // the header's VAT code comes first
    EXPECT_EQ(riga.unitaMisura, QStringLiteral("PZ"));
    EXPECT_FALSE(riga.validita.InErrore(CampoRigaPreventivo::UnitaMisura));
    EXPECT_EQ(riga.ricordato.provvBase1, ArticoloRiga::TestoValore(letto.provvigione));
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("N"));

    util::MessaggiServizio messaggi;
    quote_rows::RicalcolatiRiga ricalcolati;
    prezzi.PrezzaArticolo(riga, articolo.ConLivelli(letto), TestataPrezzo(), messaggi, ricalcolati);
    articolo.RiempiDopoIlPrezzo(riga, letto, quote_rows::RiduzioniProvvigione::DellaRiga(riga));
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(riga.prezzoTrovato, QStringLiteral("239"));
    EXPECT_EQ(riga.prezzoUnitario, 239.0);
    EXPECT_EQ(riga.sconti.cliente, QStringLiteral("5"));
    EXPECT_EQ(riga.sconti.totale, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(riga.sconti.percentuale, 5);
    EXPECT_EQ(riga.importo, 454.1);
    EXPECT_EQ(riga.provvigione1, quote_rows::CifraDelValore(letto.provvigione));
    EXPECT_EQ(riga.contoRicavi, QStringLiteral("40-01-0001"));
    EXPECT_FALSE(riga.promozione);
    EXPECT_TRUE(ricalcolati.promozione);
    EXPECT_TRUE(ricalcolati.scontoTotale);
    EXPECT_TRUE(ricalcolati.importi);
    EXPECT_EQ(ricalcolati.totaleConvertito, 454.1);
    // the list's discount mode came with the price, and the table discount was searched for its reduction
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("S"));
    EXPECT_NE(riga.memoriaSconti.ridProvvTab, -2);
}

TEST_P(RigaDaArticolo, UnArticoloALivelliAspettaILivelliPoiSiPrezzaDalCodiceABarre) {
    const ArticoloRiga articolo(TestataArticolo());
    const PrezziScontiRiga prezzi(Regole());
    ArticoloLetto letto;
    RigaPreventivo riga = Caricata(articolo, QStringLiteral("PROVA-LIV"), letto, QStringLiteral("3"));
    ASSERT_TRUE(articolo.ConLivelli(letto));
    // its quantity and amounts go to its level rows; its list discount is by level
    EXPECT_FALSE(riga.quantita.has_value());
    EXPECT_FALSE(riga.prezzoUnitario.has_value());
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("L"));
    EXPECT_FALSE(prezzi.Prezzabile(riga));
    util::MessaggiServizio messaggi;
    quote_rows::RicalcolatiRiga ricalcolati;
    prezzi.PrezzaArticolo(riga, true, TestataPrezzo(2), messaggi, ricalcolati);
    EXPECT_EQ(riga.prezzoTrovato, QString()); // no price without its levels
    EXPECT_EQ(riga.sconti.cliente, QStringLiteral("5"));
    EXPECT_EQ(riga.memoriaSconti.modoQta, QStringLiteral("T"));

    // a composite barcode names the levels: valid level codes, and the row is priced by them
    riga.validita.Segna(CampoRigaPreventivo::Livello1, QStringLiteral("Livello inesistente"));
    ArticoloRiga::LivelliDelCodice(riga, QStringLiteral("PROVA-M"), QStringLiteral("PROVA-ROS"));
    EXPECT_FALSE(riga.validita.InErrore(CampoRigaPreventivo::Livello1));
    ASSERT_TRUE(prezzi.Prezzabile(riga));
}

TEST_P(RigaDaArticolo, UnaRigaManualeTieneLeSueUnitaEPrendeIlContoEloScontoCliente) {
    const ArticoloRiga articolo(TestataArticolo());
    const PrezziScontiRiga prezzi(Regole());
    RigaPreventivo riga;
    riga.unitaMisura = QStringLiteral("KG");
    riga.fattoreConv.reset();
    riga.promozione = true;
    riga.sconti = {QString(), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"), QString(), 0, false};
    riga.ricordato.livGruppo1 = QStringLiteral("PROVA-TG");
    riga.ricordato.raee = QStringLiteral("RAEE-R3");
    PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
    ArticoloRiga::RicordaManuale(riga);
    quote_rows::RicalcolatiRiga ricalcolati;
    articolo.RiempiRigaManuale(riga, QStringLiteral("5"), ricalcolati);
    EXPECT_EQ(riga.tipoRiga, QStringLiteral("M"));
    EXPECT_FALSE(riga.promozione);
    EXPECT_TRUE(ricalcolati.promozione);
    EXPECT_EQ(riga.fattoreConv, 1.0);
    EXPECT_EQ(riga.ricordato.um, QStringLiteral("KG"));
    EXPECT_EQ(riga.ricordato.umVendite, QStringLiteral("KG"));
    EXPECT_EQ(riga.ricordato.fattoreVendite, QStringLiteral("1"));
    EXPECT_EQ(riga.ricordato.livGruppo1, QString());
    EXPECT_EQ(riga.ricordato.raee, QString());
    EXPECT_EQ(riga.ricordato.flagLivLis, QStringLiteral("0"));
    EXPECT_EQ(riga.codiceIva, QStringLiteral("4"));
    EXPECT_EQ(riga.contoRicavi, QStringLiteral("40-01-0001"));
    // the list discount is not the row's, the quantity and table discounts are not searched
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("0"));
    EXPECT_EQ(riga.memoriaSconti.modoQta, QStringLiteral("T"));
    EXPECT_EQ(riga.memoriaSconti.modoTab, QStringLiteral("T"));
    util::MessaggiServizio messaggi;
    prezzi.CalcolaScontoTotale(riga, true, messaggi, ricalcolati);
    EXPECT_EQ(riga.sconti.totale, QStringLiteral("5"));
    EXPECT_EQ(riga.sconti.articolo + riga.sconti.quantita + riga.sconti.tabella, QString());
}

// What a shown article remembers depends on the quote: a quote without a price list has no list discount mode.
TEST_P(RigaDaArticolo, LArticoloMostratoRicordaValoriEModoDelloScontoListino) {
    struct Caso {
        const char* nome;
        bool digitato, conListino;
        const char* modo;
    } const casi[] = {
        {"mostrato senza listino", false, false, "0"},
        {"mostrato con listino", false, true, "N"},
        {"digitato senza listino", true, false, "N"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        TestataArticoloRiga t = TestataArticolo();
        t.conListino = k.conListino;
        const ArticoloRiga articolo(t);
        ArticoloLetto letto;
        QString descrizione;
        ASSERT_TRUE(articolo.Leggi(QStringLiteral("MON-27"), letto, descrizione));
        RigaPreventivo riga;
        PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
        articolo.Ricorda(riga, letto, k.digitato);
        EXPECT_EQ(riga.memoriaSconti.modoListino, QString::fromLatin1(k.modo));
        EXPECT_EQ(riga.ricordato.um, letto.um);
        EXPECT_EQ(riga.ricordato.umVendite, letto.umVendite);
        EXPECT_EQ(riga.ricordato.provvBase1, ArticoloRiga::TestoValore(letto.provvigione));
        EXPECT_EQ(riga.ricordato.provvBase2, QString()); // not paid by article: set by ProvvigioniBase
    }
    ArticoloLetto confezione;
    confezione.pezziPerConf = QStringLiteral("12");
    EXPECT_EQ(ArticoloRiga::PezziConfezione(confezione, 4), QStringLiteral("3"));
    EXPECT_EQ(ArticoloRiga::PezziConfezione(confezione, 0), QStringLiteral("12"));
}

// The discount memory: a step searches only the sources whose mode is "N", and forgetting it searches them again.
TEST_P(RigaDaArticolo, LaMemoriaDegliScontiEvitaRicercheEDimenticataLeRifa) {
    const PrezziScontiRiga prezzi(Regole());
    RigaPreventivo riga;
    riga.articolo = QStringLiteral("MON-27");
    riga.unitaMisura = QStringLiteral("PZ");
    riga.aliquotaIva = 22;
    riga.quantita = 1;
    PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
    util::MessaggiServizio messaggi;
    quote_rows::RicalcolatiRiga ricalcolati;
    prezzi.Sconti(riga, {true, false, true, false}, TestataPrezzo(), messaggi, ricalcolati);
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("S"));
    EXPECT_FALSE(riga.prezzoUnitario.has_value()); // the step alone brings no list price
    // a remembered list mode is not searched again: a changed mode stays
    riga.memoriaSconti.modoListino = QStringLiteral("P");
    prezzi.Sconti(riga, {true, false, true, false}, TestataPrezzo(), messaggi, ricalcolati);
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("P"));
    EXPECT_EQ(riga.sconti.cliente, QString()); // a promotion "P" leaves out the customer's discount
    PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
    EXPECT_EQ(riga.memoriaSconti.ridProvvTab, -2);
    prezzi.Sconti(riga, {true, false, true, false}, TestataPrezzo(), messaggi, ricalcolati);
    EXPECT_EQ(riga.memoriaSconti.modoListino, QStringLiteral("S"));
    EXPECT_EQ(riga.sconti.cliente, QStringLiteral("5"));
    EXPECT_TRUE(messaggi.isEmpty());
}

// A failed list search keeps the price the row shows and reports its error.
TEST_P(RigaDaArticolo, UnaRicercaFallitaTieneIlPrezzoDigitato) {
    Esegui(QStringLiteral("DROP TABLE ArtListini"));
    const PrezziScontiRiga prezzi(Regole());
    RigaPreventivo riga;
    riga.articolo = QStringLiteral("MON-27");
    riga.prezzoUnitario = 12.5;
    util::MessaggiServizio messaggi;
    quote_rows::RicalcolatiRiga ricalcolati;
    prezzi.CercaListino(riga, TestataPrezzo(), messaggi, ricalcolati);
    EXPECT_EQ(riga.prezzoUnitario, 12.5);
    EXPECT_EQ(riga.prezzoTrovato, QString());
    EXPECT_EQ(messaggi.size(), 1);
    // an article in error is not searched at all
    riga.validita.Segna(CampoRigaPreventivo::Articolo, QString());
    messaggi.clear();
    prezzi.CercaListino(riga, TestataPrezzo(), messaggi, ricalcolati);
    EXPECT_TRUE(messaggi.isEmpty());
}

// The figure a step works out is kept rounded as the row shows it, so that the next step reads what the user sees;
// a quantity worked out to nothing is blank.
TEST(PrezziScontiRigaTesti, LaCifraCalcolataEQuellaMostrata) {
    quote_rows::RegolePrezziRiga regole;
    regole.decimaliQuantita = 2;
    const PrezziScontiRiga prezzi(regole);
    RigaPreventivo riga;
    riga.prezzoUnitario = 3;
    riga.importo = 10;
    quote_rows::RicalcolatiRiga ricalcolati;
    EXPECT_EQ(prezzi.Importi(riga, util::BaseCalcolo::Totale, ricalcolati), quote_rows::ImportoCalcolato::Quantita);
    EXPECT_EQ(riga.quantita, 3.33);
    EXPECT_EQ(prezzi.Importi(riga, util::BaseCalcolo::PrezzoUnitario, ricalcolati),
              quote_rows::ImportoCalcolato::Importo);
    EXPECT_EQ(riga.importo, 9.99);
    // the total as the amounts step left it, for its Lire and Euro values
    EXPECT_TRUE(ricalcolati.importi);
    EXPECT_EQ(ricalcolati.totaleConvertito, 9.99);
    riga.quantita.reset();
    riga.importo = 0.001;
    EXPECT_EQ(prezzi.Importi(riga, util::BaseCalcolo::Totale, ricalcolati), quote_rows::ImportoCalcolato::Quantita);
    EXPECT_FALSE(riga.quantita.has_value());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigaDaArticolo);

} // namespace
