#include "ComandiNeiControlli.h"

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

#include "ApriRigheSpese.h"
#include "ChiusuraTestata.h"
#include "AspettoTestata.h"
#include "CodiciTasti.h"
#include "ComandiTestata.h"
#include "Confronti.h"
#include "ContrattiFinestre.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "DuplicazioneNellaFinestra.h"
#include "FrameworkFinestre.h"
#include "MenuComandi.h"
#include "OperazioniTestataSuiControlli.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "ScadenzeTestata.h"
#include "ScelteSuiControlli.h"
#include "ScelteTestata.h"
#include "TastiFinestra.h"
#include "TestataPerRighe.h"
#include "Twips.h"
#include "UscitaCampoTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "Varianti.h"

namespace quote_header {

void ComandiNeiControlli::ButtonComando(const QString& psKey) {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl)
        return;
    // a duplication is confirmed first, and only of the quote stored under the key shown
    if (ctrl->StatoPagina() != 3 && util::StessoNome(psKey, "Duplica") &&
        (ctrl->RifiutaChiaveDigitata(psKey) || !m_c.duplicazione.ConfermaDupl()))
        return;
    // A value being typed is checked and decoded before the controller acts.
    const int indice = util::IndiceTxt(m_finestra.focusWidget());
    if (indice >= 0) {
        m_msCtrlAttivo = QStringLiteral("txt");
        m_msComandoInCorso = psKey;
        txt_LostFocus(indice);
        m_miTxtAttivo = indice;
        m_msComandoInCorso.clear();
    } else {
        m_msCtrlAttivo = m_finestra.focusWidget() ? m_finestra.focusWidget()->objectName() : QString();
        m_miTxtAttivo = -1;
    }
    // the controller acts; a save waits for every code to decode
    const int statoPrima = ctrl->StatoPagina();
    m_mbComandoInCorso = true;
    if (!util::StessoNome(psKey, "Salva") || m_decisioni.codiciValidi())
        ctrl->EseguiComandoPagina(psKey);
    if (m_c.chiusura.InChiusura())
        return; // the command closed the window
    // the commands that open a window of their own; a new quote just saved opens its rows
    if (util::StessoNome(psKey, "Stampa")) {
        m_c.righe.StampaDoc();
    } else if (util::StessoNome(psKey, "Spese")) {
        m_c.righe.GestSpese();
        return;
    } else if (util::StessoNome(psKey, "Dettaglio") || (ctrl->StatoPagina() == 1 && statoPrima == 2)) {
        m_c.righe.GestDettaglio(false, ModoDettaglio::Normale);
        return;
    }
    // the focus goes back to its box once the command is over
    QApplication::restoreOverrideCursor();
    Riprendi();
}

// Deferred focus restore: the box the command left gets its enter-field look back.
void ComandiNeiControlli::Timer() {
    m_mbComandoInCorso = false;
    m_ui.timCtrlSch->stop();
    if (m_miTxtAttivo < 0)
        return;
    const int indice = util::IndiceTxt(m_finestra.focusWidget());
    if (m_msCtrlAttivo == QLatin1String("txt") && QApplication::activeWindow() == &m_finestra &&
        indice == m_miTxtAttivo)
        txt_GotFocus(indice);
    m_msCtrlAttivo.clear();
    m_miTxtAttivo = -1;
}

void ComandiNeiControlli::Riprendi() {
    if (!m_c.chiusura.InChiusura())
        m_ui.timCtrlSch->start();
}

void ComandiNeiControlli::Azzera() {
    m_miTxtAttivo = -1;
    m_mbComandoInCorso = false;
    m_msComandoInCorso.clear();
}

// ---- pages ----

void ComandiNeiControlli::TasPagine_Click(int indice) {
    if (indice < 0 || indice == m_miPaginaCorrente)
        return;
    m_miPaginaCorrente = indice;
    m_finestra.setFocus(Qt::OtherFocusReason);
    SistemaPagina(m_miPaginaCorrente, true);
}

void ComandiNeiControlli::SistemaPagina(int piCorrente, bool pbSetFocus) {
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
        m_decisioni.mostraDocDestin();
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
        const int campo = PrimoCampoDellaPagina(piCorrente, m_ui.txt(CampoTestata::Listino)->isEnabled());
        QWidget* primo = campo >= 0 ? static_cast<QWidget*>(m_ui.txt(campo)) : m_ui.dbgDestin;
        if (primo && primo->isVisibleTo(&m_finestra) && primo->isEnabled())
            ggFinestre().MettiFuoco(primo);
    }
    // what the quote's state locks on the page
    const bool vuoto = ggUtil().EVuoto(m_ui.txt(CampoTestata::Stato));
    m_c.operazioni.AbilDisabVariaz(vuoto, !vuoto);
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

// ---- keys and clicks ----

void ComandiNeiControlli::Form_KeyDown(int& KeyCode, int& Shift) {
    // F9 switches the kind of search
    if (KeyCode == CodiciTasti::F9 && Shift == 0) {
        shell::CambiaTipoRicerca();
        return;
    }
    // Alt+1 to Alt+6 choose a page while the key strip takes input.
    if (Shift == CodiciTasti::StatoAlt && KeyCode >= '1' && KeyCode <= '6') {
        PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
        if (ctrl && ctrl->AreaTestata() && ctrl->AreaTestata()->isEnabled()) {
            m_ui.tasPagine->setCurrentIndex(KeyCode - '1');
            KeyCode = 0;
        }
    }
    // the keys every window shares
    if (util::GestisciTastiForm(KeyCode, Shift, m_finestra, false, true) > 0)
        return;
    // the window's own command keys
    const ComandoTasto comando = ComandoDelTasto(KeyCode, Shift);
    QString parola = comando.parola;
    if (comando.consuma)
        KeyCode = 0;
    // the navigation keys, with the command word chosen above
    QString tasto;
    util::TastiNavigazione(KeyCode, Shift, m_finestra, VERO, FALSO, FALSO, FALSO, parola, tasto);
}

// A click ticks or clears the box ("S" or "N" in its stored twin); grey only comes from Delete or a right click.
void ComandiNeiControlli::che_Click(int indice) {
    m_c.scelte.SpuntaCliccata(indice);
}

void ComandiNeiControlli::Cob_Click(int indice) {
    if (m_miTxtAttivo < 0)
        m_c.scelte.SceltaFatta(indice);
}

// In a search a box may be left grey: no condition on that flag.
void ComandiNeiControlli::che_Grigio(int indice) {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl || ctrl->StatoPagina() != 0)
        return;
    m_ui.che.value(indice)->setCheckState(Qt::PartiallyChecked);
    if (QLineEdit* gemello = m_ui.txt(indice))
        gemello->clear();
}

void ComandiNeiControlli::ComAnno_Click(int indice) {
    QLineEdit* anno = m_ui.txt(CampoTestata::Anno);
    if (ggUtil().EVuoto(anno) || ValiditaCampi::InErrore(anno)) {
        anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl)
        return;
    ctrl->CampiPagina(QStringLiteral("Anno")).oiKeyFisso = 2;
    ButtonComando(indice == 0 ? QStringLiteral("Inizio") : QStringLiteral("Fine"));
    if (PaginaSchedaTestata* ancora = m_c.pagina.Scheda())
        ancora->CampiPagina(QStringLiteral("Anno")).oiKeyFisso = 0;
}

void ComandiNeiControlli::ComHlp_Click(int indice) {
    if (indice == EtichettaTestata::GiorniScaduti) {
        m_c.scadenze.MostraScad(false);
        return;
    }
    shell::RichiamaKeyUp(m_campi, indice, CodiciTasti::F2);
}

void ComandiNeiControlli::dbgDett_DblClick() {
    const QModelIndex corrente = m_ui.dbgDett->currentIndex();
    if (corrente.isValid())
        m_c.perRighe.olPosDett = corrente.row();
    ButtonComando(QStringLiteral("Dettaglio"));
}

void ComandiNeiControlli::Filtra(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (const int indice = util::IndiceTxt(w); indice >= 0) {
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(indice);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(indice);
        else if (evento->type() == QEvent::KeyRelease) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            int codice = CodiciTasti::CodiceWindows(tasto->key(), tasto->modifiers());
            m_campi.txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
        }
    } else if (auto* c = qobject_cast<QComboBox*>(w); c && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        int codice = CodiciTasti::CodiceWindows(tasto->key(), tasto->modifiers());
        m_c.scelteSuiControlli.TastoGiu(c->objectName().mid(4).toInt(), codice, CodiciTasti::StatoTasti(*tasto));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const int indice = c->objectName().mid(4).toInt();
        if (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete)
            che_Grigio(indice);
        else if (evento->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
            che_Grigio(indice);
    }
}

// ---- a box entered and left ----

void ComandiNeiControlli::txt_GotFocus(int indice) {
    m_c.uscitaCampo.Entra(indice, m_mbComandoInCorso);
}

void ComandiNeiControlli::txt_LostFocus(int indice) {
    if (m_miTxtAttivo < 0)
        m_c.uscitaCampo.Lascia(indice, m_msComandoInCorso);
}

void ComandiNeiControlli::MostraCodificati() {
    const bool guardia = m_miTxtAttivo < 1;
    if (guardia)
        m_miTxtAttivo = 1;
    m_c.scelte.MostraCodificati(m_c.pagina.InRicerca());
    if (guardia)
        m_miTxtAttivo = -1;
}

// ---- the closing ----

void ComandiNeiControlli::LasciaPerChiudere() {
    QWidget* attivo = m_finestra.focusWidget();
    const int indice = util::IndiceTxt(attivo);
    m_msCtrlAttivo = indice >= 0 ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    if (indice >= 0)
        txt_LostFocus(indice);
    else
        m_miTxtAttivo = -1;
}

void ComandiNeiControlli::RiprendiDopoChiusura() {
    if (m_msCtrlAttivo != QLatin1String("txt"))
        return;
    if (const int indice = util::IndiceTxt(m_finestra.focusWidget()); indice >= 0)
        txt_GotFocus(indice);
}

} // namespace quote_header
