// The checks of a row's fields that need only the values, without a window: numbers typed, the quantity against
// what was processed, and the conversion factor of the unit typed.
#include "ValidazioneRiga.h"

#include <gtest/gtest.h>

using namespace quote_rows;

namespace {

TEST(ValidazioneRiga, UnNumeroDigitatoEValidoOVuoto) {
    struct Caso {
        const char* testo;
        bool nonValido;
    } const casi[] = {
        {"", false},   {"   ", false}, {"12", false}, {"1.234,50", false},
        {"-0", false}, {"12a", true},  {"abc", true}, {"1,2,3", true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(NumeroNonValido(QString::fromLatin1(k.testo)), k.nonValido) << k.testo;
}

TEST(ValidazioneRiga, LaQuantitaSiConfrontaConLEvasoSoloQuandoCeNe) {
    struct Caso {
        double quantita, evasa;
        bool sotto;
    } const casi[] = {
        {5, 0, false}, {0, 0, false}, {-1, 0, false}, {5, 3, false}, {3, 3, true}, {2, 3, true}, {0, 3, true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(QuantitaSottoEvasa(k.quantita, k.evasa), k.sotto) << k.quantita << " / " << k.evasa;
}

TEST(ValidazioneRiga, IlFattoreSegueLUnitaDigitata) {
    const UnitaArticolo articolo{QStringLiteral("PZ"), QStringLiteral("CF"), QStringLiteral("6"), QStringLiteral("SC"),
                                 QStringLiteral("2,5")};
    struct Caso {
        const char *unita, *fattore;
    } const casi[] = {
        {"SC", "2,5"}, {"sc", "2,5"}, {"CF", "6"}, {"PZ", "1"}, {"pz", "1"}, {"KG", ""}, {"", ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(FattorePerUnita(QString::fromLatin1(k.unita), articolo), QString::fromLatin1(k.fattore)) << k.unita;
    // the sales unit wins where the article's units coincide
    const UnitaArticolo uguali{QStringLiteral("PZ"), QStringLiteral("PZ"), QStringLiteral("6"), QStringLiteral("PZ"),
                               QStringLiteral("1")};
    EXPECT_EQ(FattorePerUnita(QStringLiteral("PZ"), uguali), QStringLiteral("1"));
}

} // namespace
