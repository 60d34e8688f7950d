// The program context: each part made once on first use, put back in its place by Azzera, and a context
// made later (the program's or a test's) standing in for the one before until it goes.
#include <QString>
#include <gtest/gtest.h>

#include "ContestoProgramma.h"

namespace {

struct Contatori {
    int valore = 0;
    QString testo = QStringLiteral("inizio");
};

struct Altra {
    int valore = 7;
};

// A part whose reset reaches another part: the other one must still be there to be written.
struct Osservatore {
    ~Osservatore() = default;
    Osservatore& operator=(Osservatore&&) noexcept {
        StatoProgramma<Altra>().valore = 99;
        return *this;
    }
};

TEST(ContestoProgramma, UnaParteFattaAlPrimoUsoEPoiSempreLaStessa) {
    ContestoProgramma contesto;
    Contatori& prima = contesto.Parte<Contatori>();
    EXPECT_EQ(prima.valore, 0);
    EXPECT_EQ(prima.testo, QStringLiteral("inizio"));
    prima.valore = 5;
    EXPECT_EQ(&contesto.Parte<Contatori>(), &prima);
    EXPECT_EQ(StatoProgramma<Contatori>().valore, 5);
    EXPECT_EQ(contesto.Parte<Altra>().valore, 7);
}

TEST(ContestoProgramma, AzzeraRimetteOgniParteAlSuoInizioNelSuoPosto) {
    ContestoProgramma contesto;
    Contatori& contatori = contesto.Parte<Contatori>();
    Altra& altra = contesto.Parte<Altra>();
    contatori.valore = 3;
    contatori.testo = QStringLiteral("cambiato");
    altra.valore = 1;

    contesto.Azzera();

    // references taken before the reset stay good and read the start values
    EXPECT_EQ(&contesto.Parte<Contatori>(), &contatori);
    EXPECT_EQ(contatori.valore, 0);
    EXPECT_EQ(contatori.testo, QStringLiteral("inizio"));
    EXPECT_EQ(altra.valore, 7);
}

TEST(ContestoProgramma, UnaParteCheNeToccaUnAltraNelReset) {
    ContestoProgramma contesto;
    contesto.Parte<Altra>();
    contesto.Parte<Osservatore>();
    // the last made is reset first: the observer writes into Altra, which is then put back to its start
    contesto.Azzera();
    EXPECT_EQ(contesto.Parte<Altra>().valore, 7);
}

TEST(ContestoProgramma, UnContestoNuovoSostituisceIlPrecedenteFinCheVive) {
    ContestoProgramma esterno;
    StatoProgramma<Contatori>().valore = 1;
    {
        ContestoProgramma interno;
        EXPECT_EQ(&ContestoProgramma::Corrente(), &interno);
        EXPECT_EQ(StatoProgramma<Contatori>().valore, 0);
        StatoProgramma<Contatori>().valore = 2;
    }
    EXPECT_EQ(&ContestoProgramma::Corrente(), &esterno);
    EXPECT_EQ(StatoProgramma<Contatori>().valore, 1);
}

} // namespace
