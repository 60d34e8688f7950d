/*
 * Checks how ggUtil() and the static helpers of UtilGenerali round, read and write numbers, with
 * Italian text as the user-facing form: comma for decimals, dot for thousands. The larger topics
 * are tables of rows, where one TEST_P body runs once per row and a new case is just a new row.
 * Reading and writing are tested against each other: a text made from a number is read back, and
 * masks are compared with the value Arrotonda gives. A rounding error can therefore show up in the
 * mask tests as well. The last test covers the two-way conversion of error numbers.
 */
#include "UtilFinestre.h"
#include "UtilGenerali.h"

#include "ErroreEsecuzione.h"
#include "LocaleItaliano.h"
#include "Varianti.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

// The step is passo times ten to the power of esponente. With passo 5 and esponente 1 the value
// goes to multiples of 50, so 1234 (24.68 steps) becomes 25 steps, 1250.
struct CasoArrotonda {
    double valore;
    const char* modo;
    double passo;
    int esponente;
    double atteso;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing row would be shown as raw bytes.
void PrintTo(const CasoArrotonda& c, std::ostream* os) {
    *os << c.valore << " " << c.modo << " " << c.passo << "e" << c.esponente;
}

class Arrotondamento : public ::testing::TestWithParam<CasoArrotonda> {};

TEST_P(Arrotondamento, RoundsTheDecimalValueToMultiplesOfTheStep) {
    const CasoArrotonda& c = GetParam();
    // The comparison is exact, without tolerance: the result must be the very double that the
    // literal in the table stands for. A result off by its last bit, as multiplying back by 0.01
    // can give, fails here.
    EXPECT_EQ(ggUtil().Arrotonda(c.valore, QString::fromLatin1(c.modo), c.passo, c.esponente), c.atteso);
}

// Many rows are picked for what binary doubles do to decimals: 2.675 is stored slightly below its
// written value, so rounding the stored bits would give 2.67 instead of 2.68, and 0.1 + 0.2 lies
// slightly above 0.3. Two rows traced: 101 with "S" and step 50 is 2.02 steps, taken up to 3, so
// 150; -7.9 with "T" and step 5 is -1.58 steps, cut to -1, so -5. A negative step works by its
// size: -0.05 rounds 1.03 to 1.05.
INSTANTIATE_TEST_SUITE_P(Modi, Arrotondamento,
                         ::testing::Values(
                             // nearest: a half goes away from zero, on the decimal the double stands for
                             CasoArrotonda{2.675, "A", 1, -2, 2.68}, CasoArrotonda{-2.675, "A", 1, -2, -2.68},
                             CasoArrotonda{12.2 * 0.9, "A", 1, -2, 10.98}, CasoArrotonda{1.005, "A", 1, -2, 1.01},
                             CasoArrotonda{0.5, "A", 1, 0, 1}, CasoArrotonda{-0.5, "A", 1, 0, -1},
                             CasoArrotonda{2.5, "A", 1, 0, 3}, CasoArrotonda{1.2345, "A", 1, -3, 1.235},
                             CasoArrotonda{2.4999, "A", 1, 0, 2}, CasoArrotonda{0.1 + 0.2, "a", 1, -1, 0.3},
                             // steps other than 1, with and without exponents
                             CasoArrotonda{1.024, "A", 0.05, 0, 1.0}, CasoArrotonda{1.025, "A", 0.05, 0, 1.05},
                             CasoArrotonda{1.075, "A", 5, -2, 1.1}, CasoArrotonda{1234, "A", 5, 1, 1250},
                             CasoArrotonda{1224.9, "A", 5, 1, 1200}, CasoArrotonda{1234.5, "A", 1, 3, 1000},
                             CasoArrotonda{7, "A", 5, 0, 5}, CasoArrotonda{7.5, "A", 5, 0, 10},
                             CasoArrotonda{1.03, "A", -0.05, 0, 1.05},
                             // up and down are towards +infinity and -infinity, truncation towards zero
                             CasoArrotonda{1.001, "S", 1, -2, 1.01}, CasoArrotonda{-1.009, "S", 1, -2, -1.0},
                             CasoArrotonda{1.00, "S", 1, -2, 1.0}, CasoArrotonda{12.2 * 0.9, "S", 1, -2, 10.98},
                             CasoArrotonda{0.51, "S", 0.5, 0, 1.0}, CasoArrotonda{101, "S", 5, 1, 150},
                             CasoArrotonda{1.009, "I", 1, -2, 1.0}, CasoArrotonda{-1.001, "I", 1, -2, -1.01},
                             CasoArrotonda{1.009, "T", 1, -2, 1.0}, CasoArrotonda{-1.009, "T", 1, -2, -1.0},
                             CasoArrotonda{-7.9, "T", 5, 0, -5},
                             // a tiny value against a coarse step
                             CasoArrotonda{1e-30, "S", 1, 0, 1}, CasoArrotonda{-1e-30, "I", 1, 0, -1},
                             CasoArrotonda{1e-30, "A", 1, 0, 0},
                             // no rounding: a step of 0 and modes that are not rounding modes
                             CasoArrotonda{2.675, "A", 0, -2, 2.675}, CasoArrotonda{2.675, "5", 1, -2, 2.675},
                             CasoArrotonda{2.675, "N", 1, -2, 2.675}, CasoArrotonda{2.675, "", 1, -2, 2.675},
                             CasoArrotonda{0, "S", 1, -2, 0}));

TEST(Arrotonda, LargeValuesAndStepsBelowTheDoublesPrecisionAreLeftAlone) {
    // 1e300 is about 1e302 steps of 0.01, far beyond a 64-bit integer, so counting the steps in an
    // integer type would break this case.
    EXPECT_EQ(ggUtil().Arrotonda(1e300, "A", 1, -2), 1e300);
    // Fifteen significant digits are about as many as a double holds reliably, and the half in the
    // last of them must still go up.
    EXPECT_EQ(ggUtil().Arrotonda(123456789012.345, "A", 1, -2), 123456789012.35);
    EXPECT_EQ(ggUtil().Arrotonda(-123456789012.345, "T", 1, -1), -123456789012.3);
}

// Plain floating-point division would give plus or minus infinity for the last two cases. Callers
// get 0 instead, whatever the sign of the dividend.
TEST(Dividi, DivisorZeroGivesZero) {
    EXPECT_EQ(ggUtil().Dividi(10, 4), 2.5);
    EXPECT_EQ(ggUtil().Dividi(10, 0), 0.0);
    EXPECT_EQ(ggUtil().Dividi(-10, 0), 0.0);
}

// The number as a user types it, and read back as the same number.
TEST(TestoNumero, DecimalCommaNoThousandsNoExponentAndReadBack) {
    // The row 0.1 + 0.2 gives "0,3", so the text carries fewer digits than the double holds. That
    // is why the read-back below allows the few last-bit steps of EXPECT_DOUBLE_EQ and does not
    // ask for equality.
    const std::pair<double, const char*> casi[] = {
        {1.5, "1,5"},
        {2.125, "2,125"},
        {-1234.5, "-1234,5"},
        {1.23456, "1,23456"},
        {1000, "1000"},
        {0, "0"},
        {0.1 + 0.2, "0,3"},
        {1e-7, "0,0000001"},
        {1.5e-10, "0,00000000015"},
        {1e20, "100000000000000000000"},
        {123456789012.345, "123456789012,345"},
    };
    for (const auto& [valore, atteso] : casi) {
        const QString testo = UtilGenerali::TestoNumero(valore);
        EXPECT_EQ(testo, QString::fromLatin1(atteso)) << valore;
        // LeggiNumero returns an optional, empty when the text is refused. The stand-by value -1
        // is not in the table, so a refused text cannot pass by chance.
        EXPECT_DOUBLE_EQ(UtilGenerali::LeggiNumero(testo).value_or(-1), valore) << testo.toStdString();
        // Declared after the first read, so that the same text is read again while this object is
        // alive. It is made anew in each pass of the loop.
        LocaleItaliano italiano;
        EXPECT_DOUBLE_EQ(UtilGenerali::LeggiNumero(testo).value_or(-1), valore) << testo.toStdString() << " (it_IT)";
    }
    // NaN and infinity have no decimal digits to write. Both come out as "0", which can be read
    // back as a number.
    EXPECT_EQ(UtilGenerali::TestoNumero(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));
    EXPECT_EQ(UtilGenerali::TestoNumero(std::numeric_limits<double>::infinity()), QStringLiteral("0"));
}

struct CasoNumero {
    const char* testo;
    double atteso;
};

class NumeriItaliani : public ::testing::TestWithParam<CasoNumero> {};

// Takes the same text through both overloads, the variant and the text box, so the two cannot
// drift apart. Qt demands a QApplication before a widget is built, so the test program has to
// create one first.
void LeggeIlTesto(const CasoNumero& c) {
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant(QString::fromUtf8(c.testo))), c.atteso);
    QLineEdit box;
    box.setText(QString::fromUtf8(c.testo));
    EXPECT_EQ(ggUtil().ValoreDouble(&box), c.atteso);
}

TEST_P(NumeriItaliani, ReadFromTextsAndTextBoxes) {
    LeggeIlTesto(GetParam());
}

// The same figures on an Italian desktop, whose C library reads "," for decimals: nothing depends on it.
TEST_P(NumeriItaliani, ReadTheSameUnderTheItalianLocale) {
    // Must be declared before the macro that takes it, and it stays alive until the reads below
    // are done.
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    LeggeIlTesto(GetParam());
}

// Dots are dropped as thousands separators wherever they stand, so "1.5" is 15 and not one and a
// half. A blank after the sign is accepted, and so is a comma with digits on one side only.
// Reading is all or nothing: "12abc" gives 0 rather than 12, and a second comma, an exponent or a
// digit outside ASCII gives 0 too.
INSTANTIATE_TEST_SUITE_P(Testi, NumeriItaliani,
                         ::testing::Values(CasoNumero{"1.234,56", 1234.56}, CasoNumero{"1234,56", 1234.56},
                                           CasoNumero{"-1.234,5", -1234.5}, CasoNumero{"+3", 3},
                                           CasoNumero{"- 3,5", -3.5}, CasoNumero{"  12  ", 12}, CasoNumero{",5", 0.5},
                                           CasoNumero{"7,", 7}, CasoNumero{"1.5", 15}, CasoNumero{"", 0},
                                           CasoNumero{"   ", 0}, CasoNumero{"abc", 0}, CasoNumero{"12abc", 0},
                                           CasoNumero{"1,2,3", 0}, CasoNumero{"-", 0}, CasoNumero{"1e5", 0},
                                           CasoNumero{"٣", 0}));

TEST(ValoreDouble, VariantsOtherThanTexts) {
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant()), 0.0);
    EXPECT_EQ(ggUtil().ValoreDouble(ValoreNull()), 0.0);
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant(2.5)), 2.5);
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant(7)), 7.0);
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant(true)), -1.0);
    // The cast selects the widget overload. A null box reads as 0.
    EXPECT_EQ(ggUtil().ValoreDouble(static_cast<const QWidget*>(nullptr)), 0.0);
}

// Halves go away from zero, so 2,5 gives 3 and not the even neighbour 2. The dot in "32.767" is a
// thousands separator, which puts that text on the upper 16-bit limit, one below the text that
// must overflow.
TEST(ValoriInteri, RoundHalvesAwayAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(ggUtil().ValoreInteger(QVariant("2,5")), 3);
    EXPECT_EQ(ggUtil().ValoreInteger(QVariant("-2,5")), -3);
    EXPECT_EQ(ggUtil().ValoreInteger(QVariant("")), 0);
    EXPECT_EQ(ggUtil().ValoreInteger(QVariant("32.767")), 32767);
    EXPECT_EQ(ggUtil().ValoreLong(QVariant("2.147.483.647")), 2147483647);
    // EXPECT_THROW would check only the type of the exception. The error number matters too, so it
    // is caught by hand, and FAIL() reports a call that returns normally.
    try {
        ggUtil().ValoreInteger(QVariant("32768"));
        FAIL() << "no overflow";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::Overflow);
    }
    // The limit is that of 32 bits, even on platforms where a C++ long has 64: 3,000,000,000 is
    // above 2,147,483,647.
    EXPECT_THROW(ggUtil().ValoreLong(QVariant("3.000.000.000")), ErroreEsecuzione);
}

// schema is the mask of the whole part, and cifra is the sign repeated for each decimal place: "0"
// keeps trailing zeros, "^" leaves them out. With three decimals 1.5 is "1,500" in the first case
// and "1,5" in the second.
struct CasoMaschera {
    double valore;
    int decimali;
    const char* schema;
    const char* cifra;
    const char* atteso;
};

class Maschere : public ::testing::TestWithParam<CasoMaschera> {};

TEST_P(Maschere, WriteTheRoundedValueThatReadsBack) {
    const CasoMaschera& c = GetParam();
    // With false as the fourth argument the call returns the formatted number; with true it
    // returns the mask itself.
    const QString testo = ggUtil().MascheraNumero(c.valore, c.decimali, QString(), false, QString::fromLatin1(c.schema),
                                                  0, QString(), QString::fromLatin1(c.cifra));
    EXPECT_EQ(testo, QString::fromUtf8(c.atteso));
    // decimali 2 becomes the step 1e-2, so the text must carry the value Arrotonda finds. Rows
    // that expect an empty text pass as well, because a blank text reads as 0.
    EXPECT_EQ(ggUtil().ValoreDouble(QVariant(testo)), ggUtil().Arrotonda(c.valore, "A", 1, -c.decimali));
}

// Rounding comes before grouping and before the sign: 999.999 carries over into a new group as
// "1.000,00", and -0.004 becomes "0,00" without a minus. Under "#,###" with "^" a value that
// rounds to zero is written as nothing, while 0.5 keeps its leading zero.
INSTANTIATE_TEST_SUITE_P(
    Schemi, Maschere,
    ::testing::Values(CasoMaschera{1234567.891, 2, "#,##0", "0", "1.234.567,89"},
                      CasoMaschera{2.675, 2, "#,##0", "0", "2,68"}, CasoMaschera{-2.675, 2, "#,##0", "0", "-2,68"},
                      CasoMaschera{12.2 * 0.9, 2, "#,##0", "0", "10,98"}, CasoMaschera{1.5, 3, "#,##0", "0", "1,500"},
                      CasoMaschera{1.5, 3, "#,###", "^", "1,5"}, CasoMaschera{2, 3, "#,###", "^", "2"},
                      CasoMaschera{0.5, 2, "#,###", "^", "0,5"}, CasoMaschera{0, 2, "#,###", "^", ""},
                      CasoMaschera{0.001, 2, "#,###", "^", ""}, CasoMaschera{0, 2, "#,##0", "0", "0,00"},
                      CasoMaschera{0, 0, "#,##0", "0", "0"}, CasoMaschera{1234.5, 2, "#,##^", "0", "1.234,50"},
                      CasoMaschera{-0.004, 2, "#,##0", "0", "0,00"}, CasoMaschera{1234.5, 0, "#,##0", "0", "1.235"},
                      CasoMaschera{1234.5, 1, "0", "0", "1234,5"}, CasoMaschera{999.999, 2, "#,##0", "0", "1.000,00"}));

TEST(MascheraNumero, BlankValuesPrefixAndMaskTexts) {
    // A null value is formatted as zero, and a text is first read by the Italian rules, so its dot
    // is not a decimal point.
    EXPECT_EQ(ggUtil().MascheraNumero(ValoreNull(), 2), QStringLiteral("0,00"));
    EXPECT_EQ(ggUtil().MascheraNumero(QVariant("1.234,5"), 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(ggUtil().MascheraNumero(3, 1, QString(), false, "#,##0", 0, QStringLiteral("€ "), "0"),
              QStringLiteral("€ 3,0"));
    // Here the mask is wanted, not the number. One "^" per decimal follows a point, and with no
    // decimals the point is left out too.
    EXPECT_EQ(ggUtil().MascheraNumero(0, 3, "0", true, "#,##0", 0, QString(), "^"), QStringLiteral("#,##0.^^^"));
    EXPECT_EQ(ggUtil().MascheraNumero(0, 0, "0", true, "#,###", 0, QString(), "^"), QStringLiteral("#,###"));
}

TEST(FormattaValore, MasksMadeByMascheraNumeroAccountsAndDates) {
    // The mask made here is "#,##0.^^". Masks use a point for decimals and a comma for groups, but
    // the text they produce is Italian: 1234,567 becomes "1.234,57".
    const QString maschera = ggUtil().MascheraNumero(0, 2, "0", true, "#,##0", 0, QString(), "^");
    EXPECT_EQ(ggUtil().FormattaValore(1234.5, maschera), QStringLiteral("1.234,5"));
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("1234,567"), maschera), QStringLiteral("1.234,57"));
    EXPECT_EQ(ggUtil().FormattaValore(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(ggUtil().FormattaValore(0, QStringLiteral("#")), QString());
    // A text that is no number passes through unchanged instead of turning into 0.
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("abc"), maschera), QStringLiteral("abc"));
    EXPECT_EQ(ggUtil().FormattaValore(QVariant(""), maschera), QString());
    // Accounts are split as two digits, two digits and the rest. Dashes already present are not
    // doubled, a short account is split as far as it goes, and the case of the mask name does not
    // matter.
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("0102000123"), QStringLiteral("conto")), QStringLiteral("01-02-000123"));
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("01-02-000123"), QStringLiteral("Conto")),
              QStringLiteral("01-02-000123"));
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("0102"), QStringLiteral("Conto")), QStringLiteral("01-02"));
    EXPECT_EQ(ggUtil().FormattaValore(QDate(2024, 3, 1), QStringLiteral("dd/mm/yyyy")), QStringLiteral("01/03/2024"));
    EXPECT_EQ(ggUtil().FormattaValore(QVariant("1/3/24"), QStringLiteral("dd/mm/yyyy")), QStringLiteral("01/03/2024"));
    QLineEdit box;
    box.setText(QStringLiteral("01-02-000123"));
    // The opposite direction: the account typed with dashes comes back as bare digits.
    EXPECT_EQ(ggUtil().FormattaControllo(&box, QStringLiteral("Conto")), QStringLiteral("0102000123"));
    EXPECT_EQ(ggUtil().FormattaValore(&box, QStringLiteral("conto")), QStringLiteral("01-02-000123"));
}

// A component code n sits at BaseErroriComponenti + n and has the suite number -(n + 100), so 91
// becomes -191. The same function goes both ways, which works because component codes start at
// -101: -1 and -100 stay as they are, like the ordinary positive numbers.
TEST(NumeroErroreSuite, OneTableBothWays) {
    const struct {
        long esecuzione;
        long suite;
    } casi[] = {{0, 0},
                {6, 6},
                {91, 91},
                {3022, 3022},
                {3146, 3146},
                {3197, 3197},
                {BaseErroriComponenti + 91, -191},
                {BaseErroriComponenti + 1, -101},
                {BaseErroriComponenti + 65535, -65635},
                {-1, -1},
                {-100, -100}};
    for (const auto& c : casi) {
        EXPECT_EQ(ggUtil().NumeroErroreSuite(c.esecuzione), c.suite) << c.esecuzione;
        EXPECT_EQ(ggUtil().NumeroErroreSuite(c.suite), c.esecuzione) << c.suite;
    }
    // The window opener recovers the component's own code from a negative suite number.
    EXPECT_EQ(-(ggUtil().NumeroErroreSuite(ggFinestre().MostraFinestra(nullptr)) + 100), 91);
}

} // namespace
