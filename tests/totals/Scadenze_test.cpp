/*
 * Runs the schedule calculation against payment and customer rows written for each test, and
 * compares the start date, due dates, instalment amounts, charges and error outputs. Calcola fills
 * an Esito with recognisable values before the call, so the tests can also tell which outputs were
 * left untouched. The result lists are indexed from 1, with an empty element at 0. A table of
 * cases covers the calendar and the split of net and VAT; separate tests cover charges, bad input
 * and the error text. The error list lives in a state shared between calls, which a new
 * calculation has to reset.
 */
#include "Scadenze.h"

#include "AmbienteTotali.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace totals;

namespace {

// Day, month, year, the reverse of QDate's own order: D(15, 1, 2024) is 15 January.
QDate D(int g, int m, int a) {
    return QDate(a, m, g);
}

// Amounts compared to the cent's fraction: a charge is added to its instalment without rounding.
void ImportiVicini(const QList<double>& attuali, const QList<double>& attesi) {
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(attuali.size(), attesi.size());
    for (int i = 0; i < attuali.size(); ++i)
        EXPECT_NEAR(attuali[i], attesi[i], 1e-9) << "element " << i;
}

// What one schedule answered.
struct Esito {
    // None of these starting values is a plausible result, so finding 99, -1, 9/9/1999 or
    // "intatto" after the call means that the output was not written.
    QList<QDate> date{QDate(1999, 9, 9)};
    QList<double> importi{-1.0};
    int numRate = 99;
    int numErrori = 99;
    QString errori = QStringLiteral("intatto");
    // Both input and output: it goes in with the given charges, if there are any, and comes back
    // with those applied.
    QList<double> spese;
    QDate decorrenza = QDate(1999, 9, 9);
};

// Supplies one customer and the means to write payments. Tests with no interest in months without
// due dates can use the customer that SetUp leaves.
class Scadenze : public ProvaTotali {
protected:
    void SetUp() override {
        ProvaTotali::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function. Without
        // this check the customer would be written even though the test's database may not be
        // ready.
        if (IsSkipped() || HasFailure())
            return;
        Cliente(0, 0, 0, 0);
    }

    // Customer 01-01-C1 with its months without due dates.
    void Cliente(int mese1, int giorno1, int mese2, int giorno2) {
        // Clears the table first, so the customer can be written again with other months inside
        // the same test.
        dbProva->Esegui("DELETE FROM PianoConti");
        Inserisci("PianoConti", {{"Gruppo", "01"},
                                 {"Mastro", "01"},
                                 {"Conto", "C1"},
                                 {"MeseNoEf1", mese1},
                                 {"GioMesSucc1", giorno1},
                                 {"MeseNoEf2", mese2},
                                 {"GioMesSucc2", giorno2}});
    }

    // Adds a payment without removing the others, so a test can hold several codes. Of the Periodo
    // and Percentuale columns only those given are written, numbered from 1.
    void Pagamento(const QString& codice, const QString& decorrenza, const QString& periodicita, int numScad,
                   const QString& trattamIva, int giornoFisso, int numGGMM, const std::vector<int>& periodi = {},
                   const std::vector<double>& percentuali = {}) {
        QList<QPair<QString, QVariant>> v = {{"Pagamento", codice},        {"Decorrenza", decorrenza},
                                             {"Periodicita", periodicita}, {"NumScad", numScad},
                                             {"TrattamIva", trattamIva},   {"GiornoFisso", giornoFisso},
                                             {"NumGGMM", numGGMM}};
        for (size_t i = 0; i < periodi.size(); ++i)
            v += {QStringLiteral("Periodo%1").arg(i + 1), periodi[i]};
        for (size_t i = 0; i < percentuali.size(); ++i)
            v += {QStringLiteral("Percentuale%1").arg(i + 1), percentuali[i]};
        Inserisci("Pagamenti", v);
    }

    // The defaults ask for no charges. Customer group and mastro are fixed at 01-01 and the
    // amounts have two decimals; only conto can be changed, which is how a missing customer is
    // tried.
    static Esito Calcola(const QDate& dataDoc, double importo, double iva, const QString& pagamento, int tipoSpese = 0,
                         double perc = 0, QList<double> spese = {}, double passo = 0.01,
                         const QString& modo = QStringLiteral("A"), double minimo = 0, double massimo = 0,
                         const QString& conto = QStringLiteral("C1")) {
        // A new Esito for each call, so that values left by an earlier calculation can't be taken
        // for results of this one.
        Esito e;
        e.spese = spese;
        CalcScadenze(dataDoc, importo, iva, pagamento, "01", "01", conto, 2, e.date, e.importi, e.numRate, e.numErrori,
                     e.errori, tipoSpese, Importo::daDouble(perc), e.spese, Importo::daDouble(passo), modo, minimo,
                     massimo, e.decorrenza);
        return e;
    }
};

// One payment, one customer, one document: the start, the due dates and the amounts expected.
struct CasoScadenze {
    const char* nome;
    // The rule that sets the start, not to be confused with decorrenza_ further down, which is the
    // start date expected from it.
    const char* decorrenza;
    const char* periodicita;
    int numScad;
    const char* trattamIva;
    int giornoFisso;
    int numGGMM;
    std::vector<int> periodi;
    std::vector<double> percentuali;
    std::vector<int> mesiNoEf; // MeseNoEf1, GioMesSucc1, MeseNoEf2, GioMesSucc2
    QDate dataDoc;
    double importo;
    double iva;
    QDate decorrenza_;
    // Dates and amounts of the real instalments only. The empty element at index 0 of the results
    // is left out here and checked on its own.
    std::vector<QDate> date;
    std::vector<double> importi;
};

// A fixture of its own for the table of cases, which needs the helpers of Scadenze but replaces
// the customer and the payment at every step.
class CalendarioScadenze : public Scadenze {
public:
    // With "D" the start is the document date, or the fixed day if there is one, in the next month
    // when that day has already passed: day 10 for a document of 15 March gives 10 April. "F"
    // starts from the end of the month plus the fixed days, and "S" from the end of the next
    // month. "M" and "G" advance by NumGGMM months or days, "T" and "A" by the months or days in
    // the Periodo columns.
    static std::vector<CasoScadenze> Casi() {
        // The last instalment takes what rounding leaves: 122 in three is 40.67, 40.67 and 40.66.
        // With "U" the VAT is an instalment by itself, so 100 is split over the other two. A
        // percentage of 0 means an equal share of the whole amount, not of what is left: of 1000
        // with 50, 0 and 0 the second takes 333.33 and the last 166.67.
        const std::vector<int> nessuno{0, 0, 0, 0};
        // With August closed and day 10 given, 31 August moves to 10 September and the next date
        // is still 30 September. Without a day it moves to 30 September and the next one becomes
        // 31 October. The move is made once: a date pushed from August into a closed September
        // stays there.
        return {
            {"EqualSplitLastTakesTheRemainder",
             "D",
             "M",
             3,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             0,
             D(15, 1, 2024),
             {D(15, 2, 2024), D(15, 3, 2024), D(15, 4, 2024)},
             {33.33, 33.33, 33.34}},
            {"VatSpreadOverTheInstalments",
             "D",
             "M",
             3,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 2, 2024), D(15, 3, 2024), D(15, 4, 2024)},
             {40.67, 40.67, 40.66}},
            {"VatAloneIsTheFirstInstalment",
             "D",
             "M",
             3,
             "U",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 2, 2024), D(15, 3, 2024), D(15, 4, 2024)},
             {22, 50, 50}},
            {"VatAddedToTheFirstInstalment",
             "D",
             "M",
             2,
             "p",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 2, 2024), D(15, 3, 2024)},
             {72, 50}},
            {"OneInstalmentWithVatAloneTakesNetAndVat",
             "D",
             "M",
             1,
             "U",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 2, 2024)},
             {122}},
            {"NoInstalmentsMeansOneOnTheDocumentDate",
             "F",
             "M",
             0,
             "",
             10,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100.004,
             22,
             D(15, 1, 2024),
             {D(15, 1, 2024)},
             {122}},
            {"DayOfMonthKeptFromTheThirtyFirst",
             "D",
             "M",
             2,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(31, 1, 2024),
             10,
             0,
             D(31, 1, 2024),
             {D(29, 2, 2024), D(29, 3, 2024)},
             {5, 5}},
            {"FixedDayBeforeTheDocumentDayGoesToNextMonth",
             "D",
             "M",
             1,
             "",
             10,
             1,
             {},
             {},
             nessuno,
             D(15, 3, 2024),
             10,
             0,
             D(10, 4, 2024),
             {D(10, 5, 2024)},
             {10}},
            {"FixedDayEqualToTheDocumentDayStays",
             "D",
             "M",
             1,
             "",
             10,
             1,
             {},
             {},
             nessuno,
             D(10, 3, 2024),
             10,
             0,
             D(10, 3, 2024),
             {D(10, 4, 2024)},
             {10}},
            {"FixedDayAfterTheDocumentDayStays",
             "D",
             "M",
             1,
             "",
             10,
             1,
             {},
             {},
             nessuno,
             D(5, 3, 2024),
             10,
             0,
             D(10, 3, 2024),
             {D(10, 4, 2024)},
             {10}},
            {"FixedDayPastTheMonthEndRunsOn",
             "D",
             "G",
             1,
             "",
             31,
             0,
             {},
             {},
             nessuno,
             D(10, 4, 2024),
             10,
             0,
             D(1, 5, 2024),
             {D(1, 5, 2024)},
             {10}},
            // Day 30 of January, then one month on: the end of a leap February, not the 1st of March.
            {"FixedDayNextMonthIsBuiltThenMoved",
             "D",
             "G",
             1,
             "",
             30,
             0,
             {},
             {},
             nessuno,
             D(31, 1, 2024),
             10,
             0,
             D(29, 2, 2024),
             {D(29, 2, 2024)},
             {10}},
            {"MonthEndStaysOnMonthEnds",
             "F",
             "M",
             2,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             10,
             0,
             D(31, 1, 2024),
             {D(29, 2, 2024), D(31, 3, 2024)},
             {5, 5}},
            {"MonthEndPlusFixedDays",
             "F",
             "M",
             2,
             "",
             10,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             10,
             0,
             D(10, 2, 2024),
             {D(10, 3, 2024), D(10, 4, 2024)},
             {5, 5}},
            {"EndOfNextMonthInALeapYear",
             "S",
             "M",
             1,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             10,
             0,
             D(29, 2, 2024),
             {D(31, 3, 2024)},
             {10}},
            {"EndOfNextMonthInACommonYear",
             "s",
             "M",
             1,
             "",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2023),
             10,
             0,
             D(28, 2, 2023),
             {D(31, 3, 2023)},
             {10}},
            {"DaysAcrossALeapFebruary",
             "D",
             "G",
             2,
             "",
             0,
             10,
             {},
             {},
             nessuno,
             D(25, 2, 2024),
             10,
             0,
             D(25, 2, 2024),
             {D(6, 3, 2024), D(16, 3, 2024)},
             {5, 5}},
            {"MonthWithoutPaymentsMovesToTheCustomersDay",
             "F",
             "M",
             2,
             "",
             0,
             1,
             {},
             {},
             {8, 10, 0, 0},
             D(15, 7, 2024),
             10,
             0,
             D(31, 7, 2024),
             {D(10, 9, 2024), D(30, 9, 2024)},
             {5, 5}},
            {"MonthWithoutPaymentsWithoutADayMovesOneMonth",
             "F",
             "M",
             2,
             "",
             0,
             1,
             {},
             {},
             {8, 0, 0, 0},
             D(15, 7, 2024),
             10,
             0,
             D(31, 7, 2024),
             {D(30, 9, 2024), D(31, 10, 2024)},
             {5, 5}},
            {"MovedIntoTheOtherMonthWithoutPaymentsStaysThere",
             "F",
             "M",
             1,
             "",
             0,
             1,
             {},
             {},
             {8, 0, 9, 0},
             D(15, 7, 2024),
             10,
             0,
             D(31, 7, 2024),
             {D(30, 9, 2024)},
             {10}},
            {"SecondMonthWithoutPaymentsUsesItsOwnDay",
             "D",
             "M",
             1,
             "",
             5,
             1,
             {},
             {},
             {1, 7, 9, 20},
             D(1, 8, 2024),
             10,
             0,
             D(5, 8, 2024),
             {D(20, 10, 2024)},
             {10}},
            {"FixedDayWhenTheMonthHasNoDayOfItsOwn",
             "D",
             "M",
             1,
             "",
             5,
             1,
             {},
             {},
             {9, 0, 0, 0},
             D(1, 8, 2024),
             10,
             0,
             D(5, 8, 2024),
             {D(5, 10, 2024)},
             {10}},
            {"PercentagesLastTakesWhatIsLeft",
             "D",
             "T",
             3,
             "",
             0,
             0,
             {1, 1, 1},
             {30, 30, 30},
             nessuno,
             D(15, 1, 2023),
             1000,
             0,
             D(15, 1, 2023),
             {D(15, 2, 2023), D(15, 3, 2023), D(15, 4, 2023)},
             {300, 300, 400}},
            {"ZeroPercentageTakesAnEqualShare",
             "D",
             "A",
             3,
             "",
             0,
             0,
             {30, 30, 30},
             {50, 0, 0},
             nessuno,
             D(1, 1, 2024),
             1000,
             0,
             D(1, 1, 2024),
             {D(31, 1, 2024), D(1, 3, 2024), D(31, 3, 2024)},
             {500, 333.33, 166.67}},
            {"VatAloneWithPercentagesUsesTheFirstPeriod",
             "D",
             "T",
             3,
             "U",
             0,
             0,
             {2, 1, 1},
             {99, 40, 60},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 3, 2024), D(15, 4, 2024), D(15, 5, 2024)},
             {22, 40, 60}},
            {"UnknownPeriodicityGivesEmptyInstalments",
             "D",
             "X",
             3,
             "U",
             0,
             1,
             {},
             {},
             nessuno,
             D(15, 1, 2024),
             100,
             22,
             D(15, 1, 2024),
             {D(15, 1, 2024), QDate(), QDate()},
             {22, 0, 0}},
        };
    }
};

TEST_P(CalendarioScadenze, EveryCase) {
    for (const CasoScadenze& c : Casi()) {
        SCOPED_TRACE(c.nome);
        // The cases all use the code P1, so the previous one has to go before the next is written.
        dbProva->Esegui("DELETE FROM Pagamenti");
        Cliente(c.mesiNoEf[0], c.mesiNoEf[1], c.mesiNoEf[2], c.mesiNoEf[3]);
        Pagamento("P1", c.decorrenza, c.periodicita, c.numScad, c.trattamIva, c.giornoFisso, c.numGGMM, c.periodi,
                  c.percentuali);
        const Esito e = Calcola(c.dataDoc, c.importo, c.iva, "P1");
        // The expected lists give the number of instalments, which for a payment with NumScad 0 is
        // still one.
        const int n = int(c.date.size());
        // A single instalment on the document date returns without touching the error outputs.
        EXPECT_EQ(e.numErrori, c.numScad == 0 ? 99 : 0) << e.errori.toStdString();
        EXPECT_EQ(e.numRate, n);
        EXPECT_EQ(e.decorrenza, c.decorrenza_);
        // One more than the instalments, for the unused element 0. These checks stop the test,
        // since the loop below indexes both lists up to n.
        ASSERT_EQ(e.date.size(), n + 1);
        ASSERT_EQ(e.importi.size(), n + 1);
        // Element 0 must be cleared too, not left with the starting date of 1999 or the -1.
        EXPECT_FALSE(e.date[0].isValid());
        EXPECT_EQ(e.importi[0], 0.0);
        double totale = 0;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(e.date[i], c.date[i - 1]) << "instalment " << i;
            EXPECT_DOUBLE_EQ(e.importi[i], c.importi[i - 1]) << "instalment " << i;
            totale += e.importi[i];
        }
        // With an unknown periodicity only the VAT of 22 is assigned and the other instalments
        // stay at 0, so the sum can't match the document.
        if (QString(c.periodicita) != "X") {
            // No cent may be lost or added by the split. The total is compared after rounding to
            // cents because an amount may carry more decimals: 100.004 + 22 must give 122.00.
            EXPECT_NEAR(totale, std::round((c.importo + c.iva) * 100) / 100, 1e-9);
        }
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CalendarioScadenze);

// Each charge is computed on its own instalment, rounded to the step, held within the limits and
// then added to that instalment. A limit of 0 is no limit.
TEST_P(Scadenze, ChargesPerInstalmentAreRoundedBoundedAndIncluded) {
    Pagamento("M3", "D", "M", 3, "", 0, 1);
    // 1.5% of 33.33 is 0.49995: up to 0.5 at the step 0.1, then raised to the minimum of 0.6; the last, of 33.34,
    // is 0.50010, rounded up to 0.6. 1% of 40.67 with a maximum of 0.4 is cut to it.
    Esito e = Calcola(D(15, 1, 2024), 100, 0, "M3", TipoSpeseScad::Calcolate, 1.5, {}, 0.1, "S", 0.6, 0);
    ASSERT_EQ(e.numErrori, 0) << e.errori.toStdString();
    ImportiVicini(e.spese, {0, 0.6, 0.6, 0.6});
    // The amounts come back with the charge inside: 33.33 + 0.6 and, for the last, 33.34 + 0.6.
    ImportiVicini(e.importi, {0, 33.93, 33.93, 33.94});

    // The net is 122 in three, so 1 % is a little over 0.40 each time and all three charges stop
    // at the maximum, the last one on 40.66 included.
    e = Calcola(D(15, 1, 2024), 100, 22, "M3", TipoSpeseScad::Calcolate, 1, {}, 0.01, "A", 0, 0.4);
    ImportiVicini(e.spese, {0, 0.4, 0.4, 0.4});
    ImportiVicini(e.importi, {0, 41.07, 41.07, 41.06});

    // Under "P" the first charge is taken on the instalment that holds the VAT.
    Pagamento("P2", "D", "M", 2, "P", 0, 1);
    // The first instalment is 50 + 22 = 72 and its charge 0.72; the second is 50 and its charge
    // 0.50. Taking the charge on the net alone would give 0.50 for both.
    e = Calcola(D(15, 1, 2024), 100, 22, "P2", TipoSpeseScad::Calcolate, 1, {}, 0.01, "A");
    ImportiVicini(e.spese, {0, 0.72, 0.5});
    ImportiVicini(e.importi, {0, 72.72, 50.5});

    // A single instalment on the document date carries its charge too.
    Pagamento("P0", "D", "M", 0, "", 0, 1);
    // NumScad 0 takes the path with a single instalment, which has to apply the charge by itself:
    // 1 % of 122 is 1.22.
    e = Calcola(D(15, 1, 2024), 100, 22, "P0", TipoSpeseScad::Calcolate, 1, {}, 0.01, "A");
    ImportiVicini(e.spese, {0, 1.22});
    ImportiVicini(e.importi, {0, 123.22});
}

TEST(LimitaImporto, BoundsAtEightDecimals) {
    // Eight decimals are used for the comparison only. A value found equal to a limit is returned
    // as it came, not rounded, which is why the results are compared exactly.
    struct Caso {
        double minimo, massimo, valore, atteso;
    } casi[] = {
        {1, 20, 0.5, 1},                     // below the minimum
        {1, 20, 25, 20},                     // above the maximum
        {0, 0, 25, 25},                      // 0 bounds nothing
        {-1, -1, -5, -5},                    // nor does a negative bound
        {1, 0, 0.999999999, 0.999999999},    // equal to the minimum at 8 decimals: kept
        {0, 20, 20.000000004, 20.000000004}, // equal to the maximum at 8 decimals: kept
        {0, 20, 20.00000002, 20},            // above it at 8 decimals: cut
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LimitaImporto(c.minimo, c.massimo, c.valore), c.atteso)
            << c.minimo << " " << c.massimo << " " << c.valore;
}

TEST_P(Scadenze, GivenChargesComeOffTheAmountAndBackOnEachInstalment) {
    Pagamento("M2", "D", "M", 2, "", 0, 1);
    // The charges total 2, so 98 is split into 49 and 49, and each gets its charge of 1 back. The
    // instalments still add up to 100. Element 0 of the charges is a placeholder, as in the
    // results.
    const Esito e = Calcola(D(15, 1, 2024), 100, 0, "M2", TipoSpeseScad::Date, 0, {0, 1, 1});
    EXPECT_EQ(e.numErrori, 0);
    ImportiVicini(e.importi, {0, 50, 50});
    ImportiVicini(e.spese, {0, 1, 1});
}

TEST_P(Scadenze, FewerGivenChargesThanInstalmentsIsAnErrorLine) {
    Pagamento("M2", "D", "M", 2, "", 0, 1);
    // Only the charge of the first instalment is given, so the second finds no element to read.
    const Esito e = Calcola(D(15, 1, 2024), 100, 0, "M2", TipoSpeseScad::Date, 0, {0, 1});
    EXPECT_EQ(e.numErrori, 1);
    EXPECT_TRUE(e.errori.startsWith("Errore n°9 : ")) << e.errori.toStdString();
    EXPECT_TRUE(e.errori.endsWith(" in Calcolo scadenze\r\n"));
    // What was computed before the failure stays.
    EXPECT_EQ(e.numRate, 2);
    EXPECT_DOUBLE_EQ(e.importi[1], 50.5); // 49.50 and its charge
}

TEST_P(Scadenze, PaymentCodesAndCustomersThatAreMissing) {
    // Empty code: no instalment, nothing else written.
    Esito e = Calcola(D(15, 1, 2024), 100, 22, "");
    // An empty code clears the lists down to element 0 and sets the count to 0, but leaves the
    // error outputs and the start date as they were.
    EXPECT_EQ(e.numRate, 0);
    EXPECT_EQ(e.date, QList<QDate>{QDate()});
    EXPECT_EQ(e.importi, QList<double>{0.0});
    EXPECT_EQ(e.numErrori, 99);
    EXPECT_EQ(e.decorrenza, D(9, 9, 1999));

    // Unknown code: no error and nothing computed.
    e = Calcola(D(15, 1, 2024), 100, 22, "NONE'X");
    // The apostrophe in the code must not break the statement: the payment is simply not found.
    // Unlike the empty code, this resets the errors and leaves the amounts and the count of
    // instalments untouched.
    EXPECT_EQ(e.numErrori, 0);
    EXPECT_EQ(e.errori, "");
    EXPECT_EQ(e.numRate, 99);
    EXPECT_EQ(e.importi, QList<double>{-1.0});

    // Unknown customer: exactly one error line, the count of instalments untouched.
    Pagamento("M2", "D", "M", 2, "", 0, 1);
    e = Calcola(D(15, 1, 2024), 100, 22, "M2", 0, 0, {}, 0.01, "A", 0, 0, "C9");
    // The message names the customer by its three parts. The payment exists here, so the customer
    // is the one thing missing.
    EXPECT_EQ(e.numErrori, 1);
    EXPECT_EQ(e.errori, "Errore n°0 : Manca il cliente con codice :01-01-C9 in Calcolo scadenze\r\n");
    EXPECT_EQ(e.numRate, 99);
}

// A negative count is handed back as it is and the calculation ends there, with amounts and error
// outputs untouched. A count above twelve is accepted at first and fails only while the columns
// are being read, so numRate is already 13 when the error is recorded.
TEST_P(Scadenze, NegativeOrTooManyInstalments) {
    Pagamento("NEG", "D", "M", -2, "", 0, 1);
    Esito e = Calcola(D(15, 1, 2024), 100, 22, "NEG");
    EXPECT_EQ(e.numRate, -2);
    EXPECT_EQ(e.numErrori, 99);
    EXPECT_EQ(e.importi, QList<double>{-1.0});

    // The table has twelve Periodo/Percentuale columns: a thirteenth instalment fails at the missing column.
    Pagamento("TREDICI", "D", "M", 13, "", 0, 1);
    e = Calcola(D(15, 1, 2024), 100, 22, "TREDICI");
    EXPECT_EQ(e.numErrori, 1);
    EXPECT_TRUE(e.errori.contains("Periodo13")) << e.errori.toStdString();
    EXPECT_EQ(e.numRate, 13);
}

TEST_P(Scadenze, ErrorsOfTheLastComputationOnlyAreReported) {
    Pagamento("M2", "D", "M", 2, "", 0, 1);
    // Run only for the error it leaves in the shared state; its result is not needed. The same
    // payment with the right customer must then report none.
    Calcola(D(15, 1, 2024), 100, 22, "M2", 0, 0, {}, 0.01, "A", 0, 0, "C9");
    const Esito e = Calcola(D(15, 1, 2024), 100, 22, "M2");
    EXPECT_EQ(e.numErrori, 0);
    EXPECT_EQ(e.errori, "");
}

// The calendar fixture is instantiated apart from this one: a derived fixture doesn't run the
// tests of its base.
QUOTIX_SU_ENTRAMBI_I_MOTORI(Scadenze);

TEST(AggErroreScad, ThirtyLinesThenTheDotsOnceAndEveryErrorCounted) {
    // An empty payment code resets the state without reaching the database.
    QList<QDate> date;
    // The lists and counters are there only because the call needs somewhere to write; what the
    // test looks at is the shared state.
    QList<double> importi, spese;
    int n = 0, errori = 0;
    QString testo;
    QDate decorrenza;
    CalcScadenze(QDate(2024, 1, 1), 0, 0, "", "", "", "", 2, date, importi, n, errori, testo, 0, Importo(), spese,
                 Importo(), "A", 0, 0, decorrenza);
    // Two errors past the limit: the first must add the dots, the second must leave the text alone
    // and still be counted.
    for (int i = 1; i <= 32; ++i)
        AggErroreScad(i, QStringLiteral("guasto %1").arg(i));
    const StatoScadenze& s = statoScadenze();
    EXPECT_EQ(s.miNumErrori, 32);
    const QStringList righe = s.msErrori.split("\r\n");
    // Thirty lines, each closed by its line end, and the dots after the last one make 31 pieces.
    // Dots written twice would lengthen the last piece and fail the comparison below.
    ASSERT_EQ(righe.size(), 31);
    EXPECT_EQ(righe[0], "Errore n°1 : guasto 1 in Calcolo scadenze");
    EXPECT_EQ(righe[29], "Errore n°30 : guasto 30 in Calcolo scadenze");
    EXPECT_EQ(righe[30], "..............");
}

TEST(DateOle, ConvertBothWays) {
    // Day 0 is 30 December 1899 and the count follows the real calendar, in which 1900 is not a
    // leap year: day 60 is 28 February. 45292 is 1 January 2024, and 59 days later, 45351, is the
    // leap day.
    struct Caso {
        double ole;
        QDate data;
    } casi[] = {
        {0, QDate(1899, 12, 30)}, {60, QDate(1900, 2, 28)}, {45292, QDate(2024, 1, 1)}, {45351, QDate(2024, 2, 29)}};
    for (const Caso& c : casi) {
        EXPECT_EQ(DataDaOle(c.ole), c.data);
        EXPECT_EQ(OleDaData(c.data), c.ole);
    }
    EXPECT_EQ(DataDaOle(45292.75), QDate(2024, 1, 1)); // the time of day is dropped
    // An invalid date gives 0, the same number as 30 December 1899, so converting it back yields
    // that date and not an invalid one.
    EXPECT_EQ(OleDaData(QDate()), 0.0);
}

} // namespace
