/*
 * Runs the price search for a document row against a small set of lists, costs, supplier prices
 * and promotions, and checks price, discount and discount mode. Each case starts from a default
 * Richiesta and changes only what it is about; Cerca turns it into the real request, shows the
 * returned messages and reduces the result to an Esito, while the full result stays in ultimo. The
 * articles are kept apart by purpose, so a new row for one of them can change the winner in
 * several cases. The supplier-price switch is global state and is cleared after each test.
 */
#include "PrezzoRiga.h"

#include <QDate>
#include <functional>

#include "DocumentiDiProva.h"
#include "MessaggiServizio.h"

namespace {

// What one search is asked: the request of CercaPrezzoRiga, with the values most cases share.
struct Richiesta {
    QString tipoImporto = "L";
    QString tipoConto = "1";
    QString conto = "01-02-000003";
    QString articolo = "A1";
    QString listino = "BASE";
    QString listinoIvato = "N";
    QString documentoIvato = "N";
    // Day, month and year as text. The default lies after A1's January price, before its June
    // price, and inside both March promotions of A2.
    QString data = "15/03/2024";
    QString moneta = "Euro";
    qint16 decimali = 2;
    // Multiplies costs, as in 4 * 2 = 8, but not a supplier's price.
    double fattore = 1;
    QString um = "PZ";
    // An invalid QVariant stands for a missing schema, which is a case of its own and not the same
    // input as 0.
    QVariant schema;
    QVariant livello1;
    QVariant livello2;
};

// The price is a QVariant because a failed search gives an empty text, which a double could not
// tell from a price of 0.
struct Esito {
    QVariant prezzo;
    QString sconto;
    QString modo;
};

class PrezzoRiga : public ProvaDocumenti {
protected:
    void SetUp() override {
        ProvaDocumenti::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before rows are inserted into a database that may not be there.
        if (IsSkipped() || HasFailure())
            return;
        // Mode S and discount 7 are the fallback for price rows: mode L on a price row takes the
        // list's mode, and an empty discount takes the list's discount. A1's June price (L, empty)
        // thus comes back as S and 7, its January price keeps M and 5.
        Inserisci("Listini", {{"Listino", "BASE"}, {"ScoSomSost", "S"}, {"Sconto", "7"}});
        Inserisci("Listini", {{"Listino", "IVATO"}, {"Ivato", "S"}, {"ScoSomSost", "0"}});
        // A1: three prices of the base list over the year, one of the VAT-inclusive list; costs; a supplier price.
        Prezzo("A1", "BASE", QDate(2024, 1, 1), 10, "M", "5");
        Prezzo("A1", "BASE", QDate(2024, 6, 1), 12, "L", "");
        // Dated after every search in these tests, so a result of 99 would mean that future prices
        // are not excluded.
        Prezzo("A1", "BASE", QDate(2024, 12, 1), 99, "M", "");
        // 12.2 is 10 with 22% VAT, so taking the VAT off must give exactly the base list's price.
        Prezzo("A1", "IVATO", QDate(2024, 1, 1), 12.2, "0", "");
        // The year must match the annoMag that Cerca sends. The Lire columns hold 2000 times the
        // Euro ones, so a result shows which column was read.
        Inserisci("ArticoliCosti", {{"Anno", 2024},
                                    {"Articolo", "A1"},
                                    {"Livello1", "~ç~"},
                                    {"Livello2", "~ç~"},
                                    {"CostoUltimo", 4},
                                    {"CostoUltimoLire", 8000},
                                    {"MedioPonderale", 3.5},
                                    {"MedioPonderaleLire", 7000}});
        // Two suppliers with the same cost of 6, differing only in currency, so the USD case can
        // fail for no other reason.
        Fornitore("A1", "000001", "PZ", "Euro", 6);
        Fornitore("A1", "000002", "PZ", "USD", 6);
        // A2: list prices and three promotions (one ended in February).
        Prezzo("A2", "BASE", QDate(2024, 1, 1), 20, "0", "");
        Prezzo("A2", "BASE", QDate(2024, 3, 5), 21, "0", "");
        // This promotion and the next overlap from 10 to 20 March, where the later start must win
        // with 7. From 21 March only this one is left, with 8.
        Promozione(QDate(2024, 3, 2), QDate(2024, 3, 31), 8, "s", "N", "Marzo");
        Promozione(QDate(2024, 3, 10), QDate(2024, 3, 20), 7, "N", "S", "Festa");
        Promozione(QDate(2024, 2, 1), QDate(2024, 2, 29), 5, "N", "S", "Febbraio");
        // A4: one price without levels, one per level 1, one per level combination.
        Prezzo("A4", "BASE", QDate(2024, 1, 1), 30, "0", "", "~ç~", "~ç~");
        // The prices 30, 31 and 32 differ only by level, so the number found tells which row was
        // chosen.
        Prezzo("A4", "BASE", QDate(2024, 1, 1), 31, "0", "", "ROSSO", "~ç~");
        Prezzo("A4", "BASE", QDate(2024, 1, 1), 32, "0", "", "ROSSO", "XL");
    }
    void TearDown() override {
        // Global state outlives the fixture: without this, a test that turns supplier prices on
        // would change the costs found by the tests after it.
        shell::globali().gsGesArtFor.clear();
        ProvaDocumenti::TearDown();
    }

    // PrezzoLire is 2000 times the price, not the official 1936.27, so a lira price read from its
    // column (10 gives 20000) cannot be confused with a converted one (19363).
    void Prezzo(const QString& art, const QString& listino, const QDate& inizio, double prezzo, const QString& modo,
                const QString& sconto, const QString& l1 = "~ç~", const QString& l2 = "~ç~") {
        Inserisci("ArtListini", {{"Articolo", art},
                                 {"Listino", listino},
                                 {"Livello1", l1},
                                 {"Livello2", l2},
                                 {"DataInizio", inizio},
                                 {"Prezzo", prezzo},
                                 {"PrezzoLire", prezzo * 2000},
                                 {"ScoSomSost", modo},
                                 {"Sconto", sconto}});
    }
    void Promozione(const QDate& da, const QDate& a, double prezzo, const QString& scontoClie, const QString& mess,
                    const QString& descrizione) {
        Inserisci("ArtLisPromozioni", {{"Articolo", "A2"},
                                       {"Listino", "BASE"},
                                       {"Livello1", "~ç~"},
                                       {"Livello2", "~ç~"},
                                       {"DataInizioProm", da},
                                       {"DataFineProm", a},
                                       {"ScontoClie", scontoClie},
                                       {"PrezzoProm", prezzo},
                                       {"PrezzoLireProm", prezzo * 2000},
                                       {"MessProm", mess},
                                       {"Descrizione", descrizione}});
    }
    void Fornitore(const QString& art, const QString& conto, const QString& um, const QString& moneta, double costo) {
        Inserisci("ArticoliFor", {{"Articolo", art},
                                  {"Livello1", "~ç~"},
                                  {"Livello2", "~ç~"},
                                  {"GruppoFor", "04"},
                                  {"MastroFor", "01"},
                                  {"ContoFor", conto},
                                  {"UltUM", um},
                                  {"Moneta", moneta},
                                  {"CostoUltimo", costo}});
    }

    // Runs the search and raises its messages as a window does.
    Esito Cerca(const Richiesta& r, const QString& scontoIniziale = "x", const QString& modoIniziale = "x") {
        documents::RichiestaPrezzoRiga q;
        q.tipoImporto = r.tipoImporto;
        q.tipoConto = r.tipoConto;
        q.conto = r.conto;
        // Fixed for all searches, so only articles with a 2024 cost row have a cost: A1 does, A2
        // does not.
        q.annoMag = 2024;
        q.articolo = r.articolo;
        q.listino = r.listino;
        q.listinoIvato = r.listinoIvato;
        q.documentoIvato = r.documentoIvato;
        q.dataRif = r.data;
        q.moneta = r.moneta;
        q.decimali = r.decimali;
        q.fattoreConv = r.fattore;
        q.um = r.um;
        q.aliquotaIva = 22;
        q.schemaLivelli = r.schema;
        q.livello1 = r.livello1;
        q.livello2 = r.livello2;
        // Kept whole because some tests look at the messages and at riuscita, which Esito does not
        // carry.
        ultimo = documents::CercaPrezzoRiga(q);
        util::MostraMessaggi(ultimo.messaggi);
        // A failed search gives back the caller's own discount and mode with an empty text as
        // price, as for a window whose fields are left alone.
        if (!ultimo.riuscita)
            return Esito{QVariant(QString()), scontoIniziale, modoIniziale};
        return Esito{ultimo.prezzo, ultimo.scontoListino, ultimo.modoSconto};
    }
    documents::EsitoPrezzoRiga ultimo;
};

// prepara edits a fresh default request, so cases do not depend on each other's changes.
struct Caso {
    const char* nome;
    std::function<void(Richiesta&)> prepara;
    double prezzo;
    const char* modo;
    const char* sconto;
};

// Covers list prices, promotions and costs, with the mode as a trace of the path taken: P is a
// plain promotion, Q one with the customer discount flag, and M comes with a cost or with no price
// at all. A missing price is 0, not an error.
TEST_P(PrezzoRiga, OgniStradaDiRicercaNelSuoOrdine) {
    const Caso casi[] = {
        {"listino vuoto: nessun prezzo", [](Richiesta& r) { r.listino = "  "; }, 0, "M", ""},
        {"prezzo di listino valido alla data", [](Richiesta&) {}, 10, "M", "5"},
        {"il prezzo piu' recente non futuro vince; modo e sconto dal listino",
         [](Richiesta& r) { r.data = "15/07/2024"; }, 12, "S", "7"},
        {"nessun prezzo prima della data", [](Richiesta& r) { r.data = "01/01/2023"; }, 0, "M", ""},
        {"documento in lire: colonne Lire",
         [](Richiesta& r) {
             // The lira is recognised in lower case too; the price comes from PrezzoLire, 10 *
             // 2000.
             r.moneta = "l.";
             r.decimali = 0;
         },
         20000, "M", "5"},
        {"promozione iniziata per ultima vince anche su un listino piu' recente",
         [](Richiesta& r) { r.articolo = "A2"; }, 7, "P", ""},
        {"promozione con sconto cliente",
         [](Richiesta& r) {
             // The promotion of 10 to 20 March is over and the longer one still runs. Its
             // lower-case "s" flag must count as set, giving Q.
             r.articolo = "A2";
             r.data = "25/03/2024";
         },
         8, "Q", ""},
        {"promozione finita il giorno prima: listino, sconto vuoto preso dal listino",
         [](Richiesta& r) {
             // The day falls between two promotions, one ended on 29 February and one starting on
             // 2 March. The list price of 21 starts on 5 March, so 20 applies; mode 0 stays and
             // the empty discount becomes the list's 7.
             r.articolo = "A2";
             r.data = "01/03/2024";
         },
         20, "0", "7"},
        {"ultimo costo per il fattore",
         [](Richiesta& r) {
             r.tipoImporto = "U";
             r.fattore = 2;
         },
         8, "M", ""},
        {"costo medio per il fattore",
         [](Richiesta& r) {
             // The amount type is accepted in lower case: 3.5 * 2 = 7.
             r.tipoImporto = "m";
             r.fattore = 2;
         },
         7, "M", ""},
        {"costo in lire",
         [](Richiesta& r) {
             r.tipoImporto = "U";
             r.moneta = "L.";
             r.decimali = 0;
         },
         8000, "M", ""},
        {"costo in una terza moneta: nessun prezzo",
         [](Richiesta& r) {
             // Costs are held in Euro and lire only, and no conversion to another currency is
             // tried.
             r.tipoImporto = "U";
             r.moneta = "USD";
         },
         0, "M", ""},
        {"costo di un anno senza righe",
         [](Richiesta& r) {
             r.tipoImporto = "U";
             r.articolo = "A2";
         },
         0, "M", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Richiesta r;
        c.prepara(r);
        const Esito e = Cerca(r);
        EXPECT_DOUBLE_EQ(e.prezzo.toDouble(), c.prezzo);
        EXPECT_EQ(e.modo, c.modo);
        EXPECT_EQ(e.sconto, c.sconto);
    }
}

// The supplier's price needs the switch on, a supplier account, the last-cost type and the same
// unit of measure; the cases drop these one at a time. With a factor of 2 the results tell the
// sources apart: 6 is the supplier's price without the factor, 8 is the last cost 4 * 2, and 7 the
// average cost 3.5 * 2.
TEST_P(PrezzoRiga, PrezzoDelFornitoreSoloPerCostoUltimoDiUnFornitore) {
    shell::globali().gsGesArtFor = "S";
    const Caso casi[] = {
        {"prezzo del fornitore, senza fattore", [](Richiesta& r) {}, 6, "M", ""},
        {"altra unita' di misura: il costo", [](Richiesta& r) { r.um = "KG"; }, 8, "M", ""},
        {"fornitore in una terza moneta: zero, il costo non si legge", [](Richiesta& r) { r.conto = "0401000002"; }, 0,
         "M", ""},
        {"conto cliente: il costo", [](Richiesta& r) { r.tipoConto = "1"; }, 8, "M", ""},
        {"costo medio: il costo", [](Richiesta& r) { r.tipoImporto = "M"; }, 7, "M", ""},
        // the supplier's price in the other of Lira and Euro is converted to the document's currency
        {"fornitore in euro, documento in lire",
         [](Richiesta& r) {
             // 6 * 1936.27 = 11617.62, rounded to 11618 because the lira has no decimals here.
             r.moneta = "L.";
             r.decimali = 0;
         },
         11618, "M", ""},
        {"fornitore in lire, documento in euro", [](Richiesta& r) { r.conto = "0401000003"; }, 10, "M", ""},
        {"fornitore in lire, documento in lire",
         [](Richiesta& r) {
             r.conto = "0401000003";
             r.moneta = "L.";
             r.decimali = 0;
         },
         19363, "M", ""},
    };
    // 19362.7 lire is exactly 10 Euro at 1936.27. Read in Euro it must give 10, and read in lire
    // it stays unconverted and rounds to 19363.
    Fornitore("A1", "000003", "PZ", "L.", 19362.7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Richiesta r;
        r.tipoImporto = "U";
        r.tipoConto = "2";
        // Written with dashes here and without them in some cases; both forms must lead to the
        // same group, 04, 01 and number.
        r.conto = "04-01-000001";
        r.fattore = 2;
        c.prepara(r);
        const Esito e = Cerca(r);
        EXPECT_DOUBLE_EQ(e.prezzo.toDouble(), c.prezzo);
        EXPECT_EQ(e.modo, c.modo);
    }
    // With the switch off the same supplier request falls back to the last cost, 4 with the
    // default factor of 1.
    shell::globali().gsGesArtFor = "N";
    Richiesta r;
    r.tipoImporto = "U";
    r.tipoConto = "2";
    r.conto = "04-01-000001";
    EXPECT_DOUBLE_EQ(Cerca(r).prezzo.toDouble(), 4) << "prezzi dei fornitori non gestiti";
}

TEST_P(PrezzoRiga, IvaToltaOAggiuntaSecondoIlListinoEIlDocumento) {
    struct {
        const char* nome;
        const char* listino;
        const char* listinoIvato;
        const char* documentoIvato;
        const char* tipo;
        double prezzo;
    } casi[] = {
        {"listino ivato su documento netto", "IVATO", "S", "N", "L", 10},
        {"listino netto su documento ivato", "BASE", "N", "s", "L", 12.2},
        {"flag uguali", "IVATO", "S", "S", "L", 12.2},
        {"flag vuoto e N valgono netto", "BASE", "", "N", "L", 10},
        {"costo su documento ivato", "BASE", "N", "S", "U", 4.88},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Richiesta r;
        r.listino = c.listino;
        r.listinoIvato = c.listinoIvato;
        r.documentoIvato = c.documentoIvato;
        r.tipoImporto = c.tipo;
        EXPECT_DOUBLE_EQ(Cerca(r).prezzo.toDouble(), c.prezzo);
    }
}

// The request names ROSSO and XL in every case, so the schema alone decides how much of the level
// is used. A missing schema and -1 behave like 0, one price for all.
TEST_P(PrezzoRiga, IlPrezzoSegueLoSchemaDeiLivelli) {
    struct {
        const char* nome;
        const char* gesTaglie;
        QVariant schema;
        double prezzo;
    } casi[] = {
        {"schema mancante", "S", QVariant(), 30}, {"schema -1", "S", -1, 30},
        {"un prezzo per tutti", "S", 0, 30},      {"per livello 1", "S", 1, 31},
        {"per combinazione", "S", 2, 32},         {"livelli non gestiti", "N", 2, 30},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set before each search because the last case turns levels off, and then schema 2 must be
        // ignored and give 30.
        primo.menu.ImpostaParametro("Mag.GesTaglie", c.gesTaglie);
        Richiesta r;
        r.articolo = "A4";
        r.schema = c.schema;
        r.livello1 = "ROSSO";
        r.livello2 = "XL";
        EXPECT_DOUBLE_EQ(Cerca(r).prezzo.toDouble(), c.prezzo);
    }
}

TEST_P(PrezzoRiga, ArrotondatoAiDecimaliDelPrezzo) {
    Richiesta r;
    r.tipoImporto = "M";
    // 3.5 / 3 is 1.1666..., which becomes 1.17 with two decimals and 1 with none.
    r.fattore = 1.0 / 3;
    EXPECT_DOUBLE_EQ(Cerca(r).prezzo.toDouble(), 1.17);
    r.decimali = 0;
    EXPECT_DOUBLE_EQ(Cerca(r).prezzo.toDouble(), 1);
}

TEST_P(PrezzoRiga, LaPromozioneConMessaggioAvvisaAOgniRicerca) {
    Richiesta r;
    r.articolo = "A2";
    Cerca(r);
    ASSERT_EQ(ultimo.messaggi.size(), 1) << "the notice is handed back, not shown by the search";
    EXPECT_EQ(ultimo.messaggi[0].tipo, util::MessaggioServizio::Tipo::AvvisoPromozione);
    EXPECT_EQ(ultimo.messaggi[0].testo, "Festa");
    // The same search again must give the notice again; the count of two dialogs further down
    // depends on it.
    Cerca(r);
    r.data = "25/03/2024"; // the March promotion has no notice
    Cerca(r);
    EXPECT_TRUE(ultimo.messaggi.isEmpty());
    const QStringList testi = dialoghi->testi();
    ASSERT_EQ(testi.size(), 2);
    EXPECT_TRUE(testi[0].startsWith("Articolo con prezzo in promozione: ")) << testi[0].toStdString();
    EXPECT_TRUE(testi[0].endsWith("Festa"));
}

TEST_P(PrezzoRiga, UnCodiceConApiciNonEsceDalLetterale) {
    Richiesta r;
    // The whole text must be looked up as one article code, which matches nothing and gives 0 with
    // mode M. The empty dialog list also shows that the quotes caused no SQL error.
    r.articolo = "A1' OR '1'='1";
    const Esito e = Cerca(r);
    EXPECT_DOUBLE_EQ(e.prezzo.toDouble(), 0);
    EXPECT_EQ(e.modo, "M");
    EXPECT_TRUE(dialoghi->testi().isEmpty());
}

TEST_P(PrezzoRiga, UnErroreDelDatabaseSiMostraEDaTestoVuoto) {
    // The default request asks for a list price, so the search has to read this table and fails.
    dbProva->Esegui("DROP TABLE ArtListini");
    const Esito e = Cerca(Richiesta{}, "prima", "X");
    // The type is checked because an empty text also converts to 0, which would look like an
    // ordinary missing price.
    EXPECT_EQ(e.prezzo.typeId(), QMetaType::QString);
    EXPECT_TRUE(e.prezzo.toString().isEmpty());
    EXPECT_EQ(e.sconto, "prima") << "out values untouched";
    EXPECT_EQ(e.modo, "X");
    EXPECT_FALSE(ultimo.riuscita);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].tipo, "MsgBox");
    EXPECT_TRUE(dialoghi->testi()[0].startsWith("Errore(")) << dialoghi->testi()[0].toStdString();
}

// TEST_P only defines the tests; none of them runs until the fixture is instantiated.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezzoRiga);

} // namespace
