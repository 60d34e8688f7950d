/*
 * Exercises documents::ElaboraScontiRiga, which fills a row's customer, article, quantity and
 * table discounts and its unit price. The fixture plays the window: Elabora builds a request from
 * the fixture's fields, answers a price search if the step asks for one, then stores the returned
 * fields and memory. Consecutive calls in a test therefore act on the same row, each starting from
 * what the last one left. Tests set the fields and memorised modes first, run Elabora, and compare
 * the five values that Campi() returns.
 */
#include "ScontiRiga.h"

#include "DocumentiDiProva.h"

namespace {

// A rows window as the discount step sees it: its fields, its memory, and a price search that hands back a list
// discount and its mode when the step asks for it.
class ScontiRiga : public ProvaDocumenti {
protected:
    // Runs the step on the fields with the memorised values of the fixture, running the price search when asked.
    void Elabora(bool forza = false, bool scegli = true) {
        documents::RichiestaScontiRiga r;
        // The order is customer, article, quantity, table, unit price, the same one Campi() uses
        // for the expected lists.
        r.campi = {cli, art, qta, tab, prezzo};
        // Filled by position, so the order has to follow the struct: the table's commission
        // reduction comes before the quantity's. The values are read back by name further down.
        r.memoria = {prezzoQta, modoQta,     scontoQta,     prezzoTab, modoTab,
                     scontoTab, modoListino, scontoListino, ridTab,    ridQta};
        r.articolo = "A1";
        r.quantita = quantita;
        r.moneta = "Euro";
        r.scontoArticolo = "10";
        // The header's own mode and discount matter when the row's price list mode is "L": "10"
        // then becomes "10+3".
        r.modoListinoTestata = "M";
        r.scontoListinoTestata = "3";
        r.scontoCliente = "2";
        r.decimali = 2;
        // The search splits the account on its dashes: 01 is matched with Gruppo, 02 with Mastro
        // and 000003 with Conto.
        r.conto = "01-02-000003";
        r.tipoConto = "C";
        r.categoria = "CAT";
        r.artGruppo = "G";
        r.artSottoGru = "SG";
        r.forza = forza;
        r.scegliScontoArt = scegli;
        documents::EsitoScontiRiga e = documents::ElaboraScontiRiga(r);
        if (e.servePrezzo) {
            EXPECT_EQ(e.campi, r.campi) << "nothing is done before the price search";
            ++ricerchePrezzo;
            // The request still holds the original fields, so the second pass starts from the same
            // input as the first, with only the search's result added.
            r.memoria.modoListino = modoTrovato;
            r.memoria.scontoListino = scontoTrovato;
            // Tells the step that the search has run. The mode alone can't say so, because a
            // search that finds nothing leaves it at "N", which would ask again.
            r.prezzoCercato = true;
            e = documents::ElaboraScontiRiga(r);
            EXPECT_FALSE(e.servePrezzo);
        }
        cli = e.campi.cliente;
        art = e.campi.articolo;
        qta = e.campi.quantita;
        tab = e.campi.tabella;
        prezzo = e.campi.prezzo;
        const auto& m = e.memoria;
        prezzoQta = m.prezzoQta;
        modoQta = m.modoQta;
        scontoQta = m.scontoQta;
        prezzoTab = m.prezzoTab;
        modoTab = m.modoTab;
        scontoTab = m.scontoTab;
        modoListino = m.modoListino;
        scontoListino = m.scontoListino;
        ridTab = m.ridProvvTab;
        ridQta = m.ridProvvQta;
    }
    // Memorised values as if both searches had already run.
    void Memorizza(const QString& mQta, const QString& sQta, double pQta, const QString& mTab, const QString& sTab,
                   double pTab) {
        // The price list mode and the two commission reductions are left alone. A mode of "T"
        // stands for a search that found no discount, while "N" would make the step search the
        // tables.
        modoQta = mQta;
        scontoQta = sQta;
        prezzoQta = pQta;
        modoTab = mTab;
        scontoTab = sTab;
        prezzoTab = pTab;
    }
    QStringList Campi() const { return {cli, art, qta, tab, prezzo}; }

    QString cli, art, qta, tab, prezzo = "100,00";
    QVariant quantita = 60;
    // -2 is not among the results the tests expect, so a 0, 2 or 3 found afterwards shows that the
    // step wrote it.
    double prezzoQta = 0, prezzoTab = 0, ridTab = -2, ridQta = -2;
    // "N" means not searched yet, so a test that doesn't call Memorizza makes the step read the
    // discount tables.
    QString modoQta = "N", scontoQta, modoTab = "N", scontoTab;
    QString modoListino = "N", scontoListino;
    // what the row's price search finds, and how many times the step asked for it
    QString modoTrovato = "0";
    QString scontoTrovato;
    // Never reset within a test, so the expected counts are running totals.
    int ricerchePrezzo = 0;
};

TEST_P(ScontiRiga, LoScontoArticoloSecondoIlModoDelListino) {
    // With an article discount of "10", "M" appends the list discount and "S" replaces with it,
    // while "0" and "N" ignore it. "L" defers to the header, here "M" with "3", so the row's "5"
    // is dropped and "10+3" results. "P" and an unknown mode give no article discount.
    struct {
        const char* modo;
        const char* sconto;
        const char* atteso;
    } casi[] = {{"M", "5", "10+5"}, {"S", "5", "5"}, {"0", "5", "10"}, {"N", "5", "10"},
                {"L", "5", "10+3"}, {"P", "5", ""},  {"X", "5", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        EXPECT_EQ(documents::ScontoArticoloDaListino("10", c.modo, c.sconto, "M", "3"), c.atteso);
    }
}

TEST_P(ScontiRiga, LaRicercaDelPrezzoSoloSeNonFattaEPrimaDellaScelta) {
    // With "T" on both sides and no prices, neither the quantity nor the table discount interferes
    // with the article discount being checked.
    Memorizza("T", "", 0, "T", "", 0);
    // A lower-case mode has to work like "M" and be remembered as it was found, not converted.
    modoTrovato = "m";
    scontoTrovato = "5";
    Elabora();
    EXPECT_EQ(ricerchePrezzo, 1);
    EXPECT_EQ(art, "10+5");
    EXPECT_EQ(modoListino, "m");
    // searched once: the mode found is remembered
    art.clear();
    Elabora();
    EXPECT_EQ(ricerchePrezzo, 1);
    EXPECT_EQ(art, "10+5");
    // a filled article discount without forcing asks for no price
    modoListino = "N";
    art = "mio";
    Elabora();
    EXPECT_EQ(ricerchePrezzo, 1);
    EXPECT_EQ(art, "mio");
    // the level windows never choose the article discount, so they never need the price search
    art.clear();
    Elabora(true, false);
    EXPECT_EQ(ricerchePrezzo, 1);
    EXPECT_EQ(art, "");
    // a price search that finds no mode leaves "N": the article's own discount, and no second request
    modoTrovato = "N";
    // The mode is still "N" here, so forcing asks once more and the total reaches 2. Elabora
    // itself checks that the second pass doesn't ask again.
    Elabora(true);
    EXPECT_EQ(ricerchePrezzo, 2);
    EXPECT_EQ(art, "10");
}

TEST_P(ScontiRiga, UnaPromozioneNonPrendeScontiQuantitaNeTabella) {
    // Both memorised discounts have mode "0", which would normally put "q" and "t" in the row, so
    // their absence below is due to the promotion.
    Memorizza("0", "q", 0, "0", "t", 0);
    for (const char* modo : {"P", "Q"}) {
        SCOPED_TRACE(modo);
        modoTrovato = modo;
        modoListino = "N";
        cli = "";
        art = "";
        // A leftover quantity discount has to be cleared, not just left unfilled.
        qta = "vecchio";
        ridTab = ridQta = -2;
        Elabora();
        // "P" removes the customer discount too, while "Q" keeps the customer's "2". The
        // reductions go from -2 to 0 because no quantity or table discount applies.
        EXPECT_EQ(Campi(), QStringList({QString(modo) == "Q" ? "2" : "", "", "", "", "100,00"}));
        EXPECT_EQ(ridTab, 0);
        EXPECT_EQ(ridQta, 0);
    }
}

TEST_P(ScontiRiga, SostituzioniDelloScontoQuantitaEDellaTabella) {
    // A quantity discount in modes 0 to 3 empties the article discount. Modes 2 and 3 also drop
    // the table discount, modes 1 and 3 the customer's. Without a quantity discount the table's
    // mode decides: "A" drops the customer, "C" the article, "S" both. The table's price of 7
    // reaches the row only when there is no quantity discount, and a price of 0 leaves "100,00" as
    // it is.
    struct {
        const char* nome;
        const char* modoQta;
        double prezzoQta;
        const char* modoTab;
        double prezzoTab;
        QStringList attesi; // customer, article, quantity, table, unit price
    } casi[] = {
        {"quantita' modo 3 con prezzo: resta solo la quantita'", "3", 12.5, "0", 0, {"", "", "q", "", "12,50"}},
        {"quantita' modo 2: via la tabella", "2", 0, "0", 0, {"2", "", "q", "", "100,00"}},
        {"quantita' modo 1: via il cliente, tabella sommata", "1", 0, "X", 0, {"", "", "q", "t", "100,00"}},
        {"quantita' modo 0 e tabella con prezzo: il prezzo non si applica",
         "0",
         0,
         "X",
         7,
         {"2", "", "q", "t", "100,00"}},
        {"tabella A: via il cliente", "T", 0, "A", 0, {"", "10", "", "t", "100,00"}},
        {"tabella C: via l'articolo", "T", 0, "C", 0, {"2", "", "", "t", "100,00"}},
        {"tabella S: via entrambi, prezzo applicato", "T", 0, "S", 7, {"", "", "", "t", "7,00"}},
        {"nessuno sconto", "T", 0, "T", 0, {"2", "10", "", "", "100,00"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A known mode avoids the price search, and "0" leaves the article discount at its plain
        // "10".
        modoListino = "0";
        // Without forcing, the step keeps filled fields, so the previous case's results would
        // survive here. The quantity discount needs no clearing because the step rewrites it on
        // each run.
        cli.clear();
        art.clear();
        tab.clear();
        prezzo = "100,00";
        Memorizza(c.modoQta, "q", c.prezzoQta, c.modoTab, "t", c.prezzoTab);
        Elabora();
        EXPECT_EQ(Campi(), c.attesi);
    }
    EXPECT_TRUE(dialoghi->testi().isEmpty());
}

TEST_P(ScontiRiga, SenzaForzareICampiGiaPienisiRispettano) {
    modoListino = "0";
    // Nothing found for the quantity, and a table discount whose mode "S" replaces both customer
    // and article discounts.
    Memorizza("T", "", 0, "S", "t", 0);
    cli = "mio";
    art = "mioart";
    tab = "miotab";
    qta = "vecchio";
    Elabora();
    // Only "vecchio" goes: the quantity discount follows the search even without forcing, while
    // the three typed discounts stay.
    EXPECT_EQ(Campi(), QStringList({"mio", "mioart", "", "miotab", "100,00"}));
    Elabora(true);
    // Forcing applies the table discount in full. Its price is 0, so the unit price doesn't
    // change.
    EXPECT_EQ(Campi(), QStringList({"", "", "", "t", "100,00"}));
    // A found quantity discount still clears the typed article and table discounts.
    cli = "mio";
    art = "mioart";
    tab = "miotab";
    Memorizza("3", "q", 0, "S", "t", 0);
    Elabora();
    EXPECT_EQ(Campi(), QStringList({"", "", "q", "", "100,00"}));
}

TEST_P(ScontiRiga, CercaNelDatabaseUnaVoltaSolaPerRiga) {
    // The placeholder a discount row holds in a key it doesn't restrict. Gruppo and Mastro use a
    // shorter form and Tipo a single character.
    const QString x = "~ç~";
    // This row is keyed by article alone and valid from a quantity of 10, so the fixture's 60
    // reaches it. The two "N" flags give mode "0".
    Inserisci("ScoQua", {{"Articolo", "A1"},
                         {"Gruppo", "~ç"},
                         {"Mastro", "~ç"},
                         {"Conto", x},
                         {"Tipo", "~"},
                         {"Categoria", x},
                         {"ArtGruppo", x},
                         {"ArtsottoGru", x},
                         {"DaQuantita", 10},
                         {"Sconto", "4"},
                         {"Prezzo", 0},
                         {"PrezzoLire", 0},
                         {"ScoTabSost", "N"},
                         {"ScoCliSost", "N"},
                         {"PercRidProvv", 3}});
    // This one is keyed by article and account, with the account split into its three parts and
    // its type.
    Inserisci("Sconti", {{"Articolo", "A1"},
                         {"Gruppo", "01"},
                         {"Mastro", "02"},
                         {"Conto", "000003"},
                         {"Tipo", "C"},
                         {"Categoria", x},
                         {"ArtGruppo", x},
                         {"ArtsottoGru", x},
                         {"Sconto", "6"},
                         {"Prezzo", 8},
                         {"PrezzoLire", 0},
                         {"SommaSost", "0"},
                         {"PercRidProvv", 2}});
    modoTrovato = "S";
    scontoTrovato = "5";
    Elabora();
    const QStringList prima = Campi();
    // Mode "S" would have made the article discount "5", but the quantity discount found empties
    // it. The table's price of 8 is not applied for the same reason.
    EXPECT_EQ(prima, QStringList({"2", "", "4", "6", "100,00"}));
    EXPECT_EQ(modoQta, "0");
    EXPECT_EQ(modoTab, "0");
    EXPECT_DOUBLE_EQ(ridQta, 3);
    EXPECT_DOUBLE_EQ(ridTab, 2);
    // Without the tables, a second run still gives the same fields: nothing is read again.
    dbProva->Esegui("DROP TABLE ScoQua");
    dbProva->Esegui("DROP TABLE Sconti");
    // Forced, so the fields are worked out again instead of being kept because they are filled. A
    // read of a dropped table would fail, and the check on the dialogs would show it.
    Elabora(true);
    EXPECT_EQ(Campi(), prima);
    EXPECT_EQ(ricerchePrezzo, 1);
    EXPECT_TRUE(dialoghi->testi().isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScontiRiga);

} // namespace
