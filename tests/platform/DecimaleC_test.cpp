#include "DecimaleC.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "LocaleItaliano.h"

namespace {

struct CasoDecimale {
    const char* testo;
    double atteso;
};

void PrintTo(const CasoDecimale& c, std::ostream* os) {
    *os << '"' << c.testo << '"';
}

class DecimaleC : public ::testing::TestWithParam<CasoDecimale> {};

// The same double under the C locale and under the Italian one, whose strtod stops at the point.
TEST_P(DecimaleC, ReadsThePointTheSameUnderAnyLocale) {
    const CasoDecimale& c = GetParam();
    EXPECT_EQ(DoubleDaTestoC(c.testo), c.atteso);
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    EXPECT_EQ(DoubleDaTestoC(c.testo), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Testi, DecimaleC,
    ::testing::Values(CasoDecimale{"289.55", 289.55}, CasoDecimale{"2.6", 2.6}, CasoDecimale{"-1234.5", -1234.5},
                      CasoDecimale{"+.5", 0.5}, CasoDecimale{"7.", 7}, CasoDecimale{"1E3", 1000},
                      CasoDecimale{"1234567890.6e-2", 12345678.906}, CasoDecimale{"0", 0},
                      // anything that is not wholly a number is none
                      CasoDecimale{"", 0}, CasoDecimale{"-", 0}, CasoDecimale{".", 0}, CasoDecimale{"2,6", 0},
                      CasoDecimale{"+-1", 0}, CasoDecimale{"1.5x", 0}, CasoDecimale{" 1", 0},
                      // beyond a double: infinity or zero with the number's sign, as strtod gives them
                      CasoDecimale{"1e400", HUGE_VAL}, CasoDecimale{"-9E9999999999", -HUGE_VAL},
                      CasoDecimale{"1e-400", 0.0}, CasoDecimale{"0.0000001e-400", 0.0},
                      CasoDecimale{"0.001e99999999999999999999", HUGE_VAL},
                      CasoDecimale{"1e-99999999999999999999", 0.0}));

TEST(DecimaleC, ManyDigitsBeyondADoubleAreInfinity) {
    EXPECT_EQ(DoubleDaTestoC(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(DoubleDaTestoC("-" + std::string(400, '9') + ".5"), -HUGE_VAL);
    EXPECT_EQ(DoubleDaTestoC("0." + std::string(400, '0') + "1"), 0.0);
}

} // namespace
