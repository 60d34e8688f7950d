// The expense step of the totals engine: amounts by kind and bounds, payment discount, stamp-per-bill settings,
// withholding runs, deposits and the settings read at every run.
#include "AmbienteTotali.h"

using totals::scCalcPiedeFat;

namespace {

// Cases that need different rows use different document numbers, because the engine totals
// whatever rows the database holds for the year and number it is given.
class SpeseDocumento : public ProvaTotali {
protected:
    // One quote with a single goods row worth `merce` and the expense rows given.
    void Documento(long n, double merce, const QList<QPair<QString, QVariant>>& testata = {}) {
        Testata(n, "Euro", testata);
        Riga(n, 1, {{"Qta", 1.0}, {"ValUnitario", merce}, {"ValTotale", merce}});
    }
    // The header, rows and expenses must already be in the database when this is called. The
    // caller owns the engine so that it can read the results afterwards. An engine error ends this
    // helper but not the test, because a gtest ASSERT returns from the function that contains it.
    void Calcola(scCalcPiedeFat& motore, long n, bool ritenuta = false) {
        TabellePreventivo(motore);
        motore.CalcPiedeFat(2024, n, ritenuta, -1);
        ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
    }
};

} // namespace

TEST_P(SpeseDocumento, SpesaFissaSecondoLIntervalloDellaMerce) {
    struct Caso {
        double minimo, massimo, merce, atteso;
    };
    // A bound of 0 counts as not set. With both bounds set the goods must lie between them: for
    // 100 and 500, goods of 300 are charged 10, while 50 and 600 are charged nothing. With a
    // single bound the sense is reversed, and goods equal to that bound are still charged.
    const Caso casi[] = {
        {100, 0, 150, 0},    {100, 0, 100, 10},   {100, 0, 80, 10}, // a lone minimum is the largest goods charged
        {0, 500, 499.99, 0}, {0, 500, 500, 10},                     // a lone maximum is the smallest
        {100, 500, 50, 0},   {100, 500, 300, 10}, {100, 500, 600, 0}, {0, 0, 1, 10},
    };
    long n = 100;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.minimo << " " << c.massimo << " " << c.merce);
        Documento(++n, c.merce);
        Spesa(n, 1, "RIPART", {{"Importo", 10.0}, {"ImportoMin", c.minimo}, {"ImportoMax", c.massimo}});
        scCalcPiedeFat motore;
        Calcola(motore, n);
        EXPECT_EQ(motore.odTotSpese, I(c.atteso));
        EXPECT_EQ(motore.ogSpese->ImportoChiave("1"), I(c.atteso));
        // A fixed amount is not recorded among the percentage expenses, whether it was charged or
        // not.
        EXPECT_EQ(motore.ogSpesePerc->numeroChiavi(), 0);
    }
}

TEST_P(SpeseDocumento, SpesaPercentualeEAPesoConILimiti) {
    struct Caso {
        const char* spesa;
        double minimo, massimo, atteso;
    };
    // Here the bounds limit the computed amount instead of selecting the goods. 2 % of 1234.56 is
    // 24.6912, rounded to 24.69; a maximum of 20 cuts it to 20, and a minimum of 30 prevails even
    // over that lower maximum.
    const Caso casi[] = {
        {"INCASSO", 0, 0, 24.69}, {"INCASSO", 0, 20, 20}, {"INCASSO", 30, 20, 30}, // the minimum wins
        {"PESO", 0, 0, 0},        {"PESO", 5, 0, 5}, // a quote has no weight: only the bound gives an amount
    };
    long n = 200;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.spesa << " " << c.minimo << " " << c.massimo);
        Documento(++n, 1234.56);
        // Both a percentage and an amount are stored on the row, so the expected values also show
        // which one each kind uses: INCASSO ignores the 0.8 and PESO ignores the 2 %.
        Spesa(n, 7, c.spesa,
              {{"Percentuale", 2.0}, {"Importo", 0.8}, {"ImportoMin", c.minimo}, {"ImportoMax", c.massimo}});
        scCalcPiedeFat motore;
        Calcola(motore, n);
        // The key is the expense's row number, and it is present even when the amount comes out as
        // 0.
        EXPECT_EQ(motore.ogSpesePerc->chiavi(), QStringList({"7"}));
        EXPECT_EQ(motore.ogSpesePerc->ImportoChiave("7"), I(c.atteso));
        EXPECT_EQ(motore.ogIve->ogIva("22").odSValSpese, I(c.atteso));
        EXPECT_EQ(motore.odTotSpese, I(c.atteso));
    }
}

TEST_P(SpeseDocumento, ScontoPagamentoSulleSpese) {
    struct Caso {
        const char* scontoPag;
        const char* suDettagli;
        double spese, speseSco, totale, righeSVal, righePerSco;
    };
    // With the discount already inside the rows, 33.33 less 3 % is 32.3301, booked as 32.33, and
    // the goods stay at 100. In the second case both goods and expense go to the sums awaiting the
    // discount, still at their full value.
    const Caso casi[] = {
        {"3", "S", 32.33, 0, 32.33, 100, 0}, // already inside the rows: the expense is discounted here
        {"3", "N", 0, 33.33, 33.33, 0, 100}, // left to the footer's payment discount
        {"", "N", 33.33, 0, 33.33, 100, 0},  // no payment discount
    };
    long n = 300;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.scontoPag << " " << c.suDettagli);
        Testata(++n, "Euro", {{"ScontoPag", c.scontoPag}, {"ScoPagSuDett", c.suDettagli}});
        Riga(n, 1, {{"ValTotale", 100.0}, {"FlScontoPag", "S"}});
        Spesa(n, 1, "TRASP", {{"Importo", 33.33}});
        scCalcPiedeFat motore;
        Calcola(motore, n);
        const auto& r = motore.ogIve->ogIva("22");
        EXPECT_EQ(r.odSValSpese, I(c.spese));
        EXPECT_EQ(r.odSValSpesePerSco, I(c.speseSco));
        // The expense must reach its account with the same amount as the VAT line, or the two
        // would no longer agree.
        EXPECT_EQ(r.odCPSValSpese("5001010", false, "", ""), I(c.spese));
        EXPECT_EQ(motore.odTotSpese, I(c.totale));
        EXPECT_EQ(motore.ogSpese->ImportoChiave("1"), I(c.totale));
        EXPECT_EQ(r.odSVal, I(c.righeSVal));
        EXPECT_EQ(r.odSValPerSco, I(c.righePerSco));
    }
}

TEST_P(SpeseDocumento, BolloPerEffettoConLeCambiali) {
    Documento(400, 100, {{"Pagamento", "TR60"}});
    Spesa(400, 1, "BOLLOT", {{"Iva", "E15"}, {"Percentuale", 1.5}});
    scCalcPiedeFat motore;
    Calcola(motore, 400);
    const auto& s = motore.statoCalcolo();
    // With this payment the expense supplies settings for the stamp step and is not booked itself.
    // That is why the checks below find no E15 line, no expense total and no recorded reference.
    EXPECT_TRUE(s.BolliDaSpesa);
    EXPECT_TRUE(s.BolliLetti);
    EXPECT_EQ(s.IvaEseBollo, "E15");
    EXPECT_EQ(s.ContoBolli, "5001050");
    EXPECT_EQ(motore.osGruppoBol + "|" + motore.osMastroBol + "|" + motore.osContoBol, "50|01|050");
    EXPECT_EQ(s.PercBolloTratte, I(1.5));
    EXPECT_EQ(s.ArrotondBollo, I(0.5)); // the Lire amount also for a document in Euro
    EXPECT_EQ(s.ModoArrotBollo, "5");   // "n" means no rounding
    EXPECT_DOUBLE_EQ(s.MinBolloScad, 1.0);
    EXPECT_DOUBLE_EQ(s.MaxBolloScad, 20.0);
    EXPECT_FALSE(motore.ogIve->obEsiste("E15"));
    EXPECT_EQ(motore.odTotSpese, I(0));
    EXPECT_EQ(motore.ogSpese->numeroChiavi(), 0);

    Documento(401, 100, {{"Pagamento", "TR60"}}); // the last stamp-per-bill expense wins
    Spesa(401, 1, "BOLLOT", {{"Percentuale", 1.5}});
    Spesa(401, 2, "BOLLOT2", {{"Percentuale", 2.5}});
    scCalcPiedeFat due;
    Calcola(due, 401);
    // The second expense replaces the rounding mode and step as well as the percentage, so
    // settings of the two rows are not mixed.
    EXPECT_EQ(due.statoCalcolo().PercBolloTratte, I(2.5));
    EXPECT_EQ(due.statoCalcolo().ModoArrotBollo, "S");
    EXPECT_EQ(due.statoCalcolo().ArrotondBollo, I(1));
}

TEST_P(SpeseDocumento, CorsaDellaRitenutaContaSoloLeRigheSoggette) {
    Testata(500, "Euro");
    Riga(500, 1, {{"ValTotale", 100.0}, {"SoggRitAcc", "S"}});
    Riga(500, 2, {{"ValTotale", 40.0}, {"Omaggio", "I"}});
    Riga(500, 3, {{"ValTotale", 30.0}, {"Omaggio", "S"}});
    Spesa(500, 1, "RIPART", {{"Importo", 10.0}, {"SoggRitAcc", "S"}});
    Spesa(500, 2, "TRASP", {{"Importo", 5.0}});
    // This row is subject to withholding, yet its 7 appears in neither total: 10 in the
    // withholding run and 10 + 5 = 15 in the normal one.
    Spesa(500, 3, "CASSA", {{"Importo", 7.0}, {"SoggRitAcc", "S"}});
    Spesa(500, 4, "NESSUNA", {{"Importo", 3.0}}); // no master: never counted

    scCalcPiedeFat ritenuta;
    Calcola(ritenuta, 500, true);
    EXPECT_EQ(ritenuta.ogIve->ogIva("22").odMerce, I(100));
    // The gift rows are not marked as subject to withholding, so this run skips them before they
    // can raise the gift flags.
    EXPECT_FALSE(ritenuta.obOmaSIvaPres);
    EXPECT_FALSE(ritenuta.obOmaTotPres);
    EXPECT_EQ(ritenuta.odTotSpese, I(10));

    scCalcPiedeFat normale;
    Calcola(normale, 500);
    EXPECT_TRUE(normale.obOmaSIvaPres);
    EXPECT_TRUE(normale.obOmaTotPres);
    EXPECT_EQ(normale.odTotSpese, I(15));
}

TEST_P(SpeseDocumento, VuotiACauzioneEImpostazioniPersonali) {
    Inserisci("Articoli", {{"Articolo", "CASSA1"}, {"Cauzione", "S"}});
    Testata(600, "Euro");
    Riga(600, 1, {{"Articolo", "CASSA1"}, {"ValTotale", 8.0}, {"Qta", 1.0}, {"ValUnitario", 8.0}});
    Riga(600, 2, {{"ValTotale", 100.0}, {"Qta", 1.0}, {"ValUnitario", 100.0}});

    scCalcPiedeFat senza;
    Calcola(senza, 600);
    EXPECT_EQ(senza.ogIve->ogIva("22").odMerce, I(108));
    EXPECT_FALSE(senza.obCassaPrevNoImpon);

    // The document stays the same between the two runs, so the differences below come from these
    // settings alone. The lower-case value is accepted as a yes.
    menu.ImpostaParPersonale("Fatture", "GestVuotiCauz", "s");
    menu.ImpostaParPersonale("Tutti", "CassaPrevNoImpon", "s");
    scCalcPiedeFat con;
    Calcola(con, 600);
    const auto& r = con.ogIve->ogIva("22");
    EXPECT_EQ(r.odSVal, I(108));
    // The deposit row still counts in the line's value, 8 + 100 = 108, but is left out of the
    // goods and of their discount levels, which stay at 100.
    EXPECT_EQ(r.odMerce, I(100));
    EXPECT_DOUBLE_EQ(r.odMerceSco(1), 100.0);
    EXPECT_TRUE(con.obCassaPrevNoImpon);
}

TEST_P(SpeseDocumento, TabellaSpeseVuotaNonEUnErrore) {
    Documento(700, 10);
    Spesa(700, 1, "TRASP", {{"Importo", 5.0}});
    scCalcPiedeFat motore;
    TabellePreventivo(motore);
    // The name must be changed after TabellePreventivo, which fills in the table names. A name
    // made of blanks skips the expense step, so the stored 5.00 is not counted.
    motore.osTabSpese = "  ";
    motore.CalcPiedeFat(2024, 700, false, -1);
    EXPECT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
    EXPECT_EQ(motore.odTotSpese, I(0));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(SpeseDocumento);
