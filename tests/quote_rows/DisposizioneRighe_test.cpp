// The rows window's controls laid out by its size, on the real form without the window: the grid takes the width
// and the height the fixed parts leave, never less than its least, and what stands under it follows it down.
#include "DisposizioneRighe.h"

#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "Twips.h"
#include "Zoom.h"

using namespace quote_rows;

namespace {

class Disposizione : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    int pixel(double twips) const { return Twips::InPixel(twips * shell::FattoreApplicato(finestra)); }
    // How far a control stands under the grid's bottom.
    int sottoLaGriglia(const QWidget* controllo) const {
        return controllo->y() - (ui.dbgRiga->geometry().bottom() + 1);
    }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
};

// Heights in pixels: short ones leave the grid at its least.
TEST_P(Disposizione, LaGrigliaPrendeLoSpazioEIlRestoLaSegue) {
    const int altezza = GetParam();
    // the distances under the grid as a tall window lays them out
    finestra.resize(1100, 900);
    ASSERT_TRUE(DisposizioneRighe::Disponi(finestra, ui));
    const int linguette = sottoLaGriglia(ui.tasPagine);
    const int pagine = sottoLaGriglia(ui.areaPagine);
    const int totali = sottoLaGriglia(ui.picTotPrz);

    finestra.resize(1000, altezza);
    ASSERT_TRUE(DisposizioneRighe::Disponi(finestra, ui));
    EXPECT_EQ(ui.barra->width(), 1000);
    EXPECT_EQ(ui.picFisso->width(), 1000 - pixel(120));
    EXPECT_EQ(ui.dbgRiga->width(), 1000 - pixel(120));
    EXPECT_EQ(ui.dbgRiga->height(), qMax(pixel(600), altezza - pixel(9135 - 2730)));
    EXPECT_EQ(sottoLaGriglia(ui.tasPagine), linguette);
    EXPECT_EQ(sottoLaGriglia(ui.areaPagine), pagine);
    EXPECT_EQ(sottoLaGriglia(ui.picTotPrz), totali);
    EXPECT_LT(ui.tasPagine->y(), ui.areaPagine->y());
    for (int pagina = 1; pagina < ui.tasPagine->count(); ++pagina) {
        SCOPED_TRACE(pagina);
        EXPECT_EQ(ui.picDati.value(pagina)->geometry(), ui.areaPagine->contentsRect());
    }
    const QWidget* stato = finestra.findChild<QWidget*>(QStringLiteral("staMessaggi"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(stato, nullptr);
    EXPECT_EQ(stato->geometry().bottom(), altezza - 1);
    EXPECT_EQ(stato->width(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Altezze, Disposizione, ::testing::Values(200, 500, 640, 800, 1200));

TEST(DisposizioneSenzaPagine, NonSpostaNulla) {
    QWidget finestra;
    AspettoRighe vuoto;
    EXPECT_FALSE(DisposizioneRighe::Disponi(finestra, vuoto));
}

} // namespace
