// Closing the rows window as Qt asks it (the closing itself is ChiusuraRighe on ChiusuraNellaFinestra), the
// controller released by it, and the layout on resizing.
#include <QCloseEvent>
#include <QTimer>

#include "Chiusura.h"
#include "DisposizioneRighe.h"
#include "GestPaginaRighe.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::closeEvent(QCloseEvent* evento) {
    if (Form_Unload()) {
        evento->accept();
        deleteLater(); // closed by its close box too, the window is gone (the registry lets go by itself)
        return;
    }
    evento->ignore();
    // the controller lets go of a window it asked to close; this one stays, so it is handed back
    if (m_ctrl)
        m_ctrl->ImpostaFinestraRighe(this);
}

void frmPrvDett::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

// The controller may be the caller of this close (ChiudiFrm): it goes once its call has returned.
void frmPrvDett::RilasciaController() {
    m_ui.timCtrlRig->stop();
    m_ctrl.Rilascia();
    shell::ChiudiProgrammaPrg(shell::ModoChiusura::DalTimer);
}

void frmPrvDett::Form_Resize() {
    if (m_ctrl)
        m_ctrl->Ridimensiona();
    if (!DisposizioneRighe::Disponi(*this, m_ui))
        return;
    if (m_pagine.Corrente() > 0)
        m_pagine.Sistema(m_pagine.Corrente(), false);
    m_tipi.SistemaPannelli();
}

} // namespace quote_rows
