// One expense's amount and one bill's stamp, from plain figures.
#include "RegoleBolliSpese.h"

#include <gtest/gtest.h>

#include "ImportiProva.h"

using totals::BolloRicevuta;
using totals::BolloTratta;
using totals::ImportoSpesa;
using totals::ScaglioniBolli;
using totals::SpesaDaCalcolare;

namespace {

// The minimum and maximum work in two ways. For "P" and "S" they bound the result, with the
// minimum applied last: 7.522 cut to 5 is still raised to 10. For "F" and the blank type they are
// compared with the goods and decide whether the fixed amount is due at all, so goods of 50 under
// limits of 100 and 500 give 0. A limit of 0 is no limit.
TEST(ImportoSpesa, PerTipoDiAddebitoEFigureDiLimite) {
    // The rows are filled by position, so a new field must keep this order. Traced: 2 % of 376.10
    // is 7.522, so 7.52 at two decimals; by weight, 1.6 × 3 is 4.8, so 5 at none.
    const struct {
        const char* nome;
        const char* tipo;
        double percentuale, importo, minimo, massimo, merce, peso;
        int numDec;
        double atteso;
    } casi[] = {
        {"percentuale della merce", "P", 2, 0, 0, 0, 376.10, 0, 2, 7.52},
        {"percentuale in minuscolo", "p", 2, 0, 0, 0, 376.10, 0, 2, 7.52},
        {"percentuale oltre il massimo", "P", 2, 0, 0, 5, 376.10, 0, 2, 5},
        {"percentuale sotto il minimo", "P", 2, 0, 10, 0, 376.10, 0, 2, 10},
        {"il minimo vince sul massimo", "P", 2, 0, 10, 5, 376.10, 0, 2, 10},
        {"percentuale in lire", "P", 2, 0, 0, 0, 376100, 0, 0, 7522},
        {"a peso", "S", 0, 0.8, 0, 0, 0, 12.5, 2, 10},
        {"a peso arrotondato alla moneta", "S", 0, 1.6, 0, 0, 0, 3, 0, 5},
        {"a peso oltre il massimo", "S", 0, 0.8, 0, 6, 0, 12.5, 2, 6},
        {"fissa senza limiti", "F", 0, 33.333, 0, 0, 376.10, 0, 2, 33.33},
        {"fissa con la merce dentro i limiti", "F", 0, 33.33, 100, 500, 376.10, 0, 2, 33.33},
        {"fissa con la merce sotto i limiti", "F", 0, 33.33, 100, 500, 50, 0, 2, 0},
        {"fissa con la merce sopra i limiti", "F", 0, 33.33, 100, 500, 600, 0, 2, 0},
        {"solo minimo: la merce più grande addebitata", "", 0, 7, 100, 0, 100, 0, 2, 7},
        {"solo minimo: merce oltre", "", 0, 7, 100, 0, 376.10, 0, 2, 0},
        {"solo massimo: la merce più piccola addebitata", "", 0, 7, 0, 100, 100, 0, 2, 7},
        {"solo massimo: merce sotto", "", 0, 7, 0, 100, 50, 0, 2, 0},
    };
    for (const auto& c : casi) {
        SpesaDaCalcolare s;
        s.tipoAddebito = QString::fromUtf8(c.tipo);
        s.percentuale = c.percentuale;
        s.importo = c.importo;
        s.minimo = c.minimo;
        s.massimo = c.massimo;
        s.merceImpon = I(c.merce);
        s.peso = c.peso;
        s.numDec = c.numDec;
        EXPECT_EQ(ImportoSpesa(s), I(c.atteso)) << c.nome;
    }
}

TEST(BolloTratta, ProporzionaleArrotondatoInSuMaiSottoIlMinimo) {
    const struct {
        double base;
        int scadenze;
        double perMille, passo, minimo, atteso;
    } casi[] = {
        {1000, 2, 12, 0.1, 2, 6},    {1234.56, 3, 11, 0.1, 2, 4.6}, // 4.52672 rounded up to the step
        {100, 1, 12, 0.1, 2, 2},                                    // 1.20 is below the minimum
        {100000, 1, 12, 1, 2, 1200}, {1001, 1, 1, 0.5, 0, 1.5},     // 1.001 goes up to the next half
    };
    for (const auto& c : casi)
        EXPECT_EQ(BolloTratta(I(c.base), c.scadenze, I(c.perMille), I(c.passo), I(c.minimo)), I(c.atteso))
            << c.base << " in " << c.scadenze;
}

TEST(BolloRicevuta, IlPrimoScaglioneCheContieneLaRataColSuoBollo) {
    // Limits and stamps are paired by index, so both lists must keep the same length and ascending
    // order. 999 alone would fit the limit of 1000, but with that bracket's stamp of 2 it is 1001
    // and falls to the next one, whose stamp is 3.
    const ScaglioniBolli limiti = {I(0), I(77.47), I(1000), I(5000), I(10000), I(99999)};
    const ScaglioniBolli bolli = {I(0), I(0), I(2), I(3), I(4), I(5)};
    const struct {
        double base;
        int scadenze;
        double atteso;
    } casi[] = {
        {50, 1, 0},     {77.47, 1, 0}, // the limit itself is within
        {80, 1, 2},     {999, 1, 3},   // its own stamp takes the bill past the second limit
        {150, 2, 0},                   // each bill is within the first
        {2004, 2, 3},                  // (2004 + 2 × 2) / 2 = 1004: the third
        {200000, 1, 5},                // past every limit: the last bracket
    };
    for (const auto& c : casi)
        EXPECT_EQ(BolloRicevuta(I(c.base), c.scadenze, limiti, bolli), I(c.atteso)) << c.base << " in " << c.scadenze;
}

} // namespace
