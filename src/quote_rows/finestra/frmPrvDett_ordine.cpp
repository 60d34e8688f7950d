// The user's own entry order of the row fields and columns of the rows grid (personal "Preventivi" settings),
// kept by OrdineRighe.
#include "FrameworkFinestre.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::DettOrdIns() {
    m_ordine.DaIndici(m_c.osDettOrdIns);
}

void frmPrvDett::DettOrdInsTab() {
    m_ordine.DaPosizioniTab(m_c.osDettOrdInsTab);
}

void frmPrvDett::DettOrdInsRip() {
    m_ordine.RicordaPosizioniProgetto();
}

void frmPrvDett::DettOrdCol() {
    m_ordine.DaColonne(m_c.osDettOrdCol);
}

int frmPrvDett::PosizioneTabCampo(int indice) const {
    return util::PosizioneTab(*this, m_ui.txt.value(indice));
}

int frmPrvDett::PosizioneTabPrecedente(int limite, const QList<int>& indici) {
    return util::OrdinaTestiTab(limite, *this, indici);
}

} // namespace quote_rows
