#include "CifreEsatte.h"

#include <gtest/gtest.h>

#include <limits>

#include "Importo.h"

namespace {

Importo Da(const char* testo) {
    return *Importo::daTesto(QString::fromUtf8(testo));
}

// Thirteen integer digits are the most every road keeps exact: each amount of two decimals up to there survives a
// double (a row's column, SQLite's numbers) and comes back the same; one digit more is past them.
TEST(CifreEsatte, TheLargestExactAmountSurvivesADoubleAndOneDigitMoreIsPastIt) {
    struct Caso {
        const char* testo;
        bool oltre;
    } const casi[] = {
        {"9.999.999.999.999,99", false}, {"-9.999.999.999.999,99", false}, {"999.999.999.999,99", false},
        {"1.234.567.890.123,47", false}, {"8.196.721.311.475,41", false},  {"10.000.000.000.000", true},
        {"-10.000.000.000.000", true},   {"15.061.728.263.787,98", true},  {"99.999.999.999.999,99", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const Importo i = Da(c.testo);
        EXPECT_EQ(CifreEsatte::Oltre(i), c.oltre);
        EXPECT_EQ(CifreEsatte::Oltre(i.inDouble()), c.oltre);
        if (!c.oltre && i.arrotonda(2) == i) {
            EXPECT_EQ(Importo::daDouble(i.inDouble()), i);
        }
    }
    // a digit more and a double no longer tells neighbouring cents apart
    const Importo quattordici = Da("98.765.432.109.876,01");
    EXPECT_NE(Importo::daDouble(quattordici.inDouble()), quattordici);
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300})
        EXPECT_TRUE(CifreEsatte::Oltre(v)) << v;
}

// Four decimals take two more of the fifteen digits a double keeps: a price of four decimals holds eleven integer
// digits; fewer decimals than two give no more than thirteen.
TEST(CifreEsatte, MoreDecimalsLeaveFewerIntegerDigits) {
    EXPECT_EQ(CifreEsatte::Intere(0), 13);
    EXPECT_EQ(CifreEsatte::Intere(2), 13);
    EXPECT_EQ(CifreEsatte::Intere(3), 12);
    EXPECT_EQ(CifreEsatte::Intere(4), 11);
    const Importo prezzo = Da("99.999.999.999,9999");
    EXPECT_EQ(Importo::daDouble(prezzo.inDouble()), prezzo);
    const Importo oltre = Da("987.654.321.098,0003");
    EXPECT_NE(Importo::daDouble(oltre.inDouble()), oltre);
}

TEST(CifreEsatte, TheLargestExactAmountAsAMessageShowsIt) {
    EXPECT_EQ(CifreEsatte::Massimo(), QStringLiteral("9.999.999.999.999,99"));
    EXPECT_EQ(CifreEsatte::Massimo(0), QStringLiteral("9.999.999.999.999"));
    EXPECT_EQ(CifreEsatte::Massimo(4), QStringLiteral("9.999.999.999.999,9999"));
}

} // namespace
