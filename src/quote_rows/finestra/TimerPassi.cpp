/*
 * Starts, stops and takes back the window's one deferred step, which is kept in a variable the
 * window lends by reference.
 */
#include "TimerPassi.h"

#include <QTimer>

#include "AspettoRighe.h"
#include "PassiDifferitiRighe.h"

namespace quote_rows {

void TimerPassi::Avvia(int stato) {
    m_stato = stato;
    m_ui.timCtrlRig->start();
}

void TimerPassi::Ferma() {
    m_ui.timCtrlRig->stop();
}

int TimerPassi::Ritira() {
    // A step set without starting the timer is neither returned nor cleared here.
    if (!m_ui.timCtrlRig->isActive())
        return StatoDifferito::Nessuno;
    m_ui.timCtrlRig->stop();
    const int stato = m_stato;
    m_stato = StatoDifferito::Nessuno;
    return stato;
}

} // namespace quote_rows
