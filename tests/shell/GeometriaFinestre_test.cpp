// Saved window geometry: the values read back from a window are the values that place it again.
#include "GeometriaFinestre.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "Schermo.h"

namespace {

class Geometria : public ::testing::Test {
protected:
    void SetUp() override { shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1024, 768))); }
    void TearDown() override { shell::ImpostaSchermo(nullptr); }
    void Leggi() { shell::LeggiDimForm(&finestra, w, h, l, t); }
    QWidget finestra;
    long w = 0, h = 0, l = 0, t = 0;
};

TEST_F(Geometria, UnaMisuraInTwipsTornaUguale) {
    shell::ImpostaDimForm(&finestra, 6000, 4500, 300, 600);
    Leggi();
    EXPECT_EQ(w, 6000);
    EXPECT_EQ(h, 4500);
    EXPECT_EQ(l, 300);
    EXPECT_EQ(t, 600);
}

TEST_F(Geometria, LoZeroTieneLaMisuraDellaFinestra) {
    finestra.setGeometry(10, 20, 400, 300);
    shell::ImpostaDimForm(&finestra, 0, 0, 300, 0);
    EXPECT_EQ(finestra.x(), 20);
    EXPECT_EQ(finestra.y(), 20);
    EXPECT_EQ(finestra.width(), 400);
    EXPECT_EQ(finestra.height(), 300);
}

TEST_F(Geometria, LaLarghezzaDelloSchermoSiLeggeMenoUnoESiRiapplicaAlBordo) {
    finestra.setGeometry(50, 40, 1024, 300);
    Leggi();
    EXPECT_EQ(w, -1);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(h, 4500);
    finestra.setGeometry(70, 40, 200, 300);
    shell::ImpostaDimForm(&finestra, w, h, l, t);
    EXPECT_EQ(finestra.x(), 0);
    EXPECT_EQ(finestra.width(), 1024);
}

TEST_F(Geometria, MassimizzataSiLeggeMenoDueESiRimassimizza) {
    finestra.setGeometry(10, 20, 400, 300);
    shell::ImpostaDimForm(&finestra, -2, 5000, 100, 100);
    EXPECT_TRUE(finestra.windowState() & Qt::WindowMaximized);
    Leggi();
    EXPECT_EQ(w, -2);
    EXPECT_EQ(h, -2);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    QWidget altra;
    shell::ImpostaDimForm(&altra, w, h, l, t);
    EXPECT_TRUE(altra.windowState() & Qt::WindowMaximized);
}

// A size saved on a larger screen, or a place off this one, must not leave part of the window out of reach.
TEST_F(Geometria, LaFinestraRestaNellAreaDiLavoroConLaSuaCornice) {
    struct Caso {
        const char* nome;
        long larghezza, altezza, sinistra, alto; // twips
        QRect attesa;                            // the window's place (frame) and size (client area)
    };
    // 1024 x 768 with a taskbar of 40 at the bottom: 728 high; the frame adds 8 across and 34 down.
    const Caso casi[] = {
        {"piu' larga e alta dello schermo", 30000, 15000, 0, 0, QRect(0, 0, 1016, 694)},
        {"fuori a sinistra e in alto", 6000, 4500, -3000, -1500, QRect(0, 0, 400, 300)},
        {"oltre il bordo destro e la barra", 6000, 4500, 14000, 9000, QRect(616, 394, 400, 300)},
        {"dentro: resta dov'e'", 6000, 4500, 1500, 1500, QRect(100, 100, 400, 300)},
    };
    shell::StatoBarraApplicazioni barra;
    barra.bordo = 3;
    barra.rettangolo = QRect(0, 728, 1024, 40);
    shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1024, 768), 96.0, barra, QMargins(4, 30, 4, 4)));
    for (const Caso& c : casi) {
        QWidget w;
        shell::ImpostaDimForm(&w, c.larghezza, c.altezza, c.sinistra, c.alto);
        EXPECT_EQ(QRect(w.pos(), w.size()), c.attesa) << c.nome;
    }
}

} // namespace
