// Stamp duty of the totals engine: the stamp on exempt operations, bills of exchange, bank receipts and the
// per-due-date charges of a stamp-per-bill expense.
#include "AmbienteTotali.h"

#include <QSqlQuery>

using totals::scCalcPiedeFat;

namespace {

// Fixture that seeds the payment and document types the stamp cases need. Each test then writes a
// header and one row, fills a fresh engine through TabellePreventivo, runs CalcPiedeFat and checks
// oiNumErrori before any total, since totals mean little after a failed run.
class BolliPiedeFat : public ProvaTotali {
protected:
    void SetUp() override {
        ProvaTotali::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFailure())
            return;
        QSqlQuery q(dbProva->db());
        // Switches stamp charging on for the payment types already present; RD is inserted
        // afterwards and so carries its own "S".
        ASSERT_TRUE(q.exec("UPDATE PagTipi SET AddBolli = 'S'"));
        Inserisci("PagTipi", {{"PagTipo", "RD"}, {"TipoEffetto", "5"}, {"AddBolli", "S"}});
        Inserisci("Pagamenti", {{"Pagamento", "RIMD"}, {"PagTipo", "RD"}, {"NumScad", 0}});
        Inserisci("FattDocumenti", {{"FattDocumento", "NC"}, {"Segno", "-"}});
        ASSERT_TRUE(q.exec("UPDATE FattDocumenti SET Segno = '+' WHERE FattDocumento = 'PRV'"));
    }
};

// One document and its expected totals. The stamp is itself exempt, so esente includes it even
// when the goods are taxed: 100 at 22 % plus a stamp of 1 gives fattura 123 and esente 1.
struct CasoBollo {
    const char* nome;
    const char* pagamento;
    const char* documento; // PRV "+", NC "-"
    const char* iva;
    double importo;
    const char* addBolli;
    bool onlus;
    double bolli, fattura, esente;
};

// The first two rows pin the exemption threshold: 77.47 pays nothing, 77.48 pays 2. On a credit
// note the stamp takes the document's minus sign, so 77.48 becomes 75.48.
const CasoBollo kCasi[] = {
    {"EsenteAllaSoglia", "RIMD", "PRV", "E15", 77.47, "S", false, 0, 77.47, 77.47},
    {"EsenteSopraLaSoglia", "RIMD", "PRV", "E15", 77.48, "S", false, 2, 79.48, 79.48},
    {"EsenteOnlus", "RIMD", "PRV", "E15", 77.48, "S", true, 0, 77.48, 77.48},
    {"BolliNonAddebitati", "RB30", "PRV", "E15", 1000, "N", false, 0, 1000, 1000},
    {"NotaDiCredito", "RB30", "NC", "E15", 77.48, "S", false, -2, 75.48, 75.48},
    // Bank receipts: 122 + 0.50 is above 100, 122 + 1.00 within 200; 1220 is beyond every limit given.
    {"RicevutaSecondoScaglione", "RB30", "PRV", "22", 100, "S", false, 1, 123, 1},
    {"RicevutaOltreOgniLimite", "RB30", "PRV", "22", 1000, "S", false, 9, 1229, 9},
    // Bills of exchange in two: 610 x 1.2 per mille = 0.732, up to 0.80, raised to the second bracket's 1.00.
    {"TrattaMinima", "TR60", "PRV", "22", 1000, "S", false, 2, 1222, 2},
    // 6100 x 1.2 per mille = 7.32, rounded up to 7.40 a bill.
    {"TrattaProporzionale", "TR60", "PRV", "22", 10000, "S", false, 14.80, 12214.80, 14.80},
};

TEST_P(BolliPiedeFat, CasiDelBollo) {
    long n = 0;
    for (const CasoBollo& c : kCasi) {
        SCOPED_TRACE(c.nome);
        // Set for every case, so that the "S" of the Onlus case does not carry over to the
        // following ones.
        menu.ImpostaParametro("Fat.Onlus", c.onlus ? "S" : "N");
        Testata(++n, "Euro",
                {{"Pagamento", c.pagamento}, {"FattDocumento", c.documento}, {"ScontoPag", ""}, {"Acconto", 0.0}});
        Riga(n, 1, {{"Iva", c.iva}, {"ValTotale", c.importo}});
        scCalcPiedeFat m;
        TabellePreventivo(m);
        m.CalcPiedeFat(2024, n, false, -1, QVariant(c.addBolli));
        // A fatal assertion leaves the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
        EXPECT_TRUE(m.obBolliEsenti);
        EXPECT_EQ(m.odTotBolli, I(c.bolli));
        EXPECT_EQ(m.odTotFattura, I(c.fattura));
        EXPECT_EQ(m.odTotEsente, I(c.esente));
        EXPECT_EQ(m.odTotPagare, I(c.fattura));
        if (c.bolli != 0) {
            EXPECT_TRUE(m.ogIve->ogIva("E15").obIvaBolli);
            EXPECT_EQ(m.ogIve->ogIva("E15").odCPSVal("6010005", true, "", ""), I(c.bolli));
        } else {
            // obEsiste comes first so that the line is looked up only when it is there. An exempt
            // row creates E15 without any stamp, hence the check on the flag too.
            EXPECT_FALSE(m.ogIve->obEsiste("E15") && m.ogIve->ogIva("E15").obIvaBolli);
        }
    }
}

TEST_P(BolliPiedeFat, SenzaAddebitoPassatoDecideLaTestata) {
    // A quote header has no stamp column: without pvAddBolli nothing is charged.
    Testata(1, "Euro", {{"Pagamento", "RIMD"}, {"ScontoPag", ""}});
    Riga(1, 1, {{"Iva", "E15"}, {"ValTotale", 500.0}});
    scCalcPiedeFat m;
    TabellePreventivo(m);
    // Same payment and VAT code as the case that charges 2 on 77.48, so the zero on 500 comes from
    // the omitted argument.
    m.CalcPiedeFat(2024, 1, false, -1);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_EQ(m.odTotBolli, I(0));
}

TEST_P(BolliPiedeFat, ValutaTerzaSenzaTabellaBolli) {
    Testata(2, "USD", {{"Pagamento", "RIMD"}, {"ScontoPag", ""}});
    Riga(2, 1, {{"Iva", "E15"}, {"ValTotale", 500.0}});
    scCalcPiedeFat m;
    TabellePreventivo(m);
    // Charging is requested and 500 is above the euro threshold, yet the run must end without
    // errors and without a stamp.
    m.CalcPiedeFat(2024, 2, false, -1, QVariant("S"));
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_EQ(m.odTotBolli, I(0));
    EXPECT_TRUE(m.obBolliEsenti);
    EXPECT_EQ(m.odTotFattura, I(500));
}

TEST_P(BolliPiedeFat, SpesePerScadenzaDalloScadenzario) {
    // Two monthly bills, the VAT shared among them, for a customer without months free of due dates.
    Inserisci("Pagamenti", {{"Pagamento", "TR2M"},
                            {"PagTipo", "TR"},
                            {"Decorrenza", "D"},
                            {"Periodicita", "M"},
                            {"NumScad", 2},
                            {"TrattamIva", "P"},
                            {"GiornoFisso", 0},
                            {"NumGGMM", 1}});
    Inserisci("PianoConti", {{"Gruppo", "01"}, {"Mastro", "01"}, {"Conto", "C1"}});
    Testata(3, "Euro",
            {{"Pagamento", "TR2M"},
             {"ScontoPag", ""},
             {"Acconto", 0.0},
             {"GruppoCli", "01"},
             {"MastroCli", "01"},
             {"ContoCli", "C1"}});
    Riga(3, 1, {{"Iva", "22"}, {"ValTotale", 1000.0}});
    Spesa(3, 1, "BOLLOT", {{"Iva", "E15"}, {"Percentuale", 1.0}});
    scCalcPiedeFat m;
    TabellePreventivo(m);
    m.CalcPiedeFat(2024, 3, false, -1, QVariant("S"));
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    // Fatal, because the shares at positions 1 and 2, counted from 1, are read next.
    ASSERT_EQ(m.oiSpeseScadNum(), 2);
    // 1 % of each bill: 500 + the VAT 220, then 500; the expense master's rounding mode "N" leaves them unrounded.
    EXPECT_NEAR(m.odSpeseScad(1), 7.20, 1e-9);
    EXPECT_NEAR(m.odSpeseScad(2), 5.00, 1e-9);
    // Summed from the engine's own unrounded shares, so the comparisons below don't depend on how
    // 12.20 is represented.
    const double totale = m.odSpeseScad(1) + m.odSpeseScad(2);
    EXPECT_DOUBLE_EQ(m.odTotBolliScad, totale);
    // The per-bill charges are the entire stamp total: the bracket stamp seen in the TR60 cases is
    // not added on top.
    EXPECT_EQ(m.odTotBolli, Importo::daDouble(totale));
    // 1000 + 220 + 12.20 = 1232.20; the charge sits on the exempt line and bears no VAT.
    EXPECT_EQ(m.odTotFattura, I(1220) + Importo::daDouble(totale));
    EXPECT_EQ(m.ogIve->ogIva("E15").odImpon, Importo::daDouble(totale));
    EXPECT_EQ(m.ogIve->ogIva("E15").odCPImpon("5001050", true, "", ""), Importo::daDouble(totale));
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(BolliPiedeFat);
