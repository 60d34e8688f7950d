/*
 * Pins down the arithmetic on amounts: discount cascades written as text, VAT added to or taken
 * out of an amount, and row totals with their inverses. Most groups pair a struct of inputs and
 * expected result with a parameterised test, so a new case is usually one more entry in a table.
 * The VAT functions also depend on a global rounding option, which their tests set through a
 * scoped object before calling them. Failures are checked by error number, and the expected values
 * include the rounding of intermediate steps.
 */
#include "AritmeticaImporti.h"

#include "ErroreEsecuzione.h"
#include "ErroriProva.h"
#include "Globali.h"

#include <gtest/gtest.h>

#include <functional>

using namespace util;

namespace {

// The company's VAT rounding option for one test, put back afterwards.
class OpzioneIva {
public:
    // The old option is saved in the initialiser list, before the body overwrites it; both the
    // object and its order matter for the restore.
    explicit OpzioneIva(const char* opzione) : m_prima(shell::globali().gsArrotIvaEuro) {
        shell::globali().gsArrotIvaEuro = QString::fromLatin1(opzione);
    }
    // Runs at the end of the scope, also when an assertion leaves the test early, so the option
    // cannot leak into the next test.
    ~OpzioneIva() { shell::globali().gsArrotIvaEuro = m_prima; }

private:
    QString m_prima;
};

// ---- cascade texts ----

struct CasoSconto {
    const char* testo;
    // A percentage already in force, to which the text is applied as a further step. When the text
    // is refused it is also the expected result.
    double partenza;
    bool errore;
    double atteso;
};

class ScontoEquivalenteCasi : public ::testing::TestWithParam<CasoSconto> {};

TEST_P(ScontoEquivalenteCasi, GivesTheSinglePercentageOrFlagsTheText) {
    const auto& c = GetParam();
    // Starts as the opposite of the expected flag, so a function that forgets to set it fails both
    // on good and on bad texts.
    bool errore = !c.errore; // must be overwritten
    const double r = ScontoEquivalente(QString::fromUtf8(c.testo), errore, c.partenza, 6);
    EXPECT_EQ(errore, c.errore) << c.testo;
    EXPECT_DOUBLE_EQ(r, c.atteso) << c.testo;
}

// Each term acts on what the previous ones left: "10+5" is 1 - 0.90 * 0.95 = 14.5 %, and a minus
// is a surcharge, so "10-2" is 1 - 0.90 * 1.02 = 8.2 %. Starting from 20, "10" gives 1 - 0.80 *
// 0.90 = 28 %. A sign left alone at either end is ignored, two signs in a row are an error, and
// only the comma is a decimal separator.
INSTANTIATE_TEST_SUITE_P(Casi, ScontoEquivalenteCasi,
                         ::testing::Values(CasoSconto{"10+5", 0, false, 14.5}, CasoSconto{"10-2", 0, false, 8.2},
                                           CasoSconto{"50+50", 0, false, 75}, CasoSconto{"-10", 0, false, -10},
                                           CasoSconto{"2+1", 0, false, 2.98}, CasoSconto{"10 + 5", 0, false, 14.5},
                                           CasoSconto{"10+", 0, false, 10}, CasoSconto{"+10", 0, false, 10},
                                           CasoSconto{"12,5", 0, false, 12.5}, CasoSconto{"10,", 0, false, 10},
                                           CasoSconto{"100", 0, false, 100}, CasoSconto{"100+10", 0, false, 100},
                                           CasoSconto{"10", 20, false, 28}, CasoSconto{"", 7, false, 7},
                                           CasoSconto{"   ", 7, false, 7},
                                           CasoSconto{"33,3333333", 0, false, 33.333333}, // rounded to 6 decimals
                                           // invalid texts: the starting percentage comes back
                                           CasoSconto{"10+-5", 3, true, 3}, CasoSconto{"10 - - 5", 3, true, 3},
                                           CasoSconto{"10++5", 3, true, 3}, CasoSconto{"10.5", 3, true, 3},
                                           CasoSconto{"10%", 3, true, 3}, CasoSconto{"10*5", 3, true, 3},
                                           CasoSconto{"1,2,3", 3, true, 3}));

TEST(ScontoEquivalente, WithoutRoundingKeepsEveryDigit) {
    EXPECT_NEAR(ScontoEquivalente(QStringLiteral("33,3333333"), 0, SenzaArrotondamento), 33.3333333, 1e-12);
}

TEST(ScontoCompostoValido, AcceptsBlanksAndRefusesOtherCharacters) {
    EXPECT_TRUE(ScontoCompostoValido(QStringLiteral("10 + 5")));
    EXPECT_TRUE(ScontoCompostoValido(QString()));
    // Blanks do not separate signs: with the space ignored this is "10+-5", two signs in a row.
    EXPECT_FALSE(ScontoCompostoValido(QStringLiteral("10+ -5")));
    EXPECT_FALSE(ScontoCompostoValido(QStringLiteral("10a")));
}

struct CasoUnione {
    // Holds numbers and texts side by side, as the joined terms may be either.
    QVariantList elementi;
    const char* atteso;
};

class UnisciScontiCasi : public ::testing::TestWithParam<CasoUnione> {};

TEST_P(UnisciScontiCasi, JoinsTheTermsIntoOneCascade) {
    EXPECT_EQ(UnisciSconti(GetParam().elementi), QString::fromUtf8(GetParam().atteso));
}

// Null, empty and zero terms are left out, and a negative one brings its own sign, so 10, 5 and -2
// become "10+5-2". Texts are trimmed and then compared with "0" as text, which is why " 0 "
// disappears but "00" stays. Numbers are written with a decimal comma, the form the cascade reader
// accepts.
INSTANTIATE_TEST_SUITE_P(Casi, UnisciScontiCasi,
                         ::testing::Values(CasoUnione{{10, QString(), 0, 5, -2}, "10+5-2"},
                                           CasoUnione{{QStringLiteral("10+5"), QStringLiteral(" +3 ")}, "10+5+3"},
                                           CasoUnione{{QString(), 0, QStringLiteral("0")}, ""},
                                           CasoUnione{{QStringLiteral(" 0 "), 7}, "7"},
                                           CasoUnione{{QStringLiteral("00"), 7}, "00+7"},
                                           CasoUnione{{12.5, -2.5}, "12,5-2,5"}, CasoUnione{{}, ""}));

// ---- VAT ----

struct CasoIva {
    const char* opzione;
    double importo;
    double aliquota;
    int decimali;
    double atteso;
};

class CalcolaIvaCasi : public ::testing::TestWithParam<CasoIva> {};

TEST_P(CalcolaIvaCasi, RoundsByTheCompanyOption) {
    const auto& c = GetParam();
    // Needs a name: an unnamed temporary would be destroyed at the end of the statement and the
    // option restored before the calculation.
    OpzioneIva opzione(c.opzione);
    EXPECT_DOUBLE_EQ(CalcolaIva(c.importo, c.aliquota, c.decimali), c.atteso);
}

// With "A" the VAT goes to the nearest cent, halves away from zero: 0.004 gives 0 and -0.005 gives
// -0.01. With "S", in either letter case, any excess goes away from zero, so 0.004 gives 0.01.
// With no decimals both options behave that way: 20 % of 1001 is 200.2 and becomes 201.
INSTANTIATE_TEST_SUITE_P(Casi, CalcolaIvaCasi,
                         ::testing::Values(CasoIva{"A", 10, 22, 2, 2.2}, CasoIva{"A", 0.04, 10, 2, 0},
                                           CasoIva{"S", 0.04, 10, 2, 0.01}, CasoIva{"s", 0.04, 10, 2, 0.01},
                                           CasoIva{"S", -0.04, 10, 2, -0.01}, CasoIva{"A", -0.05, 10, 2, -0.01},
                                           CasoIva{"A", 1001, 20, 0, 201}, CasoIva{"S", 1001, 20, 0, 201},
                                           CasoIva{"A", -1001, 20, 0, -201}, CasoIva{"A", 0.05, 10, 2, 0.01},
                                           CasoIva{"A", 12.2 * 0.9, 22, 2, 2.42})); // 2.4156

struct CasoScorporo {
    const char* opzione;
    double lordo;
    double aliquota;
    int decimali;
    double atteso;
};

class ScorporaIvaCasi : public ::testing::TestWithParam<CasoScorporo> {};

// The limit holds after rounding: the taxable part plus its own rounded VAT must stay within the
// gross amount, even at the cost of a cent.
TEST_P(ScorporaIvaCasi, GivesATaxablePartThatNeverExceedsTheAmountWithItsVat) {
    const auto& c = GetParam();
    OpzioneIva opzione(c.opzione);
    EXPECT_DOUBLE_EQ(ScorporaIva(c.lordo, c.aliquota, c.decimali), c.atteso);
}

// 100 / 1.22 is 81.967. Under "A" 81.97 fits, since its VAT is 18.03. Under "S" that VAT would be
// 18.04 and the sum 100.01, so 81.96 is expected, whose VAT is also 18.04.
INSTANTIATE_TEST_SUITE_P(Casi, ScorporaIvaCasi,
                         ::testing::Values(CasoScorporo{"A", 100, 22, 2, 81.97},
                                           CasoScorporo{"A", 10.12, 22, 2, 8.29}, // 8.30 + 1.83 would exceed
                                           CasoScorporo{"A", 1000, 20, 0, 833},   // Lire: truncated
                                           CasoScorporo{"S", 100, 22, 2, 81.96},  // option "S": truncated
                                           CasoScorporo{"A", 122, 22, 2, 100}, CasoScorporo{"A", 55.5, 0, 2, 55.5},
                                           CasoScorporo{"A", 0, 22, 2, 0}));

TEST(AggiungiIva, AddsTheVatOfTheRoundedAmount) {
    OpzioneIva opzione("A");
    EXPECT_DOUBLE_EQ(AggiungiIva(81.967, 22, 2), 100.00); // 81.97 + 18.03
    EXPECT_DOUBLE_EQ(AggiungiIva(1001, 20, 0), 1202);
    EXPECT_DOUBLE_EQ(AggiungiIva(10.004, 0, 2), 10.004); // rate 0: unchanged, not rounded
    // Text amounts follow the Italian form, with a point for thousands and a comma for decimals,
    // so this is one thousand and not one.
    EXPECT_DOUBLE_EQ(AggiungiIva(QStringLiteral("1.000,00"), 22, 2), 1220);
}

TEST(ScorporaIva, RoundTripsWithAggiungiIva) {
    OpzioneIva opzione("A");
    for (double netto : {0.01, 8.29, 81.97, 123.45, 9999.99}) {
        const double lordo = AggiungiIva(netto, 22, 2);
        const double imponibile = ScorporaIva(lordo, 22, 2);
        // The small margin only absorbs binary noise in the sum; the check after it accepts a
        // difference of one cent from the starting net amount.
        EXPECT_LE(imponibile + CalcolaIva(imponibile, 22, 2), lordo + 1e-9) << netto;
        EXPECT_NEAR(imponibile, netto, 0.011) << netto;
    }
}

// The divisor is 1 + rate / 100, which is zero at -100.
TEST(ScorporaIva, RateMinus100RaisesDivisionByZero) {
    EXPECT_EQ(numeroDi([] { ScorporaIva(100, -100, 2); }), NumeriErrore::DivisionePerZero);
}

// ---- discounts and row totals ----

TEST(ApplicaTogliSconto, RoundToTheDecimalsOrOnlyRemoveNoise) {
    EXPECT_DOUBLE_EQ(ApplicaSconto(100, 14.5, 2, true), 85.5);
    EXPECT_DOUBLE_EQ(ApplicaSconto(10.555, 10, 2, true), 9.5); // 9.4995
    EXPECT_DOUBLE_EQ(ApplicaSconto(10.555, 10, 2, false), 9.4995);
    EXPECT_DOUBLE_EQ(TogliSconto(85.5, 10, 2, false), 95);
    EXPECT_DOUBLE_EQ(TogliSconto(85.5, 10, 2, true), 95);
    // A 100 % discount cannot be undone, as the divisor would be zero: the amount comes back as it
    // is, rounded only when the flag asks for it. Above 100 the formula still applies, so 10 at
    // 110 % gives 10 / -0.1 = -100.
    EXPECT_DOUBLE_EQ(TogliSconto(33.333, 100, 2, true), 33.33);
    EXPECT_DOUBLE_EQ(TogliSconto(33.333, 100, 2, false), 33.333);
    EXPECT_DOUBLE_EQ(TogliSconto(10, 110, 2, true), -100);
    // The same calculation with the last two arguments in the opposite order: flag first, then
    // decimals.
    EXPECT_DOUBLE_EQ(ScontoImporto(100, 14.5, true, 2), ApplicaSconto(100, 14.5, 2, true));
    EXPECT_DOUBLE_EQ(LordoImporto(85.5, 10, true, 2), TogliSconto(85.5, 10, 2, true));
}

struct CasoRiga {
    double prezzo;
    double quantita;
    double sconto;
    bool arrotonda;
    int decimali;
    double totale;
};

class RigaAndataRitorno : public ::testing::TestWithParam<CasoRiga> {};

// With price 10, quantity 3 and 10 %, the net price is 9 and the total 27; 27 / 9 returns the
// quantity and 27 / 3 / 0.90 the price. The quantity is asked for with 3 decimals whatever the
// currency uses, or 1.5 pieces could be lost.
TEST_P(RigaAndataRitorno, TotalQuantityAndPriceGiveEachOtherBack) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(ImportoNettoRiga(c.prezzo, c.quantita, c.sconto, c.arrotonda, c.decimali), c.totale);
    EXPECT_DOUBLE_EQ(QtaDaImportoNetto(c.prezzo, c.totale, c.sconto, c.arrotonda, 3), c.quantita);
    EXPECT_DOUBLE_EQ(PrezzoDaImportoNetto(c.totale, c.quantita, c.sconto, c.arrotonda, c.decimali), c.prezzo);
}

INSTANTIATE_TEST_SUITE_P(Casi, RigaAndataRitorno,
                         ::testing::Values(CasoRiga{10, 3, 10, true, 2, 27}, CasoRiga{10, 3, 10, false, 2, 27},
                                           CasoRiga{12.5, 4, 0, true, 2, 50}, CasoRiga{1000, 2, 20, true, 0, 1600},
                                           CasoRiga{20, 1.5, 15, true, 2, 25.5}));

TEST(ImportoNettoRiga, TheProductItselfIsNotRounded) {
    // Net unit price 1.11 (1.111 at 0 %, rounded), times 3.333: 3.69963.
    EXPECT_DOUBLE_EQ(ImportoNettoRiga(1.111, 3.333, 0, true, 2), 1.11 * 3.333);
}

TEST(RigaErrori, ZeroDivisorsAndNonNumbersRaise) {
    // A 100 % discount makes the net unit price zero, and here that raises an error, unlike
    // TogliSconto, which returns the amount.
    EXPECT_EQ(numeroDi([] { QtaDaImportoNetto(10, 27, 100, true, 2); }), NumeriErrore::DivisionePerZero);
    EXPECT_EQ(numeroDi([] { PrezzoDaImportoNetto(27, 0, 10, true, 2); }), NumeriErrore::DivisionePerZero);
    EXPECT_EQ(numeroDi([] { ImportoNettoRiga(QStringLiteral("dieci"), 3, 0, true, 2); }),
              NumeriErrore::TipoNonCorrispondente);
    EXPECT_EQ(numeroDi([] { CalcolaIva(QStringLiteral("x"), 22, 2); }), NumeriErrore::TipoNonCorrispondente);
}

// The first argument has no effect on the result, even when it is not a number; the second becomes
// a qint16 inside the variant, and the type is checked as well as the value.
TEST(InteroInVariant, GivesASixteenBitInteger) {
    const QVariant v = InteroInVariant(QStringLiteral("ignored"), -2);
    EXPECT_EQ(v.metaType(), QMetaType::fromType<qint16>());
    EXPECT_EQ(v.toInt(), -2);
}

} // namespace
