// Header and stamp-table steps of the totals engine.
#include "AmbienteTotali.h"

#include "ErroreEsecuzione.h"
#include "TestataBolliPiede.h"

using totals::scCalcPiedeFat;

namespace {

// Adds one shared run step to ProvaTotali. The suite is parameterised, so each TEST_P on it runs
// once for every value supplied by the instantiation at the end.
class TestataEBolli : public ProvaTotali {
protected:
    // Assigns the tables before the run, because CalcPiedeFat receives only the year and the
    // number. The ASSERT leaves this helper alone, not the calling test, so after a failed run the
    // test's own expectations are still evaluated and may add further failures; the first message
    // carries the engine's error text.
    void Calcola(scCalcPiedeFat& motore, long n) {
        TabellePreventivo(motore);
        motore.CalcPiedeFat(2024, n, false, -1);
        ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
    }
};

} // namespace

// Checks that the document's currency selects the set of stamp values: the Euro and Lira cases
// expect different limits and amounts, and any value left at zero shows that nothing was read.
TEST_P(TestataEBolli, ScaglioniDelBolloPerMoneta) {
    struct Caso {
        const char* moneta;
        bool letti;
        double maxNoBollo, esente, arrotond, limite1, bollo1, bollo4;
    };
    const Caso casi[] = {
        {"Euro", true, 77.47, 2, 0.1, 100, 0.5, 9},
        {"l.", true, 150000, 2000, 100, 200000, 1000, 9000}, // the Lira code in any letter case
        {"USD", false, 0, 0, 0, 0, 0, 0},                    // a third currency reads no stamp
    };
    long n = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.moneta);
        // Each case takes a new document number (11, 12, 13), so its header and row stay apart
        // from those stored by the earlier cases.
        Testata(++n, c.moneta);
        Riga(n, 1, {{"ValTotale", 10.0}});
        // A new engine for each case keeps the stamps read for one currency from showing up in the
        // USD case, which expects zeros.
        scCalcPiedeFat motore;
        Calcola(motore, n);
        const auto& s = motore.statoCalcolo();
        EXPECT_EQ(s.BolliLetti, c.letti);
        EXPECT_EQ(s.MaxNoBollo, I(c.maxNoBollo));
        EXPECT_EQ(s.BolloEsente, I(c.esente));
        EXPECT_EQ(s.ArrotondBollo, I(c.arrotond));
        EXPECT_EQ(s.LimiteScaglione[1], I(c.limite1));
        EXPECT_EQ(s.BolloScaglione[1], I(c.bollo1));
        EXPECT_EQ(s.BolloScaglione[4], I(c.bollo4));
        if (c.letti) {
            EXPECT_EQ(s.PercBolloTratte, I(1.2));
            EXPECT_EQ(s.IvaEseBollo, "E15");
            EXPECT_EQ(s.ContoBolli, "6010005");
            // The public text keeps only the last three characters of the account held in the
            // state: 6010005 gives 005.
            EXPECT_EQ(motore.osContoBol, "005");
            // Brackets without a limit count as the largest one.
            EXPECT_EQ(s.LimiteScaglione[4], Importo::daIntero(99'999'999'999'999LL));
            EXPECT_EQ(s.LimiteScaglione[5], Importo::daIntero(99'999'999'999'999LL));
        } else {
            EXPECT_TRUE(motore.osContoBol.isEmpty());
            // The very large limit that stands for a missing one belongs to the reading of the
            // stamps; with no reading the limit stays at zero.
            EXPECT_EQ(s.LimiteScaglione[4], I(0));
        }
    }
}

// Follows header fields through a run, with blank input included: an empty PrezziIvati is taken as
// "N", and a discount of spaces becomes 0 with an empty text.
TEST_P(TestataEBolli, ValoriDellaTestata) {
    struct Caso {
        const char* prezziIvati;
        const char* scontoPag;
        const char* letto;
        double sconto;
        const char* testoSconto;
        double merceImpon;
    };
    // The text "2+1" is a cascade, not a sum: 100 * 0.98 * 0.99 = 97.02, hence 2.98. The last
    // column comes from a row of 122: prices that include VAT at 22 % give 122 / 1.22 = 100, the
    // others stay at 122.
    const Caso casi[] = {
        {"s", "2+1", "s", 2.98, "2+1", 100}, // "s" stays as read and counts as "S": goods net of VAT
        {"", "   ", "N", 0, "", 122},
        {"N", "10", "N", 10, "10", 122},
    };
    long n = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.prezziIvati << "|" << c.scontoPag);
        Testata(++n, "Euro", {{"PrezziIvati", c.prezziIvati}, {"ScontoPag", c.scontoPag}, {"Acconto", 12.5}});
        Riga(n, 1, {{"ValTotale", 122.0}});
        scCalcPiedeFat motore;
        Calcola(motore, n);
        EXPECT_EQ(motore.statoCalcolo().PrezziIvati, c.letto);
        EXPECT_EQ(motore.odScontoPag, I(c.sconto));
        EXPECT_EQ(motore.osScontoPag, c.testoSconto);
        EXPECT_EQ(motore.odAcconto, I(12.5));
        EXPECT_EQ(motore.statoCalcolo().NumDecMoneta, 2);
        EXPECT_EQ(motore.statoCalcolo().TotMerceImpon, I(c.merceImpon));
    }
}

TEST_P(TestataEBolli, TestataSenzaLaColonnaDelloScontoNeiDettagli) {
    Testata(30, "Euro", {{"ScontoPag", "3"}, {"ScoPagSuDett", "S"}});
    Riga(30, 1, {{"ValTotale", 100.0}, {"FlScontoPag", "S"}});
    // The column is dropped only after Testata has written a value into it; the other way round
    // there would be no column to fill. The "S" just stored disappears with it, and the run must
    // still end without errors.
    dbProva->Esegui("ALTER TABLE QuotixTest DROP COLUMN ScoPagSuDett");
    scCalcPiedeFat motore;
    Calcola(motore, 30);
    // Without the column the rows are not taken as already discounted.
    EXPECT_EQ(motore.ogIve->ogIva("22").odSValPerSco, I(100));
}

// The header statement's columns by header table: what each kind of document reads and whose account it joins.
TEST(SqlTestataPiede, ColonneEContoPerTabella) {
    // Each entry gives the table, the purchase and payment-discount flags, columns that must and
    // must not be requested, and a piece of the join on the account. The two QuotixTest entries
    // differ in the scoPag flag, which decides whether scopagsudett is read.
    const struct {
        const char* tabella;
        bool acquisto, scoPag;
        QStringList presenti, assenti;
        const char* conto;
    } casi[] = {
        {"QuotixTest",
         false,
         true,
         {"quotixtest.scopagsudett", "quotixtest.percritacc", "quotixtest.gruppocli"},
         {"quotixtest.abbuono", "quotixtest.peso", "quotixtest.gruppofor"},
         "QuotixTest.GruppoCli = PianoConti.Gruppo"},
        {"QuotixTest", false, false, {"quotixtest.acconto"}, {"quotixtest.scopagsudett"}, "GruppoCli"},
        {"FatTest", false, false, {"fattest.abbuono", "fattest.bolli", "fattest.peso"}, {}, "GruppoCli"},
        {"DdtTest", false, false, {"ddttest.peso"}, {"ddttest.abbuono", "ddttest.bolli"}, "GruppoCli"},
        {"OrdAcqTes",
         true,
         false,
         {"ordacqtes.gruppofor", "ordacqtes.contofor"},
         {"ordacqtes.percritacc", "ordacqtes.gruppocli", "ordacqtes.peso"},
         "OrdAcqTes.GruppoFor = PianoConti.Gruppo"},
        // A purchase document on another header table still joins the supplier's account, on the columns it has.
        {"OrdVenTest", true, false, {"ordventest.gruppocli"}, {}, "OrdVenTest.GruppoFor = PianoConti.Gruppo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + (c.acquisto ? " acquisto" : ""));
        const auto statement = totals::SqlTestataPiede({c.tabella, c.acquisto, c.scoPag, 2024, 7});
        // The expected names are in lower case although the table names are not, so the statement
        // has to list its columns in lower case.
        for (const QString& colonna : c.presenti)
            EXPECT_TRUE(statement.colonne.contains(colonna)) << colonna.toStdString();
        for (const QString& colonna : c.assenti)
            EXPECT_FALSE(statement.colonne.contains(colonna)) << colonna.toStdString();
        // These columns come from the joined tables and are required for every header table, sales
        // or purchase.
        for (const char* unita : {"monete.numdec", "pagtipi.addbolli", "stati.cee", "fattdocumenti.regimemargine"})
            EXPECT_TRUE(statement.colonne.contains(QLatin1String(unita))) << unita;
        EXPECT_TRUE(statement.testo.contains(QLatin1String(c.conto))) << statement.testo.toStdString();
        // Matching the end of the text also proves that no clause follows the document's number
        // and year.
        EXPECT_TRUE(statement.testo.endsWith(QStringLiteral(".NumRif = 7 AND ") + c.tabella + ".Anno = 2024"))
            << statement.testo.toStdString();
    }
}

// Covers the indexed results before any run: the discounted goods answer 0 for an index without a
// value, while the due-date expenses throw.
TEST(scCalcPiedeFatSenzaCorsa, IndiciDeiRisultati) {
    scCalcPiedeFat motore;
    EXPECT_EQ(motore.oiSpeseScadNum(), 0);
    EXPECT_EQ(motore.odTotMerceSco(0), QVariant(qint16(0)));
    EXPECT_EQ(motore.odTotMerceSco(1), QVariant(qint16(0)));
    EXPECT_THROW(motore.odSpeseScad(1), ErroreEsecuzione);
    // The reset alone creates the three result objects, so they can be used without a run.
    motore.AzzeraVarPiede();
    ASSERT_TRUE(motore.ogIve && motore.ogSpese && motore.ogSpesePerc);
    EXPECT_EQ(motore.odTotMerceSco(motore.oiNumSconti + 1), QVariant(qint16(0)));
}

// Only the table names are set here. The failure must not escape as an exception: CalcPiedeFat
// counts it in oiNumErrori and puts its number at the start of osErrori.
TEST(scCalcPiedeFatSenzaCorsa, SenzaMenuLaCorsaRegistraUnErrore) {
    scCalcPiedeFat motore;
    motore.osTabTesta = "QuotixTest";
    motore.osTabDett = "QuotixDett";
    motore.CalcPiedeFat(2024, 1, false, -1);
    EXPECT_EQ(motore.oiNumErrori, 1);
    EXPECT_TRUE(motore.osErrori.startsWith("Errore n°91 : ")) << motore.osErrori.toStdString();
}

// TEST_P bodies run only once their suite is instantiated, so a new parameterised suite needs a
// line like this one too.
QUOTIX_SU_ENTRAMBI_I_MOTORI(TestataEBolli);
