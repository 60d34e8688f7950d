// The header window's command entry, pages, keys, check boxes and buttons.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "ComandiTestata.h"
#include "Confronti.h"
#include "CodiciTasti.h"
#include "ControlliCampo.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "PaginaSchedaTestata.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "Varianti.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::ButtonComando(const QString& psKey) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return;
    // a duplication is confirmed first
    if (ctrl->StatoPagina() != 3 && util::StessoNome(psKey, "Duplica") && !ConfermaDupl())
        return;
    // A value being typed is checked and decoded before the controller acts.
    const int indice = indiceTxt(focusWidget());
    if (indice >= 0) {
        m_msCtrlAttivo = QStringLiteral("txt");
        m_msComandoInCorso = psKey;
        txt_LostFocus(indice);
        m_miTxtAttivo = indice;
        m_msComandoInCorso.clear();
    } else {
        m_msCtrlAttivo = focusWidget() ? focusWidget()->objectName() : QString();
        m_miTxtAttivo = -1;
    }
    // the controller acts; a save waits for every code to decode
    const int statoPrima = ctrl->StatoPagina();
    m_mbComandoInCorso = true;
    if (!util::StessoNome(psKey, "Salva") || CodiciValidi())
        ctrl->EseguiComandoPagina(psKey);
    if (m_mbInChiusura)
        return; // the command closed the window
    // the commands that open a window of their own; a new quote just saved opens its rows
    if (util::StessoNome(psKey, "Stampa")) {
        StampaDoc();
    } else if (util::StessoNome(psKey, "Spese")) {
        m_apriRigheSpese.GestSpese();
        return;
    } else if (util::StessoNome(psKey, "Dettaglio") || (ctrl->StatoPagina() == 1 && statoPrima == 2)) {
        GestDettaglio(false, 0);
        return;
    }
    // the focus goes back to its box once the command is over
    QApplication::restoreOverrideCursor();
    if (!m_mbInChiusura)
        m_ui.timCtrlSch->start();
}

void frmPrvTest::tolCtrlSch_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

// Deferred focus restore: the box the command left gets its enter-field look back.
void frmPrvTest::timCtrlSch_Timer() {
    m_mbComandoInCorso = false;
    m_ui.timCtrlSch->stop();
    if (m_miTxtAttivo < 0)
        return;
    const int indice = indiceTxt(focusWidget());
    if (m_msCtrlAttivo == QLatin1String("txt") && QApplication::activeWindow() == this && indice == m_miTxtAttivo)
        txt_GotFocus(indice);
    m_msCtrlAttivo.clear();
    m_miTxtAttivo = -1;
}

void frmPrvTest::TasPagine_Click(int indice) {
    if (indice < 0 || indice == m_miPaginaCorrente)
        return;
    m_miPaginaCorrente = indice;
    setFocus(Qt::OtherFocusReason);
    SistemaPagina(m_miPaginaCorrente, true);
}

void frmPrvTest::SistemaPagina(int piCorrente, bool pbSetFocus) {
    QWidget* pagina = m_ui.pagine.value(piCorrente);
    if (!pagina)
        return;
    pagina->setEnabled(true);
    // The page fills the tab strip's client area.
    const QRect cornice = m_ui.cornicePagine->geometry();
    const int margine = Twips::InPixel(60);
    const int alto = m_ui.tasPagine->geometry().bottom() + 1 + margine;
    pagina->setGeometry(cornice.left() + margine, alto, cornice.width() - 2 * margine,
                        cornice.bottom() - alto - margine);
    // the destination documents are read when their page is shown
    if (piCorrente == 5)
        MostraDocDestin();
    pagina->setAutoFillBackground(true);
    pagina->raise();
    pagina->show();
    // Only the page shown takes input; the others stay behind it.
    for (int i = 0; i < m_ui.pagine.size(); ++i)
        if (i != piCorrente) {
            m_ui.pagine[i]->setEnabled(false);
            m_ui.pagine[i]->hide();
        }
    // The page's first field takes the focus, once the page is shown (the third page's is the hidden twin of its
    // check box: the focus stays where it was); the documents' page gives it to its grid.
    if (pbSetFocus) {
        const int campo = PrimoCampoDellaPagina(piCorrente, txt(CampoTestata::Listino)->isEnabled());
        QWidget* primo = campo >= 0 ? static_cast<QWidget*>(txt(campo)) : m_ui.dbgDestin;
        if (primo && primo->isVisibleTo(this) && primo->isEnabled())
            ggFinestre().MettiFuoco(primo);
    }
    // what the quote's state locks on the page
    const bool vuoto = ggUtil().EVuoto(txt(CampoTestata::Stato), 8);
    AbilDisabVariaz(vuoto, !vuoto);
    // The red marker under the selected tab.
    if (m_ui.tasPagine->currentIndex() != piCorrente) {
        const QSignalBlocker blocco(m_ui.tasPagine);
        m_ui.tasPagine->setCurrentIndex(piCorrente);
    }
    const QRect scheda = m_ui.tasPagine->tabRect(piCorrente).translated(m_ui.tasPagine->pos());
    m_ui.picEvid->setGeometry(scheda.left(), scheda.bottom() + 1 - Twips::InPixel(25), scheda.width(),
                              Twips::InPixel(50));
    m_ui.picEvid->raise();
}

void frmPrvTest::Form_KeyDown(int& KeyCode, int& Shift) {
    // F9 switches the kind of search
    if (KeyCode == 120 && Shift == 0) {
        shell::CambiaTipoRicerca();
        return;
    }
    // Alt+1 to Alt+6 choose a page while the key strip takes input.
    if (Shift == 4 && KeyCode >= 49 && KeyCode <= 54) {
        PaginaSchedaTestata* ctrl = Scheda();
        if (ctrl && ctrl->AreaTestata() && ctrl->AreaTestata()->isEnabled()) {
            m_ui.tasPagine->setCurrentIndex(KeyCode - 49);
            KeyCode = 0;
        }
    }
    // the keys every window shares
    if (util::GestisciTastiForm(KeyCode, Shift, *this, false, true) > 0)
        return;
    // the window's own command keys
    const ComandoTasto comando = ComandoDelTasto(KeyCode, Shift);
    QString parola = comando.parola;
    if (comando.consuma)
        KeyCode = 0;
    // the navigation keys, with the command word chosen above
    QString tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, VERO, FALSO, FALSO, FALSO, parola, tasto);
}

void frmPrvTest::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

// A click ticks or clears the box ("S" or "N" in its stored twin); grey only comes from Delete or a right click.
void frmPrvTest::che_Click(int indice) {
    m_scelte.SpuntaCliccata(indice);
}

// In a search a box may be left grey: no condition on that flag.
void frmPrvTest::che_Grigio(int indice) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl || ctrl->StatoPagina() != 0)
        return;
    che(indice)->setCheckState(Qt::PartiallyChecked);
    if (QLineEdit* gemello = txt(indice))
        gemello->clear();
}

void frmPrvTest::ComAnno_Click(int indice) {
    QLineEdit* anno = txt(CampoTestata::Anno);
    if (ggUtil().EVuoto(anno, 8) || ValiditaCampi::InErrore(anno)) {
        anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return;
    ctrl->CampiPagina(QStringLiteral("Anno")).oiKeyFisso = 2;
    ButtonComando(indice == 0 ? QStringLiteral("Inizio") : QStringLiteral("Fine"));
    if (PaginaSchedaTestata* ancora = Scheda())
        ancora->CampiPagina(QStringLiteral("Anno")).oiKeyFisso = 0;
}

void frmPrvTest::ComHlp_Click(int indice) {
    if (indice == EtichettaTestata::GiorniScaduti) {
        MostraScad(false);
        return;
    }
    shell::RichiamaKeyUp(*this, indice, 113);
}

void frmPrvTest::dbgDett_DblClick() {
    const QModelIndex corrente = m_ui.dbgDett->currentIndex();
    if (corrente.isValid())
        m_perRighe.olPosDett = corrente.row();
    ButtonComando(QStringLiteral("Dettaglio"));
}

bool frmPrvTest::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (const int indice = indiceTxt(w); indice >= 0) {
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(indice);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(indice);
        else if (evento->type() == QEvent::KeyRelease) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            int codice = CodiciTasti::CodiceWindows(tasto->key(), tasto->modifiers());
            txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
        }
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        int codice = CodiciTasti::CodiceWindows(tasto->key(), tasto->modifiers());
        cob_KeyDown(c->objectName().mid(4).toInt(), codice, CodiciTasti::StatoTasti(*tasto));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const int indice = c->objectName().mid(4).toInt();
        if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete)
            che_Grigio(indice);
        else if (evento->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
            che_Grigio(indice);
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace quote_header
