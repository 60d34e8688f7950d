/*
 * Checks the text CodiceBarre builds from a kind and a data string, with one table of cases run
 * under the ambient locale and again under the Italian one. The cases pin the path of the data:
 * the leading characters count (12 for "13", 7 for "E8"), they are read as a number, rounded,
 * padded with zeros on the left and closed by a check digit. A negative number or another kind
 * gives empty text. A number too large for a double raises an error instead, so it has its own
 * test.
 */
#include "BarCode.h"

#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "ErroriProva.h"
#include "LocaleItaliano.h"

using quote_rows::CodiceBarre;

namespace {

struct CasoCodice {
    const char* nome;
    const char* tipo;
    const char* dati;
    const char* atteso;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of the
// struct's raw bytes.
void PrintTo(const CasoCodice& c, std::ostream* os) {
    *os << c.nome;
}

class CodiceBarreCasi : public ::testing::TestWithParam<CasoCodice> {};

TEST_P(CodiceBarreCasi, CompletesTheDataWithItsCheckDigit) {
    const CasoCodice& c = GetParam();
    EXPECT_EQ(CodiceBarre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.dati)), QString::fromUtf8(c.atteso));
}

// An Italian desktop reads the data's decimal point as any other does.
TEST_P(CodiceBarreCasi, TheSameUnderTheItalianLocale) {
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    const CasoCodice& c = GetParam();
    EXPECT_EQ(CodiceBarre(QString::fromUtf8(c.tipo), QString::fromUtf8(c.dati)), QString::fromUtf8(c.atteso));
}

// For "9638507" the weights run 3, 1, 3 and so on: 3 x (9+3+5+7) + (6+8+0) = 86, and 4 more reach
// 90. The lambda puts each name into a test name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casi, CodiceBarreCasi,
    ::testing::Values(CasoCodice{"Ean13", "13", "400638133393", "4006381333931"},
                      CasoCodice{"Ean8", "E8", "9638507", "96385074"},
                      CasoCodice{"Ean8KindInLowerCase", "e8", "9638507", "96385074"},
                      CasoCodice{"TwelveZeros", "13", "000000000000", "0000000000000"},
                      CasoCodice{"SevenZeros", "E8", "0000000", "00000000"},
                      CasoCodice{"LeadingZerosKept13", "13", "000001234567", "0000012345670"},
                      CasoCodice{"LeadingZerosKept8", "E8", "0123456", "01234565"},
                      CasoCodice{"BlankDroppedAndPaddedLeft", "13", "12345 678901", "0123456789012"},
                      CasoCodice{"TabAndLineFeedDropped", "13", "12345\t67890\n", "0012345678905"},
                      CasoCodice{"LetterEndsTheNumber", "13", "12345A789012", "0000000123457"},
                      CasoCodice{"LetterFirstGivesZeros13", "13", "A23456789012", "0000000000000"},
                      CasoCodice{"LetterFirstGivesZeros8", "E8", "X123456", "00000000"},
                      CasoCodice{"NegativeGivesEmpty", "13", "-12345678901", ""},
                      CasoCodice{"NegativeOneGivesEmpty", "E8", "-000001", ""},
                      CasoCodice{"MinusZerosIsZero", "13", "-00000000000", "0000000000000"},
                      CasoCodice{"CharactersAfterTheDataIgnored13", "13", "4006381333939999", "4006381333931"},
                      CasoCodice{"CharactersAfterTheDataIgnored8", "E8", "96385079", "96385074"},
                      CasoCodice{"DecimalsRoundedDown", "13", "1234567890.4", "0012345678905"},
                      CasoCodice{"DecimalsRoundedUp", "13", "1234567890.6", "0012345678912"},
                      CasoCodice{"ExponentRead", "E8", "1E3    ", "00010009"},
                      CasoCodice{"ExponentWithoutDigitsIgnored", "E8", "1000E", "00010009"},
                      CasoCodice{"EmptyDataGivesZeros", "E8", "", "00000000"},
                      CasoCodice{"OtherKindGivesEmpty", "12", "1234567", ""}),
    [](const ::testing::TestParamInfo<CasoCodice>& i) { return std::string(i.param.nome); });

TEST(CodiceBarre, ANumberBeyondADoubleRaisesOverflow) {
    // Exactly twelve characters, so the whole exponent is read; a double ends near 1.8E308.
    const auto troppoGrande = [] { CodiceBarre(QStringLiteral("13"), QStringLiteral("9E9999999999")); };
    EXPECT_EQ(numeroDi(troppoGrande), NumeriErrore::Overflow);
}

} // namespace
