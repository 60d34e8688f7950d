// The rows grid's events without the window: a move writes the row counter unless companion rows are being made,
// and a double click does nothing unless rows are being looked at.
#include "EventiGrigliaRighe.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "GestPaginaRighe.h"

namespace {

using namespace quote_rows;

// A window whose rows controller shows no rows yet, recording the steps asked of it.
class FinestraRegistra : public FinestraEventiGriglia {
public:
    GestPaginaRighe* Controller() override { return &controller; }
    void LasciaCampoAttivo() override { passi << QStringLiteral("lascia"); }
    void AvviaTimer(int stato) override { passi << QStringLiteral("timer %1").arg(stato); }
    void ImpostaStatoTimer(int stato) override { passi << QStringLiteral("stato %1").arg(stato); }

    GestPaginaRighe controller;
    QStringList passi;
};

class GrigliaSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    FinestraRegistra registra;
    int rigaArticolo = -1;
    EventiGrigliaRighe eventi{registra, ui, rigaArticolo};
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
    ASSERT_NE(registra.controller.StatoRighe(), GestPaginaRighe::Consultazione);
    eventi.dbgRiga_DblClick();
    EXPECT_TRUE(registra.passi.isEmpty());
}

} // namespace
