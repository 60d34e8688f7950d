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

TEST_F(Geometria, NessunValoreVieneLimitatoAlloSchermo) {
    shell::ImpostaDimForm(&finestra, 30000, 0, -3000, 0);
    EXPECT_EQ(finestra.width(), 2000);
    EXPECT_EQ(finestra.x(), -200);
}

} // namespace
