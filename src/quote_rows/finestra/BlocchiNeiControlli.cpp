/*
 * Carries the rows window's mode and the locks of its current row over to the Qt controls.
 * BlocchiRiga takes the decisions; the code here collects what it asks about (row state, current
 * tab, header VAT) and applies each verdict to the pages and fields. Both lock methods get their
 * fields from controlliDaBloccare, which searches the widget tree again on each call. A field's
 * verdict adds to its page's, since Qt keeps a child disabled while its panel is disabled.
 */
#include "BlocchiNeiControlli.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>

#include "AperturaFinestre.h"
#include "AspettoRighe.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "RigaPreventivo.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

// The input controls of the row panel: the controls inside a PicDati panel that take input.
bool ControlloDiInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// The PicDati panel a control lies in (-1 none): the nearest one among its containers.
int PannelloDi(const QWidget* w, const QMap<int, QWidget*>& pannelli) {
    // Starts at the parent, so a panel is not reported as lying in itself, and climbs until it
    // meets one of the panels.
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (const int i = pannelli.key(const_cast<QWidget*>(p), -1); i >= 0)
            return i;
    return -1;
}

// Invariato leaves the control as it is, so a verdict can keep what was set before it.
void ApplicaBlocco(QWidget* w, Blocco blocco) {
    if (blocco != Blocco::Invariato)
        w->setEnabled(blocco == Blocco::Abilitato);
}

} // namespace

void BlocchiNeiControlli::Modo(int valore) {
    const bool aperto = TestoVuoto(m_c.osStato);
    // Copy, cut and paste need both an empty osStato and a non-zero mode; Inserisci asks only for
    // the mode.
    for (const char* chiave : {"Copia", "Taglia", "Incolla"})
        if (QAction* a = m_ui.Pulsante(QString::fromLatin1(chiave)))
            a->setVisible(aperto && valore != 0);
    if (QAction* a = m_ui.Pulsante(QStringLiteral("Inserisci")))
        a->setVisible(valore != 0);
    // The double negation shows the caption when osStato is E or valore is 0: state E with mode 1
    // still shows it.
    if (QLabel* solo = m_ui.label1.value(Etichetta::SoloVisualizzazione))
        solo->setVisible(!(!util::UgualeA(m_c.osStato, "E") && valore != 0));
    if (GestPaginaRighe* ctrl = m_ctrl.Fatto()) {
        // The mode goes first: the paste test reads the enabled state it leaves and can only take
        // it away, not grant it.
        ctrl->ModoRighe(valore);
        // the controller enables its write words: a paste only while rows are marked
        if (QAction* incolla = m_ui.Pulsante(QStringLiteral("Incolla")))
            incolla->setEnabled(incolla->isEnabled() && m_f.copiaTaglia() != 0);
        QString corrente, totale;
        ctrl->RecCorrSuTot(corrente, totale);
        if (m_ui.txtRiga)
            m_ui.txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
    }
}

// Every input control of the row's pages with what the locks read of it; the row counter, the move boxes and,
// unless `conPromozione`, the promotion flag are never locked.
QList<std::pair<QWidget*, ControlloDaBloccare>> BlocchiNeiControlli::controlliDaBloccare(bool conPromozione) const {
    QList<std::pair<QWidget*, ControlloDaBloccare>> controlli;
    const QList<QWidget*> figli = m_widget.findChildren<QWidget*>();
    for (QWidget* w : figli) {
        if (!ControlloDiInput(w) || w == m_ui.txtRiga || m_ui.textSpost.key(qobject_cast<QLineEdit*>(w), -1) >= 0 ||
            (!conPromozione && w == static_cast<QWidget*>(m_ui.che.value(Campo::Promozione))))
            continue;
        // Controls outside the panels are left out. Those inside but not in txt carry -1 as their
        // index, and the VAT flag covers both the box and its lookup button.
        const int pagina = PannelloDi(w, m_ui.picDati);
        if (pagina >= 0)
            controlli.append(
                {w, ControlloDaBloccare{pagina, m_ui.txt.key(w, -1),
                                        w == m_ui.txt.value(Campo::Iva) || w == m_ui.comHlp.value(Campo::Iva)}});
    }
    return controlli;
}

void BlocchiNeiControlli::AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) {
    StatoBlocchi stato;
    stato.evasa = BlocchiRiga::Evasa(m_ui.Testo(Campo::StatoRiga)->text(), m_c.osStato);
    stato.scheda = m_ui.tasPagine ? m_ui.tasPagine->currentIndex() : -1;
    stato.ivaDaTestata = !TestoVuoto(m_c.osIvaTest);
    stato.statoVuoto = pbStatoEmpty;
    for (int p : BlocchiRiga::Pagine())
        m_ui.picDati.value(p)->setEnabled(BlocchiRiga::PaginaAbilitata(p, stato));
    // A fulfilled row stops here: its pages are set, while its fields keep their own enabled state
    // and the focus does not move.
    if (stato.evasa)
        return;
    for (const auto& [w, controllo] : controlliDaBloccare(false))
        ApplicaBlocco(w, BlocchiRiga::PerControllo(controllo, stato));
    m_f.impostaParametroComando(false);
    const auto& g = shell::globali();
    // A remembered level group counts only with gsGesTaglie at S; it then calls for a review just
    // as an article box in error does.
    const bool livelli = util::UgualeA(g.gsGesTaglie, "S") &&
                         (!TestoVuoto(m_ricordato.livGruppo1) || !TestoVuoto(m_ricordato.livGruppo2));
    const bool rivedere = ValiditaCampi::InErrore(m_ui.Testo(Campo::Articolo)) || livelli;
    switch (BlocchiRiga::Fuoco(m_ui.Testo(Campo::TipoRiga)->text(), stato, pbSetFocus, rivedere)) {
    case FuocoDopoBlocchi::Articolo:
        shell::SetFocusSicuro(m_ui.Testo(Campo::Articolo));
        break;
    case FuocoDopoBlocchi::Quantita:
        shell::SetFocusSicuro(m_ui.Testo(Campo::Quantita));
        break;
    case FuocoDopoBlocchi::Nessuno:
        break;
    }
}

void BlocchiNeiControlli::DisabCampiTerminale() {
    // Passing true brings in the promotion flag too, which AbilDisabVariaz leaves alone.
    for (const auto& [w, controllo] : controlliDaBloccare(true))
        ApplicaBlocco(w, BlocchiRiga::PerTerminale(controllo));
}

bool BlocchiNeiControlli::InVar() {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl)
        return false;
    // While consulting, only pending changes count; in any other state the row counts as changed
    // even before anything is typed.
    if (ctrl->StatoRighe() == GestPaginaRighe::Consultazione)
        return !ctrl->ModifichePendenti(false).isEmpty();
    return true;
}

} // namespace quote_rows
