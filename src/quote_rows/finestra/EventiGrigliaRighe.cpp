/*
 * Turns the grid's events into timer steps and controller calls. A double click counts only in the
 * Consultazione state: it starts the timer at once when the RigDet shown is the row whose article
 * is loaded, and otherwise only sets the step to wait for. The counter's text comes from the
 * controller.
 */
#include "EventiGrigliaRighe.h"

#include <QLineEdit>
#include <QVariant>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"
#include "PassiDifferitiRighe.h"
#include "TimerPassi.h"
#include "UtilGenerali.h"

namespace quote_rows {

void EventiGrigliaRighe::dbgRiga_DblClick() {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione)
        return;
    if (ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true) != m_rigaArticolo)
        m_timer.Imposta(
            StatoDifferito::AttendeArticolo); // the row's article is not loaded yet: MostraArticolo starts the timer
    else
        m_timer.Avvia(StatoDifferito::LivelliDopoArticolo);
}

void EventiGrigliaRighe::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_contatoreSospeso) {
        QString corrente, totale;
        int lavoro = 0;
        m_ctrl.Controller()->ContatoreRighe(LastRow, LastCol, lavoro, corrente, totale);
        m_ui.txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
    } else {
        m_ui.txtRiga->setText(QStringLiteral(" / "));
    }
}

void EventiGrigliaRighe::dbgRiga_SelChange(int& Cancel) {
    // The box is left first, so that its exit step runs ahead of the controller's change of
    // selection.
    m_lasciaCampoAttivo();
    m_timer.Avvia(StatoDifferito::EntraNelCampo);
    m_ctrl.Controller()->CambioSelezione(Cancel);
}

} // namespace quote_rows
