/*
 * Makes the rows controller and its window-side adapter together on first use, and parts with both
 * when the window closes.
 */
#include "ControllerSuRichiesta.h"

#include "ControllerRighe.h"
#include "GestPaginaRighe.h"

namespace util {

ControllerSuRichiesta::ControllerSuRichiesta() = default;

// Defined here because the header only forward-declares the two owned types, and unique_ptr needs
// them complete to delete them.
ControllerSuRichiesta::~ControllerSuRichiesta() = default;

GestPaginaRighe* ControllerSuRichiesta::Controller() {
    if (!m_ctrl && !m_inChiusura) {
        m_ctrl = std::make_unique<GestPaginaRighe>();
        m_ctrlFinestra = std::make_unique<ControllerRighe>(*m_ctrl);
    }
    return m_ctrl.get();
}

ControllerFinestra* ControllerSuRichiesta::Finestra() {
    Controller();
    return m_ctrlFinestra.get();
}

void ControllerSuRichiesta::Rilascia() {
    if (m_ctrl) {
        m_ctrl->ImpostaFinestraRighe(nullptr);
        // Ownership passes to the event loop, since the controller may be the caller and must
        // outlive this call.
        m_ctrl.release()->deleteLater();
    }
    m_ctrlFinestra.reset();
    m_inChiusura = true;
}

} // namespace util
