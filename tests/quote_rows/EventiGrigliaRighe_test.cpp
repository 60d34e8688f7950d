// The rows grid's events without the window: a move writes the row counter unless companion rows are being made,
// and a double click does nothing unless rows are being looked at.
#include "EventiGrigliaRighe.h"

#include <QLineEdit>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"
#include "TimerPassi.h"

namespace {

using namespace quote_rows;

class GrigliaSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    // a rows controller that shows no rows yet
    util::ControllerSuRichiesta ctrl;
    int stato = 0;
    TimerPassi timer{ui, stato};
    QStringList lasciati;
    int rigaArticolo = -1;
    EventiGrigliaRighe eventi{ctrl, timer, [this] { lasciati << QStringLiteral("lascia"); }, ui, rigaArticolo};
};

// While companion rows are made the counter shows no place; otherwise the controller's, each move anew.
TEST_F(GrigliaSenzaFinestra, IlContatoreDelleRighe) {
    const struct {
        bool sospeso;
        const char* testo;
    } casi[] = {{false, "0 / 0"}, {true, " / "}, {false, "0 / 0"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sospeso);
        ui.txtRiga->setText(QStringLiteral("?"));
        eventi.SospendiContatore(c.sospeso);
        eventi.dbgRiga_RowColChange(0, 0);
        EXPECT_EQ(ui.txtRiga->text(), QString::fromLatin1(c.testo));
    }
}

TEST_F(GrigliaSenzaFinestra, IlDoppioClicSoloSulleRigheInConsultazione) {
    ASSERT_NE(ctrl.Controller()->StatoRighe(), GestPaginaRighe::Consultazione);
    eventi.dbgRiga_DblClick();
    EXPECT_TRUE(lasciati.isEmpty());
    EXPECT_EQ(timer.Stato(), 0);
    EXPECT_FALSE(ui.timCtrlRig->isActive());
}

} // namespace
