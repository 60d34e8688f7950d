/*
 * Checks a progress window and the object that drives it, from the texts the window is built with
 * to a whole run of start, steps and close. GestAvanzamento is given its window either beforehand
 * by FinestraAvanzamento or in the start call itself, and then writes the step count and the total
 * into that window's controls.
 */
#include "frmInElab.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include "GestAvanzamento.h"
#include "Twips.h"

using namespace shell;

namespace {

TEST(frmInElab, LoadsAsDesignedWithThePanelHidden) {
    frmInElab f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("In Elaborazione"));
    EXPECT_TRUE(f.PicMsgElab->isHidden());
    EXPECT_EQ(f.LabMsgElab->text(), QStringLiteral("in Elaborazione"));
    EXPECT_EQ(f.labDaFare->text(), QStringLiteral("999999"));
    EXPECT_EQ(f.LabDi->text(), QStringLiteral("di"));
}

TEST(GestAvanzamento, FillsAndShowsTheProgressWindowThenHidesIt) {
    frmInElab f;
    GestAvanzamento avanzamento;
    avanzamento.FinestraAvanzamento(&f);
    avanzamento.AvviaAvanzamento(10, QStringLiteral("Calcolo cambio dettagli"), 0, true, true, 24,
                                 QStringLiteral("Calcolo cambio dettagli"), 2, false);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.PicMsgElab->isVisible());
    EXPECT_EQ(f.LabMsgElab->text(), QStringLiteral("Calcolo cambio dettagli"));
    EXPECT_EQ(f.labDaFare->text(), QStringLiteral("10"));

    avanzamento.AvanzaAvanzamento(3, QVariant(), false);
    EXPECT_EQ(f.LabFatti->text(), QStringLiteral("3"));
    EXPECT_EQ(f.proDaFare->value(), 3);
    avanzamento.AvanzaAvanzamento(50, QVariant(), false); // beyond the end stays at the end
    EXPECT_EQ(f.proDaFare->value(), 10);
    // 12 lies beyond the old end of 10 and would be cut to it if the new total came in after the
    // step.
    avanzamento.AvanzaAvanzamento(12, 20, false); // a new number of steps
    EXPECT_EQ(f.labDaFare->text(), QStringLiteral("20"));
    EXPECT_EQ(f.LabFatti->text(), QStringLiteral("12"));

    avanzamento.ChiudiAvanzamento(true);
    EXPECT_FALSE(f.isVisible());
}

TEST(GestAvanzamento, AWindowAlreadyOnScreenStaysAndMissingControlsAreSkipped) {
    QWidget righe;
    righe.show();
    GestAvanzamento avanzamento;
    // A bare QWidget has none of the progress controls, so the step can only be read from Fatti().
    // It was on screen before the start, which is why the close must leave it there.
    avanzamento.AvviaAvanzamentoLivelli(&righe, 5, QStringLiteral("Creazione Automatica Livelli in corso"), 0, -1, -1,
                                        24, QString(), 0, 0);
    avanzamento.AvanzaAvanzamento(2, QVariant(), false);
    EXPECT_EQ(avanzamento.Fatti(), 2);
    avanzamento.ChiudiAvanzamento(true);
    EXPECT_TRUE(righe.isVisible());
}

TEST(GestAvanzamento, AClosedWindowIsNoLongerTouched) {
    GestAvanzamento avanzamento;
    {
        // The window dies with this block while avanzamento still has it as its target; the calls
        // below must still count the step.
        frmInElab f;
        avanzamento.FinestraAvanzamento(&f);
    }
    avanzamento.AvviaAvanzamento(3, QStringLiteral("x"), 0, true, true, 24, QString(), 2, false);
    avanzamento.AvanzaAvanzamento(1, QVariant(), false);
    avanzamento.ChiudiAvanzamento(true);
    EXPECT_EQ(avanzamento.Fatti(), 1);
}

} // namespace
