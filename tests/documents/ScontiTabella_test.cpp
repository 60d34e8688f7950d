/*
 * Checks the two discount searches, by quantity in ScoQua and by table in Sconti, and the function
 * that composes their query. Qta and Tab insert rows through Riga, which puts placeholders in the
 * keys a test doesn't name. CercaQta and CercaTab then search for one fixed article and customer,
 * show any messages the service handed back, and return its outputs together in a Trovato. The
 * tests compare which row wins by giving each a different discount text.
 */
#include "ScontiTabella.h"

#include "DocumentiDiProva.h"

namespace {

// The customer, its category, and the article with its group and subgroup that every search asks for.
const QString kConto = "01-02-000003";

// The starting values are ones no test expects, so an output the search forgets to write shows up
// as -9 or "x" instead of passing as an empty result.
struct Trovato {
    bool risultato = false;
    double prezzo = -9;
    QString modo = "x";
    QString sconto = "x";
    double ridProvv = -9;
};

class ScontiTabella : public ProvaDocumenti {
protected:
    // A discount row keyed by the given keys; every other key holds its placeholder.
    void Riga(const QString& tabella, const schema::ValoriRiga& chiavi, const schema::ValoriRiga& altri) {
        schema::ValoriRiga v{{"Articolo", "~ç~"}, {"Gruppo", "~ç"},     {"Mastro", "~ç"},     {"Conto", "~ç~"},
                             {"Tipo", "~"},       {"Categoria", "~ç~"}, {"ArtGruppo", "~ç~"}, {"ArtsottoGru", "~ç~"}};
        // A given key overwrites its placeholder. A name that matches none of the eight is dropped
        // without notice, and when a name is given twice the last value stays.
        for (const auto& [nome, valore] : chiavi)
            for (auto& c : v)
                if (c.first == nome)
                    c.second = valore;
        Inserisci(tabella, v + altri);
    }
    // The parts of kConto as the tables store them, with type "C", the one CercaQta always passes
    // and CercaTab uses by default.
    static schema::ValoriRiga Conto() {
        return {{"Gruppo", "01"}, {"Mastro", "02"}, {"Conto", "000003"}, {"Tipo", "C"}};
    }
    // The order matters: Riga applies the keys in sequence, so b wins over a on a key both
    // contain.
    static schema::ValoriRiga Con(schema::ValoriRiga a, const schema::ValoriRiga& b) { return a + b; }
    void Qta(const schema::ValoriRiga& chiavi, double da, const QString& sconto, const QString& tabSost = "N",
             const QString& cliSost = "N") {
        // Each amount is distinct: 9.5 against 19000 tells which currency column was read, and the
        // reduction of 15 differs from the 25 that Tab writes.
        Riga("ScoQua", chiavi,
             {{"DaQuantita", da},
              {"Sconto", sconto},
              {"Prezzo", 9.5},
              {"PrezzoLire", 19000},
              {"ScoTabSost", tabSost},
              {"ScoCliSost", cliSost},
              {"PercRidProvv", 15}});
    }
    void Tab(const schema::ValoriRiga& chiavi, const QString& sconto, const QString& sommaSost = "S") {
        Riga("Sconti", chiavi,
             {{"Sconto", sconto},
              {"Prezzo", 4.5},
              {"PrezzoLire", 9000},
              {"SommaSost", sommaSost},
              {"PercRidProvv", 25}});
    }

    // An empty account leaves the customer out of the search. prec is the discount shown before,
    // which affects the returned value when nothing is found.
    Trovato CercaQta(const QVariant& qta, const QString& conto = kConto, const QString& tabSconti = "",
                     const QString& moneta = "Euro", const QString& prec = "") {
        Trovato t;
        util::MessaggiServizio messaggi;
        t.risultato = documents::CercaScontoQta("A1", qta, moneta, t.prezzo, t.modo, t.sconto, prec, "C", conto, "CAT",
                                                "G", "SG", tabSconti, t.ridProvv, messaggi);
        util::MostraMessaggi(messaggi);
        return t;
    }
    Trovato CercaTab(const QString& conto = kConto, const QString& tipo = "C", const QString& tabSconti = "",
                     const QString& prec = "") {
        Trovato t;
        util::MessaggiServizio messaggi;
        // Here the account comes before the type, while CercaScontoQta takes the type first. Both
        // are strings, so the compiler would accept them swapped.
        t.risultato = documents::CercaScontiTabella("A1", "Euro", t.prezzo, t.modo, t.sconto, prec, conto, tipo, "CAT",
                                                    "G", "SG", tabSconti, t.ridProvv, messaggi);
        util::MostraMessaggi(messaggi);
        return t;
    }
};

TEST_P(ScontiTabella, FasceDiQuantitaPerIlSoloArticolo) {
    Qta({{"Articolo", "A1"}}, 10, "da10");
    Qta({{"Articolo", "A1"}}, 50, "da50");
    // The highest starting quantity not above the one asked for wins, limits included: 60 and 50
    // take the row from 50, 30 the row from 10. "30,5" is text with a decimal comma and still
    // counts as 30.5. 5 is below both rows, so the mode is "T" and the discount empty.
    struct {
        QVariant qta;
        const char* sconto;
        const char* modo;
    } casi[] = {{60, "da50", "0"}, {50, "da50", "0"}, {30, "da10", "0"}, {"30,5", "da10", "0"}, {5, "", "T"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.qta.toString().toStdString());
        const Trovato t = CercaQta(c.qta, "");
        EXPECT_EQ(t.sconto, c.sconto);
        EXPECT_EQ(t.modo, c.modo);
    }
}

TEST_P(ScontiTabella, ArticoloEContoVinconoSulSoloArticoloQualunqueSiaLaQuantita) {
    // At 60 all three rows are valid and the account's has a lower starting quantity than the
    // article's, 1 against 10. It still wins, because how specific the keys are is weighed before
    // the quantity.
    Qta(Con({{"Articolo", "A1"}}, Conto()), 1, "conto");
    Qta({{"Articolo", "A1"}}, 10, "articolo");
    Qta({{"ArtGruppo", "G"}}, 0, "gruppo");
    EXPECT_EQ(CercaQta(60).sconto, "conto");
    EXPECT_EQ(CercaQta(60, "").sconto, "articolo") << "senza conto le righe del conto non valgono";
    // An account without rows of its own falls back to the article's row, not to the article
    // group's.
    EXPECT_EQ(CercaQta(60, "01-02-000099").sconto, "articolo");
}

TEST_P(ScontiTabella, LOrdineDelTipoDocumentoDecideTraCategoriaEGruppoDelConto) {
    // Category + article against account + article group, in both searches.
    Qta({{"Articolo", "A1"}, {"Categoria", "CAT"}}, 0, "categoria");
    Qta(Con({{"ArtGruppo", "G"}}, Conto()), 0, "contogruppo");
    Tab({{"Articolo", "A1"}, {"Categoria", "CAT"}}, "categoria");
    Tab(Con({{"ArtGruppo", "G"}}, Conto()), "contogruppo");
    // Both rows match in every search here, so only the document type's setting decides: "1" puts
    // category and article first, "2" or an empty value puts account and article group first.
    EXPECT_EQ(CercaQta(1, kConto, "1").sconto, "categoria");
    EXPECT_EQ(CercaQta(1, kConto, "2").sconto, "contogruppo");
    EXPECT_EQ(CercaTab(kConto, "C", "1").sconto, "categoria");
    EXPECT_EQ(CercaTab(kConto, "C", "").sconto, "contogruppo");
}

TEST_P(ScontiTabella, ModoPrezzoERiduzioneDelloScontoQuantita) {
    // The mode adds 2 when the table discount is replaced and 1 when the customer's is: "S" with
    // "N" gives "2", both give "3". Euro reads 9.5, "L." reads 19000, and a third currency gets
    // price 0. Flags and currency are accepted in either case.
    struct {
        const char* tabSost;
        const char* cliSost;
        const char* moneta;
        const char* modo;
        double prezzo;
    } casi[] = {{"N", "N", "Euro", "0", 9.5},
                {"N", "s", "L.", "1", 19000},
                {"S", "N", "USD", "2", 0},
                {"S", "S", "euro", "3", 9.5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        // Each case inserts a row with the same keys, so the previous one has to go or two rows
        // would compete.
        dbProva->Esegui("DELETE FROM ScoQua");
        Qta({{"Articolo", "A1"}}, 0, "d", c.tabSost, c.cliSost);
        const Trovato t = CercaQta(3, kConto, "", c.moneta);
        EXPECT_TRUE(t.risultato);
        EXPECT_EQ(t.modo, c.modo);
        EXPECT_EQ(t.sconto, "d");
        EXPECT_DOUBLE_EQ(t.prezzo, c.prezzo);
        EXPECT_DOUBLE_EQ(t.ridProvv, 15);
    }
}

TEST_P(ScontiTabella, SenzaQuantitaOParametroNNonSiCercaNulla) {
    // Valid from quantity 0, so an empty result below comes from the search being skipped, not
    // from a lack of rows.
    Qta({{"Articolo", "A1"}}, 0, "d");
    // The return value says whether the row has to change. With no usable quantity it is true only
    // if a discount was shown before, here "5", which must be removed. The parameter "N" switches
    // the search off altogether, so even then it is false. Text that isn't a number counts as no
    // quantity and raises no error dialog.
    struct {
        const char* nome;
        const char* parametro;
        QVariant qta;
        const char* prec;
        bool risultato;
    } casi[] = {{"quantita' zero", "", 0, "", false},   {"quantita' zero, sconto da togliere", "", 0, "5", true},
                {"quantita' vuota", "", "", "", false}, {"quantita' negativa", "", -3, "5", true},
                {"parametro N", "n", 10, "5", false},   {"quantita' non numerica", "", "10' OR '1'='1", "", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        primo.menu.ImpostaParametro("Fat.ScontoQta", c.parametro);
        const Trovato t = CercaQta(c.qta, kConto, "", "Euro", c.prec);
        EXPECT_EQ(t.risultato, c.risultato);
        EXPECT_EQ(t.modo, "T");
        EXPECT_EQ(t.sconto, "");
    }
    EXPECT_TRUE(dialoghi->testi().isEmpty());
}

TEST_P(ScontiTabella, SenzaColonnaDiRiduzioneLaRiduzioneEMenoUno) {
    Qta({{"Articolo", "A1"}}, 0, "d");
    dbProva->Esegui("ALTER TABLE ScoQua DROP COLUMN PercRidProvv");
    const Trovato t = CercaQta(3);
    EXPECT_EQ(t.sconto, "d");
    // -1 marks a missing column, which a stored reduction of 0 could not be told apart from
    // otherwise. The discount itself is still found.
    EXPECT_DOUBLE_EQ(t.ridProvv, -1);
}

TEST_P(ScontiTabella, LoScontoTabellaConfrontaIlTipoDelConto) {
    Tab(Con({{"Articolo", "A1"}}, Conto()), "conto");       // Tipo "C"
    Tab({{"Articolo", "A1"}, {"Categoria", "CAT"}}, "cat"); // Tipo "~"
    Tab({{"Articolo", "A1"}, {"Categoria", "CAT"}, {"Tipo", "C"}}, "catC");
    EXPECT_EQ(CercaTab(kConto, "C").sconto, "conto");
    // With type "F" the account's row and the "catC" row, both stored with "C", no longer match.
    // The category row holds the type's placeholder, so it fits whatever type is asked for.
    EXPECT_EQ(CercaTab(kConto, "F").sconto, "cat") << "riga del conto di un altro tipo esclusa";
    // The quantity search ignores Tipo.
    Qta(Con({{"Articolo", "A1"}, {"Tipo", "Z"}}, {{"Gruppo", "01"}, {"Mastro", "02"}, {"Conto", "000003"}}), 0, "q");
    // The row has type "Z" and is found by a search for "C". Its account parts are written out
    // because Conto() would add its own "C" after the "Z" and win.
    EXPECT_EQ(CercaQta(1).sconto, "q");
}

TEST_P(ScontiTabella, RisultatoDelloScontoTabella) {
    // The mode returned for a table discount is the row's SommaSost as stored, with no conversion
    // as in the quantity search.
    Tab(Con({{"Articolo", "A1"}}, Conto()), "3+2", "A");
    Trovato t = CercaTab();
    EXPECT_TRUE(t.risultato);
    EXPECT_EQ(t.modo, "A");
    EXPECT_EQ(t.sconto, "3+2");
    EXPECT_DOUBLE_EQ(t.prezzo, 4.5);
    EXPECT_DOUBLE_EQ(t.ridProvv, 25);

    // A blank account and an unknown one both end in mode "T" but differ in the return value: true
    // when no search is made, false when the search finds nothing. In the second case a discount
    // shown before turns it to true, so that the caller clears it.
    t = CercaTab("  ");
    EXPECT_TRUE(t.risultato) << "senza conto non si cerca";
    EXPECT_EQ(t.modo, "T");

    t = CercaTab("09-09-000009");
    EXPECT_FALSE(t.risultato);
    EXPECT_EQ(t.modo, "T");
    EXPECT_TRUE(CercaTab("09-09-000009", "C", "", "4").risultato) << "uno sconto mostrato prima va tolto";
}

TEST_P(ScontiTabella, UnErroreSiMostraERispondeFalso) {
    dbProva->Esegui("DROP TABLE Sconti");
    // The failure doesn't reach the caller as an exception. It comes back as false plus one
    // message, which CercaTab shows.
    EXPECT_FALSE(CercaTab().risultato);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi()[0].contains("Errore(")) << dialoghi->testi()[0].toStdString();
}

TEST_P(ScontiTabella, SoloLeDueTabelleDiSconto) {
    QString q;
    EXPECT_THROW(documents::ComponiQuerySconti("Articoli", q, 0, "A1", kConto, "CAT", "G", "SG", false, "C", 1),
                 ErroreEsecuzione);
    // The table name is accepted in lower case. With the placeholder as account, the query asks
    // for the type's placeholder even though "C" is passed. The quantity "12,5" must be written
    // with a point, since a comma would break the SQL number.
    documents::ComponiQuerySconti("scoqua", q, 3, "A1", "~ç~", "~ç~", "~ç~", "~ç~", true, "C", "12,5");
    EXPECT_TRUE(q.contains("Tipo = '~'")) << q.toStdString();
    EXPECT_TRUE(q.contains("DaQuantita <= 12.5")) << q.toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScontiTabella);

} // namespace
