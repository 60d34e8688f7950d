// Row types: the window's side of TipiRiga, the panel of each type shown in place of the others.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::MostraPannelloTipo(int pannello) {
    for (auto it = m_ui.picDett.cbegin(); it != m_ui.picDett.cend(); ++it)
        it.value()->setVisible(it.key() == pannello);
    // a descriptive or command row has no pages: its panel takes the pages' place
    const bool articolo = pannello == 0;
    if (m_ui.tasPagine && m_ui.areaPagine) {
        m_ui.tasPagine->setVisible(articolo);
        m_ui.areaPagine->setVisible(articolo);
    }
    if (!articolo) {
        SistemaPannelliTipo();
        PicDett(pannello)->raise();
    }
}

void frmPrvDett::SistemaPannelliTipo() {
    if (!m_ui.tasPagine || !m_ui.areaPagine)
        return;
    const QRect posto = m_ui.tasPagine->geometry().united(m_ui.areaPagine->geometry());
    for (int i : {1, 2})
        PicDett(i)->setGeometry(posto);
}

void frmPrvDett::MettiFuoco(QWidget* controllo) {
    ggFinestre().MettiFuoco(controllo);
}

void frmPrvDett::DimenticaRiduzioniProvvigioni() {
    m_rigaInModifica.MemoriaSconti().ridProvvTab = -2;
    m_rigaInModifica.MemoriaSconti().ridProvvQta = -2;
}

} // namespace quote_rows
