// What the rows controller's hooks (OperazioniSuiControlli) need of the rows window beyond its controls.
#include <QTabBar>

#include "frmPrvDett.h"

namespace quote_rows {

QVariant frmPrvDett::RicUltNum() {
    return m_operazioni.RicUltNum();
}

// The decodings of a stored article row: VAT, article, unit, revenue account, cost centre, used goods, discount.
void frmPrvDett::MostraArticoloRiga() {
    MostraIva();
    MostraArticolo(false, false, true);
    MostraUM();
    MostraCRicavi(false);
    MostraCentroDiCosto();
    MostraBeneUsato();
    MostraScontoTot(false, false);
    if (m_ui.tasPagine && m_ui.tasPagine->currentIndex() == 3)
        MostraDocDestProv();
}

} // namespace quote_rows
