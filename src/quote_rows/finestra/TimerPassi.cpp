#include "TimerPassi.h"

#include <QTimer>

#include "AspettoRighe.h"

namespace quote_rows {

void TimerPassi::Avvia(int stato) {
    m_stato = stato;
    m_ui.timCtrlRig->start();
}

void TimerPassi::Ferma() {
    m_ui.timCtrlRig->stop();
}

} // namespace quote_rows
