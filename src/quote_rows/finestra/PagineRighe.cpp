/*
 * Switches an article row between its pages: the chosen panel is sized to the frame and raised,
 * and the other pages are disabled and hidden. Apri and Scelta both go through Sistema, and Scelta
 * compares against the page number they share. Sistema moves the tab strip with its signals
 * blocked, while MostraScheda moves it with signals on.
 */
#include "PagineRighe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "UtilFinestre.h"

namespace quote_rows {

void PagineRighe::Apri(int pagina) {
    Sistema(pagina, false);
    m_corrente = pagina;
}

// The test below 1 also drops the -1 that QTabBar reports when no tab is current.
void PagineRighe::Scelta(int indice) {
    if (indice < 1 || indice == m_corrente)
        return;
    m_corrente = indice;
    // The window takes the focus before Sistema disables the old page; a focused box being
    // disabled would make Qt pass the focus on to another widget.
    m_widget.setFocus(Qt::OtherFocusReason);
    Sistema(m_corrente, true);
}

void PagineRighe::Sistema(int pagina, bool conFuoco) {
    // An unknown page number returns here, before anything on screen has changed.
    QWidget* scelta = m_ui.picDati.value(pagina);
    if (!scelta)
        return;
    scelta->setEnabled(true);
    scelta->show();
    // on a level row the focus stays off the fields: a click on a locked box would leave it on a free one
    const bool livelli = conFuoco && m_f.rigaDiLivelli && m_f.rigaDiLivelli();
    if (conFuoco && !livelli)
        ggFinestre().MettiFuoco(pagina == 2 ? static_cast<QWidget*>(m_ui.cob.value(Campo::DoveStampoDesLung))
                                            : m_ui.Testo(Campo::Articolo));
    scelta->setGeometry(m_ui.areaPagine->contentsRect());
    if (pagina == 3)
        m_f.paginaOrdiniInVista();
    scelta->raise();
    for (auto it = m_ui.picDati.cbegin(); it != m_ui.picDati.cend(); ++it)
        if (it.key() != pagina && it.key() <= 3) { // the pages, not the panels of the other row types
            it.value()->setEnabled(false);
            it.value()->hide();
        }
    // Without the blocker the strip would announce this change as if the user had chosen the tab.
    if (m_ui.tasPagine->currentIndex() != pagina) {
        const QSignalBlocker blocco(m_ui.tasPagine);
        m_ui.tasPagine->setCurrentIndex(pagina);
    }
    m_f.abilDisabVariaz(m_ui.Testo(Campo::StatoRiga)->text().trimmed().isEmpty(), !livelli);
}

bool PagineRighe::InVista() const {
    const QWidget* articolo = m_ui.picDett.value(0);
    // isHidden tells only of an explicit hide, so the answer can be true while the window itself
    // is not yet on screen.
    return articolo->isEnabled() && !articolo->isHidden();
}

void PagineRighe::MostraScheda(int pagina) {
    m_ui.tasPagine->setCurrentIndex(pagina);
}

} // namespace quote_rows
