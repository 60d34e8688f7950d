// A label whose font names a family gets the size its fixed height holds in whatever face the family resolves to:
// the size asked for when it fits, a smaller one when the face is taller than the label, the asked one again when
// the label grows. The test's main installs the watch as the program's does.
#include "AltezzaTesti.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// A line as a label lays it out, leading included.
int Riga(const QFont& f, const QWidget* dove) {
    const QFontMetrics m(f, dove);
    return qMax(m.height(), m.lineSpacing());
}

struct CasoCarattere {
    const char* nome;
    double punti; // 0: the font's size is in pixels
    int pixel;
    int altezza;
};

void PrintTo(const CasoCarattere& c, std::ostream* os) {
    *os << c.nome;
}

class CarattereEntro : public ::testing::TestWithParam<CasoCarattere> {};

// The line fits the height (with its last pixel below the ink), and a step larger would not.
TEST_P(CarattereEntro, IlPiuGrandeCheStaNellAltezza) {
    const CasoCarattere& c = GetParam();
    QWidget dove;
    QFont chiesto(QStringLiteral("Arial"));
    if (c.punti > 0)
        chiesto.setPointSizeF(c.punti);
    else
        chiesto.setPixelSize(c.pixel);
    const QFont adatto = AltezzaTesti::CarattereEntro(chiesto, c.altezza, &dove);
    EXPECT_EQ(adatto.family(), chiesto.family());
    if (c.altezza <= 0 || Riga(chiesto, &dove) <= c.altezza + 1) {
        EXPECT_EQ(adatto, chiesto);
        return;
    }
    EXPECT_LE(Riga(adatto, &dove), c.altezza + 1);
    QFont piuGrande = adatto;
    if (c.punti > 0) {
        EXPECT_LT(adatto.pointSizeF(), chiesto.pointSizeF());
        piuGrande.setPointSizeF(adatto.pointSizeF() + 0.25);
    } else {
        EXPECT_LT(adatto.pixelSize(), chiesto.pixelSize());
        piuGrande.setPixelSize(adatto.pixelSize() + 1);
    }
    EXPECT_GT(Riga(piuGrande, &dove), c.altezza + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CarattereEntro,
    ::testing::Values(CasoCarattere{"PuntiCheStanno", 10, 0, 40}, CasoCarattere{"PuntiTroppoAlti", 20.25, 0, 20},
                      CasoCarattere{"PuntiMoltoTroppoAlti", 48, 0, 12}, CasoCarattere{"PixelCheStanno", 0, 12, 30},
                      CasoCarattere{"PixelTroppoAlti", 0, 40, 25}, CasoCarattere{"AltezzaNulla", 20, 0, 0}),
    [](const ::testing::TestParamInfo<CasoCarattere>& i) { return std::string(i.param.nome); });

// A label of a window, as the print preview's page counter: shown, given a new font by the zoom, then grown.
TEST(AltezzaTesti, UnEtichettaConFamigliaNominataMostraLaRigaIntera) {
    QWidget finestra;
    finestra.resize(300, 200);
    auto* stretta = new QLabel(QStringLiteral("Pag.001"), &finestra);
    auto* comoda = new QLabel(QStringLiteral("Pag.001"), &finestra);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(17.25);
    arial.setBold(true);
    stretta->setFont(arial);
    comoda->setFont(arial);
    const int riga = Riga(arial, stretta);
    stretta->setGeometry(0, 0, 200, riga - 8);
    comoda->setGeometry(0, 100, 200, riga + 4);
    finestra.show();
    QCoreApplication::processEvents();
    EXPECT_LE(Riga(stretta->font(), stretta), stretta->contentsRect().height() + 1);
    EXPECT_LT(stretta->font().pointSizeF(), 17.25);
    EXPECT_EQ(stretta->font().family(), arial.family());
    EXPECT_TRUE(stretta->font().bold());
    EXPECT_EQ(comoda->font(), arial);

    // a larger font given later (a zoom) is fitted as well
    QFont grande = arial;
    grande.setPointSizeF(24);
    stretta->setFont(grande);
    EXPECT_LE(Riga(stretta->font(), stretta), stretta->contentsRect().height() + 1);
    // grown to hold it, the label shows the size asked for
    stretta->resize(200, Riga(grande, stretta) + 2);
    EXPECT_EQ(stretta->font(), grande);
}

} // namespace
