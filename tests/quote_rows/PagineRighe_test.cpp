// The article pages of the rows window on its real controls, without the window: the page chosen comes into
// sight alone, the panels of the other row types are left alone, the tab follows without choosing again, page 3
// reads the row's orders, and the row's fields are enabled by its state.
#include "PagineRighe.h"

#include <QLineEdit>
#include <QTabBar>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"

using namespace quote_rows;

namespace {

// Records what the pages ask of the window.
struct FinestraRegistra {
    int ordini = 0;
    QList<bool> abilitazioni; // the "state empty" flag of each call

    PassiPagine Passi() {
        return {.paginaOrdiniInVista = [this] { ++ordini; },
                .abilDisabVariaz =
                    [this](bool pbStatoEmpty, bool pbSetFocus) {
                        EXPECT_TRUE(pbSetFocus);
                        abilitazioni << pbStatoEmpty;
                    },
                .rigaDiLivelli = [] { return false; }};
    }
};

class Pagine : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        QObject::connect(ui.tasPagine, &QTabBar::currentChanged, [this](int) { ++sceltePerSegnale; });
    }

    // The pages and panels in sight, by their index.
    QList<int> inVista() const {
        QList<int> visibili;
        for (auto it = ui.picDati.cbegin(); it != ui.picDati.cend(); ++it)
            if (!it.value()->isHidden() && it.value()->isEnabled())
                visibili << it.key();
        return visibili;
    }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    FinestraRegistra registra;
    PagineRighe pagine{registra.Passi(), finestra, ui};
    int sceltePerSegnale = 0;
};

TEST_F(Pagine, OgniPaginaSolaInVistaConLaSuaLinguetta) {
    // the other row types' panels are not pages: what they show is their own
    ui.picDati.value(4)->show();
    ui.picDati.value(6)->show();
    for (int pagina : {1, 2, 3, 1}) {
        SCOPED_TRACE(pagina);
        pagine.Sistema(pagina, false);
        const QList<int> visibili = inVista();
        EXPECT_TRUE(visibili.contains(pagina));
        for (int altra : {1, 2, 3}) {
            if (altra != pagina) {
                EXPECT_FALSE(visibili.contains(altra)) << altra;
            }
        }
        EXPECT_EQ(ui.tasPagine->currentIndex(), pagina);
        EXPECT_EQ(ui.picDati.value(pagina)->geometry(), ui.areaPagine->contentsRect());
    }
    EXPECT_FALSE(ui.picDati.value(4)->isHidden());
    EXPECT_FALSE(ui.picDati.value(6)->isHidden());
    // the tab follows quietly: a choice made by the tab strip would run the page's step again
    EXPECT_EQ(sceltePerSegnale, 0);
}

TEST_F(Pagine, LaPaginaTreLeggeGliOrdiniLAbilitazioneSegueLoStato) {
    pagine.Sistema(1, false);
    pagine.Sistema(2, false);
    EXPECT_EQ(registra.ordini, 0);
    pagine.Sistema(3, false);
    EXPECT_EQ(registra.ordini, 1);

    ui.Testo(Campo::StatoRiga)->setText(QStringLiteral(" "));
    pagine.Sistema(1, false);
    ui.Testo(Campo::StatoRiga)->setText(QStringLiteral("E"));
    pagine.Sistema(2, false);
    EXPECT_EQ(registra.abilitazioni, (QList<bool>{true, true, true, true, false}));
}

// The load's page is remembered; the tab of the row types and the page already shown are no choice; a page
// index with no page changes nothing.
TEST_F(Pagine, SceltaDallaLinguetta) {
    EXPECT_EQ(pagine.Corrente(), -1);
    pagine.Apri(1);
    EXPECT_EQ(pagine.Corrente(), 1);
    const int chiamate = registra.abilitazioni.size();
    for (int nessuna : {0, 1}) {
        pagine.Scelta(nessuna);
        EXPECT_EQ(pagine.Corrente(), 1);
        EXPECT_EQ(registra.abilitazioni.size(), chiamate) << nessuna;
    }
    pagine.Scelta(3);
    EXPECT_EQ(pagine.Corrente(), 3);
    EXPECT_TRUE(inVista().contains(3));
    EXPECT_EQ(registra.ordini, 1);

    pagine.Sistema(9, false);
    EXPECT_TRUE(inVista().contains(3));
    pagine.Dimentica();
    EXPECT_EQ(pagine.Corrente(), -1);
}

} // namespace
