/*
 * Holds the page controller that the first Scheda call builds; a mere Stato or InRicerca query can
 * build it too.
 */
#include "PaginaSuRichiesta.h"

#include <QWidget>

#include "PaginaSchedaTestata.h"

namespace quote_header {

PaginaSuRichiesta::PaginaSuRichiesta() = default;

// Defined here because unique_ptr can delete only a complete type.
PaginaSuRichiesta::~PaginaSuRichiesta() = default;

PaginaSchedaTestata* PaginaSuRichiesta::Scheda() {
    if (!m_ctrl && !m_rilasciata)
        m_ctrl = std::make_unique<PaginaSchedaTestata>();
    return m_ctrl.get();
}

int PaginaSuRichiesta::Stato() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ctrl ? ctrl->StatoPagina() : -1;
}

bool PaginaSuRichiesta::InRicerca() {
    return Stato() == StatoScheda::Ricerca;
}

std::unique_ptr<PaginaSchedaTestata> PaginaSuRichiesta::Rilascia() {
    // Otherwise the next Scheda or Stato call would build another controller.
    m_rilasciata = true;
    return std::move(m_ctrl);
}

} // namespace quote_header
