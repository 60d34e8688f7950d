// Page 3 of the rows window on its real controls, without the window: a row that is not being browsed (none yet,
// or one being inserted) reads no orders and is not marked as read, so its orders are read once it is shown
// saved. The orders read for a browsed row are the window tests' (frmPrvDettDocDest_test).
#include "OrdiniNellaFinestra.h"

#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "GestPaginaRighe.h"

using namespace quote_rows;

namespace {

class FinestraDiProva : public FinestraPerOrdini {
public:
    GestPaginaRighe* ctrl = nullptr;

    GestPaginaRighe* Controller() override { return ctrl; }
};

class Ordini : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    FinestraDiProva f;
    OrdiniNellaFinestra ordini{f, finestra, ui};
};

TEST_F(Ordini, SenzaRigaConsultataNonLeggeENonSegna) {
    GestPaginaRighe senzaRighe; // no row yet: NessunaRiga
    for (GestPaginaRighe* ctrl : {static_cast<GestPaginaRighe*>(nullptr), &senzaRighe}) {
        f.ctrl = ctrl;
        ordini.Mostra();
        EXPECT_FALSE(ordini.Letti());
        EXPECT_EQ(ui.dbgDestin->model(), nullptr);
    }
}

} // namespace
