// The user's own entry order of the row fields and columns of the rows grid (personal "Preventivi" settings),
// kept by OrdineRighe.
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::DettOrdIns() {
    m_ordine.DaIndici(m_c.osDettOrdIns, m_ui.PosizioniTab(*this));
}

void frmPrvDett::DettOrdInsTab() {
    m_ordine.DaPosizioniTab(m_c.osDettOrdInsTab, m_ui.PosizioniTab(*this));
}

void frmPrvDett::DettOrdInsRip() {
    m_ordine.RicordaPosizioniProgetto(m_ui.PosizioniTab(*this));
}

void frmPrvDett::DettOrdCol() {
    m_ordine.DaColonne(m_c.osDettOrdCol);
}

} // namespace quote_rows
