/*
 * Checks an amount type that keeps its value as a 64-bit whole number of ten-thousandths, so
 * 12345600 stands for 1234.56. Most tests are tables: a struct describes one case, a TEST_P body
 * checks it and INSTANTIATE_TEST_SUITE_P lists the cases. Amounts are mostly built from raw
 * ten-thousandths through D and compared the same way, which keeps text and double conversions out
 * of the arithmetic checks. Two rules run through the tables: halves go away from zero, and a
 * result outside the 64-bit range raises Overflow.
 */
#include "Importo.h"

#include "ErroreEsecuzione.h"
#include "ErroriProva.h"
#include "Varianti.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

// Readable failures: texts and amounts printed as themselves.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads stand
// in the global namespace and not in the unnamed one below.
inline void PrintTo(const Importo& i, std::ostream* os) {
    *os << i.testo().toStdString();
}

namespace {

// Takes the raw count as it is, with no scaling or rounding: D(26750) is 2.675.
Importo D(std::int64_t decimillesimi) {
    return Importo::daDecimillesimi(decimillesimi);
}

// As amounts the limits are 922337203685477.5807 and -922337203685477.5808. The negative side
// reaches one step further, so the smallest amount has no opposite.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// ---- Italian text in ----

struct CasoTesto {
    const char* testo;
    std::optional<std::int64_t> atteso; // ten-thousandths; empty = not a number
};

class ImportoDaTesto : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(ImportoDaTesto, ReadsItalianNumbers) {
    // The case texts are UTF-8. This matters for the last one, whose Arabic digits must be refused
    // although Unicode counts them as digits.
    const auto r = Importo::daTesto(QString::fromUtf8(GetParam().testo));
    // The assertion stops the test when only one side has a value, so inside the if below atteso
    // surely holds one and can be dereferenced.
    ASSERT_EQ(r.has_value(), GetParam().atteso.has_value()) << GetParam().testo;
    if (r) {
        EXPECT_EQ(r->decimillesimi(), *GetParam().atteso) << GetParam().testo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ImportoDaTesto,
    ::testing::Values(CasoTesto{"1.234,56", 12345600}, CasoTesto{"1234,56", 12345600}, CasoTesto{"-0,0001", -1},
                      CasoTesto{"+5", 50000}, CasoTesto{"  7,5  ", 75000}, CasoTesto{"0", 0}, CasoTesto{",5", 5000},
                      CasoTesto{"5,", 50000}, CasoTesto{"1.234.567,8", 12345678000},
                      CasoTesto{"1.234", 12340000}, // the point is a thousands point, never a decimal one
                      CasoTesto{"0,00005", 1},      // a half beyond four decimals goes away from zero
                      CasoTesto{"-0,00005", -1}, CasoTesto{"0,000049", 0}, CasoTesto{"2,67499", 26750},
                      CasoTesto{"922.337.203.685.477,5807", Max}, CasoTesto{"-922337203685477,5808", Min},
                      CasoTesto{"922337203685477,5808", std::nullopt}, // one past the largest amount
                      CasoTesto{"", std::nullopt}, CasoTesto{"-", std::nullopt}, CasoTesto{"1,2,3", std::nullopt},
                      CasoTesto{"1.23,4", std::nullopt}, CasoTesto{"12.34", std::nullopt},
                      CasoTesto{"1234.567", std::nullopt}, CasoTesto{"1.2345", std::nullopt},
                      CasoTesto{".123", std::nullopt}, CasoTesto{"1 234", std::nullopt}, CasoTesto{"1e3", std::nullopt},
                      CasoTesto{"--1", std::nullopt}, CasoTesto{"12a", std::nullopt}, CasoTesto{"١٢", std::nullopt}));

// ---- Italian text out ----

struct CasoUscita {
    // In ten-thousandths; decimali is how many decimals to write and migliaia asks for the
    // thousands points.
    std::int64_t valore;
    int decimali;
    bool migliaia;
    const char* atteso;
};

class ImportoInTesto : public ::testing::TestWithParam<CasoUscita> {};

TEST_P(ImportoInTesto, WritesItalianNumbers) {
    const auto& c = GetParam();
    EXPECT_EQ(D(c.valore).testo(c.decimali, c.migliaia), QString::fromUtf8(c.atteso));
}

// Rounding must carry into the whole part and the grouping: 9999999949 is 999999.9949 and gives
// 999.999,99, while 9999999999 is 999999.9999 and gives 1.000.000,00. Min checks that the sign is
// handled without negating the value in 64 bits, where its opposite does not fit.
INSTANTIATE_TEST_SUITE_P(
    Casi, ImportoInTesto,
    ::testing::Values(CasoUscita{12345600, 2, true, "1.234,56"}, CasoUscita{12345600, 4, true, "1.234,5600"},
                      CasoUscita{12345600, 2, false, "1234,56"}, CasoUscita{-1, 4, true, "-0,0001"},
                      CasoUscita{-1, 2, true, "0,00"}, // rounds to zero: no sign
                      CasoUscita{26750, 2, true, "2,68"}, CasoUscita{-26750, 2, true, "-2,68"},
                      CasoUscita{5000, 0, true, "1"}, CasoUscita{-5000, 0, true, "-1"}, CasoUscita{4999, 0, true, "0"},
                      CasoUscita{9999999949, 2, true, "999.999,99"}, CasoUscita{9999999999, 2, true, "1.000.000,00"},
                      CasoUscita{9999999999, 1, true, "1.000.000,0"}, CasoUscita{1000000, 0, true, "100"},
                      CasoUscita{Max, 4, true, "922.337.203.685.477,5807"},
                      CasoUscita{Min, 4, true, "-922.337.203.685.477,5808"},
                      CasoUscita{Min, 0, false, "-922337203685478"}));

TEST(ImportoTesto, EveryWrittenTextReadsBackToTheSameAmount) {
    // Called without arguments, testo() must write all four decimals, or 1 and -1 would read back
    // as 0. Max and Min show that the limits survive both ways.
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{123456789}, Max, Min})
        EXPECT_EQ(Importo::daTesto(D(v).testo())->decimillesimi(), v);
}

// ---- doubles ----

struct CasoDouble {
    double valore;
    // In ten-thousandths, while valore is in whole units.
    std::int64_t atteso;
};

class ImportoDaDouble : public ::testing::TestWithParam<CasoDouble> {};

TEST_P(ImportoDaDouble, TakesTheDecimalValueTheDoubleStandsFor) {
    EXPECT_EQ(Importo::daDouble(GetParam().valore).decimillesimi(), GetParam().atteso) << GetParam().valore;
}

// A double is only close to the decimal it was written as, so the conversion must not cut or round
// the binary value as it stands: 0.1 + 0.2 is slightly above 0.3 and gives 3000. Real fifth
// decimals still count: 1.00005 is a half and gives 10001, 1.00004999 gives 10000. 900000000000000
// becomes 9 * 10^18, just inside the limit of about 9.22 * 10^18.
INSTANTIATE_TEST_SUITE_P(
    Casi, ImportoDaDouble,
    ::testing::Values(CasoDouble{2.675, 26750},       // binary 2.67499999... : the decimal 2.675 is meant
                      CasoDouble{12.2 * 0.9, 109800}, // 10.980000000000002
                      CasoDouble{0.1 + 0.2, 3000}, CasoDouble{1.00005, 10001}, CasoDouble{-1.00005, -10001},
                      CasoDouble{1.00004999, 10000}, CasoDouble{0.00005, 1}, CasoDouble{-0.00005, -1},
                      CasoDouble{0.00004, 0}, CasoDouble{1e-300, 0}, CasoDouble{-0.0, 0}, CasoDouble{1936.27, 19362700},
                      CasoDouble{123456789.1234, 1234567891234}, CasoDouble{-5.5, -55000},
                      CasoDouble{900000000000000.0, 9000000000000000000},
                      // either side of where two ten-thousandths can share a double, whole and with a fifth decimal
                      CasoDouble{8589934591.9999, 85899345919999}, CasoDouble{-8589934591.9999, -85899345919999},
                      CasoDouble{8589934592.0001, 85899345920001}, CasoDouble{858993459.12345, 8589934591235},
                      CasoDouble{-858993459.12345, -8589934591235}, CasoDouble{-0.0001, -1}, CasoDouble{0.29, 2900},
                      CasoDouble{1.005, 10050}));

TEST(ImportoDaDoubleFuoriScala, RaisesOverflow) {
    // 1e15 would need 10^19 ten-thousandths, past the 64-bit limit. NaN is false in every ordered
    // comparison, so a range check has to be written so that it is turned away too.
    for (double v : {1e15, -1e15, 1e300, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(numeroDi([v] { Importo::daDouble(v); }), NumeriErrore::Overflow) << v;
}

TEST(ImportoInDouble, GivesTheNearestDouble) {
    // Compared exactly, with no tolerance: the result must be the same double the compiler makes
    // of the decimal literal.
    EXPECT_EQ(D(26750).inDouble(), 2.675);
    EXPECT_EQ(D(-1).inDouble(), -0.0001);
    EXPECT_EQ(Importo::daDouble(1936.27).inDouble(), 1936.27);
    // past 2^53 ten-thousandths the integer cannot go to a double first: the cents of large totals stay
    EXPECT_EQ(D(81967213114754100).inDouble(), 8196721311475.41);
    // This count lies between 2^56 and 2^57, where doubles are 16 apart: going to a double before
    // dividing could shift it by up to 8 ten-thousandths.
    EXPECT_EQ(D(-99999999999999900).inDouble(), -9999999999999.99);
    EXPECT_EQ(D(Max).inDouble(), 922337203685477.5807);
    EXPECT_EQ(D(Min).inDouble(), -922337203685477.5808);
}

// ---- arithmetic ----

enum class Op { Somma, Differenza, Prodotto, Quoziente };

// All three numbers are ten-thousandths, factors and divisors included: b = 40000 multiplies by 4.
struct CasoConto {
    std::int64_t a;
    Op op;
    std::int64_t b;
    std::int64_t atteso;
};

// Lets one table hold all four operations, with the operator as part of the case.
Importo esegui(Importo a, Op op, Importo b) {
    switch (op) {
    case Op::Somma:
        return a + b;
    case Op::Differenza:
        return a - b;
    case Op::Prodotto:
        return a * b;
    case Op::Quoziente:
        return a / b;
    }
    // No enumerator gets here, since each case returns. Leaving out a default lets the compiler
    // point out an operation added to Op but not to this switch.
    return {};
}

class ImportoConti : public ::testing::TestWithParam<CasoConto> {};

TEST_P(ImportoConti, RoundsEachResultToFourDecimalsHalvesAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_EQ(esegui(D(c.a), c.op, D(c.b)).decimillesimi(), c.atteso);
}

// A product of two raw counts carries the scale twice and must lose it once before rounding: 12345
// * 15000 = 185175000, over 10000 is 18517.5, which gives 18518. A quotient must gain it once:
// 100000 * 10000 / 30000 = 33333.3. So Max times 1 and Max over 1 need more than 64 bits on the
// way, although the result fits.
INSTANTIATE_TEST_SUITE_P(
    Casi, ImportoConti,
    ::testing::Values(CasoConto{12345, Op::Somma, -345, 12000}, CasoConto{1, Op::Differenza, 2, -1},
                      CasoConto{Max, Op::Differenza, 1, Max - 1}, CasoConto{Min, Op::Somma, Max, -1},
                      CasoConto{25000, Op::Prodotto, 40000, 100000}, // 2.5 * 4 = 10
                      CasoConto{1, Op::Prodotto, 5000, 1},           // 0.0001 * 0.5 = 0.00005: a half, away from zero
                      CasoConto{-1, Op::Prodotto, 5000, -1},         // -0.00005 goes to -0.0001
                      CasoConto{1, Op::Prodotto, 4999, 0},           // 0.00004999 goes to 0
                      CasoConto{-1, Op::Prodotto, -5000, 1},
                      CasoConto{1234567, Op::Prodotto, 220000, 27160474}, // 123.4567 * 22 = 2716.0474
                      CasoConto{12345, Op::Prodotto, 15000, 18518},       // 1.2345 * 1.5 = 1.85175
                      CasoConto{100000, Op::Quoziente, 30000, 33333},     // 10 / 3 = 3.33333...
                      CasoConto{200000, Op::Quoziente, 30000, 66667},     // 20 / 3 = 6.66666...
                      CasoConto{1, Op::Quoziente, 20000, 1},              // 0.0001 / 2 = 0.00005: a half
                      CasoConto{-1, Op::Quoziente, 20000, -1}, CasoConto{1, Op::Quoziente, -20000, -1},
                      CasoConto{-100000, Op::Quoziente, -30000, 33333}, CasoConto{Max, Op::Quoziente, 10000, Max},
                      CasoConto{Max, Op::Prodotto, 10000, Max}, CasoConto{Min, Op::Prodotto, 10000, Min}));

struct CasoTraboccamento {
    const char* nome;
    // Kept as a function so that the error is raised inside numeroDi and not while the table of
    // cases is being built.
    std::function<void()> conto;
};

class ImportoTraboccamento : public ::testing::TestWithParam<CasoTraboccamento> {};

TEST_P(ImportoTraboccamento, RaisesOverflowInsteadOfWrapping) {
    EXPECT_EQ(numeroDi(GetParam().conto), NumeriErrore::Overflow) << GetParam().nome;
}

// Some cases pass the limit by a single step: 0 - min and -min need Max + 1. Rounding can pass it
// too: max ends in 477,5807, and without decimals it would become 478, which does not fit. The
// casts to void drop results nobody needs, since only the error counts.
INSTANTIATE_TEST_SUITE_P(
    Casi, ImportoTraboccamento,
    ::testing::Values(CasoTraboccamento{"max + 0,0001", [] { (void)(Importo::massimo() + D(1)); }},
                      CasoTraboccamento{"min - 0,0001", [] { (void)(Importo::minimo() - D(1)); }},
                      CasoTraboccamento{"min + -0,0001", [] { (void)(Importo::minimo() + D(-1)); }},
                      CasoTraboccamento{"0 - min", [] { (void)(D(0) - Importo::minimo()); }},
                      CasoTraboccamento{"-min", [] { (void)(-Importo::minimo()); }},
                      CasoTraboccamento{"max * 2", [] { (void)(Importo::massimo() * Importo::daIntero(2)); }},
                      CasoTraboccamento{"min * -1", [] { (void)(Importo::minimo() * Importo::daIntero(-1)); }},
                      CasoTraboccamento{"max * intero 2", [] { (void)(Importo::massimo() * std::int64_t{2}); }},
                      CasoTraboccamento{"max / 0,5", [] { (void)(Importo::massimo() / D(5000)); }},
                      CasoTraboccamento{"intero troppo grande", [] { (void)Importo::daIntero(1'000'000'000'000'000); }},
                      CasoTraboccamento{"arrotonda max", [] { (void)Importo::massimo().arrotonda(0); }},
                      CasoTraboccamento{"+= max", [] {
                                            Importo a = D(1);
                                            // The compound form must check the range as + does: 1
                                            // + Max is one past the limit.
                                            a += Importo::massimo();
                                        }}));

TEST(ImportoQuoziente, ByZeroRaisesDivisionByZero) {
    // Importo() is zero. A zero divisor has its own error number, apart from Overflow.
    EXPECT_EQ(numeroDi([] { (void)(D(10000) / Importo()); }), NumeriErrore::DivisionePerZero);
}

TEST(ImportoConti, AmountTimesWholeNumberIsExact) {
    // A plain integer factor counts whole units, not ten-thousandths: 12345 * 3 = 37035, with no
    // scale to remove and so nothing to round. It may stand on either side.
    EXPECT_EQ((D(12345) * std::int64_t{3}).decimillesimi(), 37035);
    EXPECT_EQ((std::int64_t{-2} * D(12345)).decimillesimi(), -24690);
}

TEST(ImportoConti, WorkAtCompileTime) {
    // Builds only while division, arrotonda and the comparisons stay constexpr; a wrong value here
    // stops the build instead of failing at run time.
    constexpr Importo a = Importo::daIntero(10) / Importo::daIntero(3);
    static_assert(a.decimillesimi() == 33333);
    static_assert((Importo::daDecimillesimi(26750).arrotonda(2)).decimillesimi() == 26800);
    static_assert(Importo::daIntero(1) > Importo::daDecimillesimi(9999));
}

// ---- rounding to n decimals ----

struct CasoArrotonda {
    std::int64_t valore;
    // May be negative, to round to tens (-1) or thousands (-3). From 4 upwards the amount stays as
    // it is.
    int decimali;
    std::int64_t atteso;
};

class ImportoArrotonda : public ::testing::TestWithParam<CasoArrotonda> {};

TEST_P(ImportoArrotonda, HalvesGoAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_EQ(D(c.valore).arrotonda(c.decimali).decimillesimi(), c.atteso);
}

// With 2 decimals the step is 100 ten-thousandths: 26750 is 267.5 steps and goes to 268, that is
// 26800. With -3 the step is a thousand units: 1250 goes to 1000, 1500 to 2000. Min ends in 5808,
// so its nearest hundred is 5800: the result moves toward zero, to Min + 8, and still fits.
INSTANTIATE_TEST_SUITE_P(Casi, ImportoArrotonda,
                         ::testing::Values(CasoArrotonda{26750, 2, 26800}, CasoArrotonda{-26750, 2, -26800},
                                           CasoArrotonda{26749, 2, 26700}, CasoArrotonda{25000, 0, 30000},
                                           CasoArrotonda{-25000, 0, -30000}, CasoArrotonda{15000, 0, 20000},
                                           CasoArrotonda{12345, 3, 12350}, CasoArrotonda{12345, 4, 12345},
                                           CasoArrotonda{12345, 9, 12345}, CasoArrotonda{-49, 2, 0},
                                           CasoArrotonda{-50, 2, -100}, CasoArrotonda{150000, -1, 200000},
                                           CasoArrotonda{12500000, -3, 10000000}, CasoArrotonda{15000000, -3, 20000000},
                                           CasoArrotonda{Min, 2, Min + 8}));

// ---- comparisons ----

TEST(ImportoConfronti, OrderBySignedValue) {
    EXPECT_LT(D(-1), D(0));
    EXPECT_LT(Importo::minimo(), Importo::massimo());
    EXPECT_EQ(Importo::daIntero(2), D(20000));
    EXPECT_NE(D(1), D(-1));
    EXPECT_GE(D(5), D(5));
    // segno() gives the sign alone, not the value -7.
    EXPECT_EQ(D(-7).segno(), -1);
    // An amount built without arguments is zero.
    EXPECT_TRUE(Importo().eZero());
}

// ---- variants ----

struct CasoVariant {
    const char* nome;
    QVariant valore;
    std::int64_t atteso;
};

class ImportoDaVariant : public ::testing::TestWithParam<CasoVariant> {};

TEST_P(ImportoDaVariant, ReadsNumbersAndItalianTexts) {
    EXPECT_EQ(Importo::daVariant(GetParam().valore).decimillesimi(), GetParam().atteso) << GetParam().nome;
}

// Numbers in a variant are whole units, so 12 gives 120000, while an amount stored by inVariant
// comes back with its raw count unchanged. True counts as -1, not as the 1 of C++. An empty
// variant counts as 0, unlike the Null in the next test.
INSTANTIATE_TEST_SUITE_P(Casi, ImportoDaVariant,
                         ::testing::Values(CasoVariant{"empty", QVariant(), 0},
                                           CasoVariant{"int", QVariant(12), 120000},
                                           CasoVariant{"longlong", QVariant(qlonglong{-3}), -30000},
                                           CasoVariant{"double", QVariant(2.675), 26750},
                                           CasoVariant{"text", QVariant(QStringLiteral("1.234,56")), 12345600},
                                           CasoVariant{"true", QVariant(true), -10000},
                                           CasoVariant{"false", QVariant(false), 0},
                                           CasoVariant{"amount", D(-12345).inVariant(), -12345}));

TEST(ImportoDaVariantErrori, NullTextsAndOutOfRangeRaise) {
    // Null is an error here and not a 0, so a caller that may meet one must deal with it before
    // converting.
    EXPECT_EQ(numeroDi([] { Importo::daVariant(ValoreNull()); }), 94);
    EXPECT_EQ(numeroDi([] { Importo::daVariant(QStringLiteral("abc")); }), NumeriErrore::TipoNonCorrispondente);
    EXPECT_EQ(numeroDi([] { Importo::daVariant(QVariant(QDate(2020, 1, 1))); }), NumeriErrore::TipoNonCorrispondente);
    // 10^15 fits a qlonglong, but not once it is multiplied by 10000.
    EXPECT_EQ(numeroDi([] { Importo::daVariant(QVariant(qlonglong{1'000'000'000'000'000})); }), NumeriErrore::Overflow);
    // Max + 1 exists only as an unsigned number; taken as signed it would turn into Min, so the
    // range must be checked before the conversion.
    EXPECT_EQ(numeroDi([] { Importo::daVariant(QVariant(qulonglong{Max} + 1)); }), NumeriErrore::Overflow);
}

TEST(ImportoInVariant, ConvertsLikeANumber) {
    const QVariant v = Importo::daDecimillesimi(12345600).inVariant();
    // The variant carries the amount itself, so it comes back exact and not by way of a double.
    EXPECT_EQ(v.value<Importo>(), D(12345600));
    // QVariant turns a custom type into a double or a text only through converters registered for
    // it; these checks fail if that registration is lost.
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.56);
    EXPECT_EQ(v.toString(), QStringLiteral("1234.5600")); // C locale, as SQL and Qt's own numbers
    EXPECT_EQ(D(-1).inVariant().toString(), QStringLiteral("-0.0001"));
}

} // namespace
