// Page 3 of the rows window on its real controls, without the window: a row that is not being browsed (none yet,
// or one being inserted) reads no orders and is not marked as read, so its orders are read once it is shown
// saved. The orders read for a browsed row are the window tests' (frmPrvDettDocDest_test).
#include "OrdiniNellaFinestra.h"

#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"

using namespace quote_rows;

namespace {

class Ordini : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    util::ControllerSuRichiesta ctrl;
    OrdiniNellaFinestra ordini{ctrl, finestra, ui};
};

TEST_F(Ordini, SenzaRigaConsultataNonLeggeENonSegna) {
    // a closing window makes no controller; a controller made on first use holds no row yet (NessunaRiga)
    for (bool inChiusura : {true, false}) {
        if (inChiusura)
            ctrl.SegnaInChiusura();
        else
            ctrl.Riapri();
        ordini.Mostra();
        EXPECT_FALSE(ordini.Letti());
        EXPECT_EQ(ui.dbgDestin->model(), nullptr);
    }
}

} // namespace
