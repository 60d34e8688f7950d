// The quick rounding to decimals against the general routine it stands in for: the very same double for every
// mode, halves, binary artefacts, signs, tiny and huge values and every decimal count, and the general
// routine's answer wherever the quick road has none.
#include "ArrotondamentoDecimale.h"
#include "LetturaNumeri.h"

#include "UtilGenerali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace util;

namespace {

const char kModi[] = {'A', 'S', 'I', 'T'};

double generale(double valore, char modo, int decimali) {
    return ggUtil().Arrotonda(valore, QString(QLatin1Char(modo)), 1, -decimali);
}

// Bit for bit: the sign of a zero included.
bool stessoDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void confronta(double valore, char modo, int decimali) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << valore << std::defaultfloat << " (" << valore << ") modo "
                                    << modo << " a " << decimali << " decimali");
    const double atteso = generale(valore, modo, decimali);
    const double ottenuto = ArrotondaDecimali(valore, QString(QLatin1Char(modo)), decimali);
    EXPECT_TRUE(stessoDouble(ottenuto, atteso)) << ottenuto << " invece di " << atteso;
    if (const auto veloce = ArrotondaDecimaliVeloce(valore, modo, decimali)) {
        EXPECT_TRUE(stessoDouble(*veloce, atteso)) << *veloce << " invece di " << atteso;
    }
}

} // namespace

TEST(ArrotondamentoDecimale, CasiNotiComeLaRoutineGenerale) {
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
        -2.0 / 3,
        0.1 + 0.2,
        9.999999999999995,
        99.995,
        -99.995,
        11.25 * 0.85,
        1e-20,
        -1e-300,
        5e-324,
        0.5,
        1.5,
        -2.5,
        123456789.125,
        1e11 - 0.5,
        123456789012.345,
        0.0,
        -0.0,
        1234567.123456789,
        -0.000000015,
        0.000000005,
    };
    for (double v : valori)
        for (char modo : kModi)
            for (int decimali = 0; decimali <= 10; ++decimali)
                confronta(v, modo, decimali);
}

TEST(ArrotondamentoDecimale, FuoriDallaSuaPortataDecideLaRoutineGenerale) {
    struct Caso {
        double valore;
        int decimali;
    };
    // Negative decimals, a quotient past 15 digits, more decimals than the table holds: no quick answer.
    const Caso senzaRisposta[] = {{2.675, -1}, {1e15 + 0.5, 2}, {9.87654321e17, 0}, {-3.4e30, 4}, {0.5, 16}};
    for (const Caso& c : senzaRisposta)
        for (char modo : kModi) {
            EXPECT_FALSE(QuozienteDecimale(c.valore, modo, c.decimali)) << c.valore << " " << c.decimali;
            confronta(c.valore, modo, c.decimali);
        }
    EXPECT_FALSE(QuozienteDecimale(1.5, 'X', 2));
    EXPECT_FALSE(QuozienteDecimale(std::numeric_limits<double>::quiet_NaN(), 'A', 2));
    EXPECT_FALSE(QuozienteDecimale(std::numeric_limits<double>::infinity(), 'S', 2));
    // Lower-case, blank-padded and unknown modes go the general routine's way.
    EXPECT_DOUBLE_EQ(ArrotondaDecimali(2.675, QStringLiteral("a"), 2), 2.68);
    EXPECT_DOUBLE_EQ(ArrotondaDecimali(2.671, QStringLiteral(" S "), 2), 2.68);
    EXPECT_DOUBLE_EQ(ArrotondaDecimali(2.679, QStringLiteral("X"), 2), 2.679);
    EXPECT_TRUE(std::isnan(ArrotondaDecimali(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("A"), 2)));
}

TEST(ArrotondamentoDecimale, QuozienteNelleUnitaDeiDecimali) {
    struct Caso {
        double valore;
        char modo;
        int decimali;
        long long quoziente;
    };
    const Caso casi[] = {
        {2.675, 'A', 2, 268}, {-2.675, 'A', 2, -268}, {2.671, 'S', 2, 268},   {-2.671, 'S', 2, -267},
        {2.679, 'I', 2, 267}, {-2.671, 'I', 2, -268}, {-2.679, 'T', 2, -267}, {1e-40, 'S', 2, 1},
        {-1e-40, 'I', 2, -1}, {1e-40, 'A', 2, 0},     {12.5, 'A', 0, 13},     {10.62500000, 'A', 8, 1062500000},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(QuozienteDecimale(c.valore, c.modo, c.decimali), c.quoziente)
            << c.valore << " " << c.modo << " " << c.decimali;
}

TEST(ArrotondamentoDecimale, ValoriACasoComeLaRoutineGenerale) {
    std::mt19937_64 caso(20261214);
    std::uniform_int_distribution<long long> interi(-99'999'999'999LL, 99'999'999'999LL);
    std::uniform_int_distribution<int> scale(0, 9);
    std::uniform_real_distribution<double> reali(-1e6, 1e6);
    std::uniform_real_distribution<double> sconti(0, 100);
    for (int i = 0; i < 5000; ++i) {
        // Decimal values as rows hold them, prices after a discount (as the row routines work them) and any double.
        const double decimale = double(interi(caso)) / std::pow(10.0, scale(caso));
        const double scontato = decimale - decimale * std::round(sconti(caso) * 100) / 100 / 100;
        const double qualsiasi = reali(caso);
        for (char modo : kModi)
            for (int decimali : {0, 2, 4, 6, 8}) {
                confronta(decimale, modo, decimali);
                confronta(scontato, modo, decimali);
                confronta(qualsiasi, modo, decimali);
            }
        if (HasFailure())
            break;
    }
}

TEST(ArrotondamentoDecimale, CifreLetteSulValoreBinarioComeQuelleScritte) {
    // Near powers of ten (where the 15 digits carry over into one more) and ties of the 16th digit, exactly
    // representable: the digits read from the binary value must be those the general routine writes.
    std::vector<double> valori = {123456789012345.5, 123456789012344.5,    0.5,
                                  1.0 / 1024,        9.999999999999995e-9, 99999999999999.95,
                                  999999999999999.4, 999999999999999.5};
    for (int p = -9; p <= 16; ++p) {
        const double dieci = std::pow(10.0, p);
        valori.insert(valori.end(), {dieci, std::nextafter(dieci, 0.0), std::nextafter(dieci, 1e300),
                                     dieci * (1 - 5e-16), dieci * (1 - 4e-16), dieci * (1 + 5e-16)});
    }
    std::mt19937_64 caso(14122026);
    std::uniform_real_distribution<double> esponenti(-9.5, 16.5);
    std::uniform_real_distribution<double> frazioni(1.0, 10.0);
    for (int i = 0; i < 3000; ++i)
        valori.push_back(frazioni(caso) * std::pow(10.0, std::floor(esponenti(caso))));
    for (double v : valori)
        for (double segno : {1.0, -1.0})
            for (int decimali : {0, 2, 8, 15}) {
                confronta(segno * v, 'A', decimali);
                confronta(segno * v, 'T', decimali);
            }
}
