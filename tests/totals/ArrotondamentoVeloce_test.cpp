// The totals engine's quick rounding against the general routine it stands in for: the very same double and
// amount for halves, binary artefacts, signs, tiny and huge values, and every decimal count.
#include "ArrotondamentoVeloce.h"

#include "UtilGenerali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace totals;

namespace {

double generale(double valore, int decimali) {
    return ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -decimali);
}

// Bit for bit: the sign of a zero included.
bool stessoDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void confronta(double valore, int decimali) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << valore << std::defaultfloat << " (" << valore << ") a "
                                    << decimali << " decimali");
    const double atteso = generale(valore, decimali);
    EXPECT_TRUE(stessoDouble(ArrotondaVicino(valore, decimali), atteso))
        << ArrotondaVicino(valore, decimali) << " invece di " << atteso;
    EXPECT_EQ(ImportoArrotondato(valore, decimali), Importo::daDouble(atteso));
}

} // namespace

TEST(ArrotondamentoVeloce, CasiNotiComeLaRoutineGenerale) {
    const double valori[] = {
        2.675,
        -2.675,
        1.005,
        0.005,
        -0.005,
        0.125,
        0.0049999,
        32.06,
        12.5 * 0.9,
        1.0 / 3,
        2.0 / 3,
        0.1 + 0.2,
        9.999999999999995,
        99.995,
        -99.995,
        1e-20,
        -1e-300,
        5e-324,
        0.5,
        1.5,
        2.5,
        -0.5,
        123456789.125,
        1e11 - 0.5,
        123456789012.345,
        0.0,
        -0.0,
    };
    for (double v : valori)
        for (int decimali = 0; decimali <= 4; ++decimali)
            confronta(v, decimali);
}

TEST(ArrotondamentoVeloce, FuoriDalleSueCifreDecideLaRoutineGenerale) {
    // Decimals outside 0..4 and values past 15 digits go to the general routine, with its results and errors.
    for (double v : {2.675, -1234.5678, 1e15 + 0.5, 9.87654321e17, 1e22, -3.4e30})
        for (int decimali : {-2, -1, 0, 2, 4, 5, 8})
            EXPECT_TRUE(stessoDouble(ArrotondaVicino(v, decimali), generale(v, decimali))) << v << " " << decimali;
    EXPECT_TRUE(std::isnan(ArrotondaVicino(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_ANY_THROW(ImportoArrotondato(std::numeric_limits<double>::infinity(), 2));
    EXPECT_ANY_THROW(ImportoArrotondato(1e16, 2)); // beyond an amount's range, as Importo::daDouble says
}

TEST(ArrotondamentoVeloce, ValoriACasoComeLaRoutineGenerale) {
    std::mt19937_64 caso(20241214);
    std::uniform_int_distribution<long long> interi(-99'999'999'999LL, 99'999'999'999LL);
    std::uniform_int_distribution<int> scale(0, 9);
    std::uniform_real_distribution<double> reali(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        // Decimal values as the rows hold them (prices times quantities, with their binary artefacts) and any double.
        const double decimale = double(interi(caso)) / std::pow(10.0, scale(caso));
        const double prodotto = decimale * 0.85 * 3;
        const double qualsiasi = reali(caso);
        for (int decimali = 0; decimali <= 4; ++decimali) {
            confronta(decimale, decimali);
            confronta(prodotto, decimali);
            confronta(qualsiasi, decimali);
        }
        if (HasFailure())
            break;
    }
}
