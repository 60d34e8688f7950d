// The rows window's keys, its three pages, the grid's events, the focus traps and the search-mode button.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include "AperturaFinestre.h"
#include "Confronti.h"
#include "CodiciTasti.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "ModelloRighe.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

constexpr int kF6 = 117, kF8 = 119, kF9 = 120, kF10 = 121, kF11 = 122;
constexpr int kCtrl = 2, kAlt = 4, kCtrlAlt = 6;

} // namespace

void frmPrvDett::Form_KeyDown(int& KeyCode, int& Shift) {
    using namespace CodiciTasti;
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const QString tipo = txt(Campo::TipoRiga)->text();
    if (KeyCode == Esc && Shift == 0 && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        AnnullaIns();
    if (Shift == 0 && tastoTipoRiga(KeyCode, tipo))
        return;
    if (tastoPannelloLivelli(KeyCode, Shift))
        return;
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola;
    bool f10 = KeyCode == kF10 && Shift == 0;
    // F10 on a new article row left empty drops the row and closes the window
    if (f10 && ctrl->StatoRighe() == GestPaginaRighe::Inserimento &&
        (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) && ggUtil().EVuoto(txt(Campo::Articolo)) &&
        ggUtil().EVuoto(txt(Campo::Descrizione))) {
        AnnullaIns();
        parola = QStringLiteral("Chiudi");
        f10 = false;
    }
    // Alt+1 to Alt+3 choose the page
    if (Shift == kAlt && KeyCode >= '1' && KeyCode <= '3' && m_picDett.value(0)->isEnabled() &&
        !m_picDett.value(0)->isHidden()) { // a descriptive or command row has no pages
        m_tasPagine->setCurrentIndex(KeyCode - '0');
        KeyCode = 0;
        return;
    }
    if (Shift == kAlt)
        parola = parolaDelTasto(KeyCode, parola);
    if (f10)
        parola = QStringLiteral("Inserisci");
    // A word of the window runs only while its toolbar button may be pressed ("Inserisci" is kept out of sight).
    if (!parola.isEmpty()) {
        QAction* pulsante = Pulsante(parola);
        if (!pulsante || !pulsante->isEnabled() || (!pulsante->isVisible() && !util::UgualeA(parola, "Inserisci")))
            parola.clear();
    }
    // the arrows and page keys move through the rows, except inside the notes
    const bool navigazione = KeyCode == PaginaSu || KeyCode == PaginaGiu || KeyCode == Su || KeyCode == Giu;
    const int nota = QApplication::focusWidget()
                         ? QApplication::focusWidget()->objectName() == QLatin1String("txt_420")   ? 420
                           : QApplication::focusWidget()->objectName() == QLatin1String("txt_440") ? 440
                                                                                                   : 0
                         : -1;
    const QString comando = parola;
    if (!navigazione || nota == 0) {
        QString tasto;
        util::TastiNavigazione(KeyCode, Shift, *this, false, false, true, false, parola, tasto);
    }
    // the key of "Inserisci" goes no further
    if (util::UgualeA(comando, "Inserisci"))
        KeyCode = 0;
}

// F9 the search mode, F8 and F6 the row type, F11 the language note of an article row; true when handled.
bool frmPrvDett::tastoTipoRiga(int KeyCode, const QString& tipo) {
    if (KeyCode == kF9) {
        ComTipoRic_Click();
        return true;
    }
    if (KeyCode == kF8) {
        ComTipoRiga_Click(util::UgualeA(tipo, "A") ? 0 : 1);
        return true;
    }
    if (KeyCode == kF6) {
        ComTipoRiga_Click(util::UgualeA(tipo, "C") ? 0 : 2);
        return true;
    }
    if (KeyCode == kF11 && util::UgualeA(tipo, "A") && !ggUtil().EVuoto(QVariant(msNotaLinguaStampa())))
        ChiediNotaLingua();
    return false;
}

// Ctrl+Alt+S switches the save on leaving a scanned code; Ctrl with Home, End, PgUp, PgDn moves the level panel.
// True when handled.
bool frmPrvDett::tastoPannelloLivelli(int KeyCode, int Shift) {
    using namespace CodiciTasti;
    if (Shift == kCtrlAlt && KeyCode == 'S') {
        m_c.obCodBarLostFocusSalva = !m_c.obCodBarLostFocusSalva;
        ColBackAutoSalva();
        return true;
    }
    if (Shift != kCtrl)
        return false;
    if (KeyCode == Inizio)
        m_picLivelli->move(Twips::InPixel(60), m_picLivelli->y());
    else if (KeyCode == Fine)
        m_picLivelli->move(m_mlLeftPicLiv, m_picLivelli->y());
    else if (KeyCode == PaginaSu)
        m_picLivelli->move(m_picLivelli->x(), m_dbgRiga->y() + Twips::InPixel(100));
    else if (KeyCode == PaginaGiu)
        m_picLivelli->move(m_picLivelli->x(), m_mlTopPicLiv);
    else
        return false;
    return true;
}

// The window's word of an Alt key (Alt+E, O, X, W, L, K, B); `parola` when the key has none.
QString frmPrvDett::parolaDelTasto(int KeyCode, const QString& parola) const {
    const std::pair<int, const char*> parole[] = {{'E', "EsciNoSalva"},  {'O', "Copia"},   {'X', "Taglia"},
                                                  {'W', "Incolla"},      {'L', "Livelli"}, {'K', "LivelliCrea"},
                                                  {'B', "LetturaDaFile"}};
    for (const auto& [tasto, voce] : parole)
        if (KeyCode == tasto)
            return QString::fromLatin1(voce);
    return parola;
}

void frmPrvDett::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

void frmPrvDett::TasPagine_Click(int indice) {
    if (indice < 1 || indice == m_miPagina)
        return;
    m_miPagina = indice;
    setFocus(Qt::OtherFocusReason);
    SistemaPagina(m_miPagina, true);
}

void frmPrvDett::SistemaPagina(int piCorrente, bool pbSetFocus) {
    QWidget* pagina = m_picDati.value(piCorrente);
    if (!pagina)
        return;
    // the page comes into sight
    pagina->setEnabled(true);
    pagina->show();
    // the focus goes to its first field
    if (pbSetFocus)
        ggUtil().MettiFuoco(piCorrente == 2 ? static_cast<QWidget*>(cob(Campo::DoveStampoDesLung))
                                            : txt(Campo::Articolo));
    // it fills the frame of the pages
    pagina->setGeometry(m_areaPagine->contentsRect());
    // the sales orders of the row are read when the page 3 is first shown
    if (piCorrente == 3 && !m_mbDocDestFatto)
        MostraDocDestProv();
    // the other pages go out of sight and the tab follows
    pagina->raise();
    for (auto it = m_picDati.cbegin(); it != m_picDati.cend(); ++it)
        if (it.key() != piCorrente && it.key() <= 3) { // the pages, not the panels of the other row types
            it.value()->setEnabled(false);
            it.value()->hide();
        }
    if (m_tasPagine->currentIndex() != piCorrente) {
        const QSignalBlocker blocco(m_tasPagine);
        m_tasPagine->setCurrentIndex(piCorrente);
    }
    // the row's fields as its state allows
    AbilDisabVariaz(txt(Campo::StatoRiga)->text().trimmed().isEmpty(), true);
}

void frmPrvDett::dbgRiga_DblClick() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione)
        return;
    if (ggUtil().ValoreLong(txt(Campo::RigDet), false, true) != miRigaArticolo)
        miStatoTimer = 4; // the row's article is not loaded yet: MostraArticolo starts the timer
    else
        AvviaTimer(2);
}

void frmPrvDett::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_mbContatoreSospeso) {
        QString corrente, totale;
        Controller()->ContatoreRighe(LastRow, LastCol, m_mbRigaCambiata, corrente, totale);
        m_txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
    } else {
        m_txtRiga->setText(QStringLiteral(" / "));
    }
    m_mbRigaCambiata = 0;
}

void frmPrvDett::dbgRiga_SelChange(int& Cancel) {
    LostTxtActive();
    AvviaTimer(14);
    Controller()->CambioSelezione(Cancel);
}

void frmPrvDett::TextSpost_GotFocus(int Index) {
    if (QCheckBox* casella = che(Campo::SoggScontoPag); casella && casella->isEnabled() && casella->isVisible())
        casella->setFocus();
    int tasto = Index == 0 ? CodiciTasti::Su : CodiciTasti::Giu;
    int nessuno = 0;
    Form_KeyDown(tasto, nessuno);
}

void frmPrvDett::com_Click(int Index) {
    if (Index == Campo::DataCompDa)
        MostraCompetenza();
}

void frmPrvDett::ComTipoRic_Click() {
    m_comTipoRic->setText(shell::CambiaTipoRicerca());
    shell::SetFocusSicuro(txt(Campo::Articolo));
    ColBackAutoSalva();
}

void frmPrvDett::ColBackAutoSalva() {
    const auto& g = shell::globali();
    QPalette tavolozza = label1(Etichetta::Articolo)->palette();
    const bool rosso = g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva;
    tavolozza.setColor(QPalette::WindowText, UtilGenerali::ColoreDaBgr(rosso ? g.glColoreErrore : m_mlColoreArticolo));
    label1(Etichetta::Articolo)->setPalette(tavolozza);
}

// The focus events of the text boxes and the traps, and the grid's events.
bool frmPrvDett::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (evento->type() == QEvent::KeyPress)
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && m_cob.key(combo, -1) >= 0) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            const std::pair<int, int> kNavigazione[] = {
                {Qt::Key_Up, 38}, {Qt::Key_Down, 40}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}};
            for (const auto& [qt, codice] : kNavigazione)
                if (tasto->key() == qt) {
                    int k = codice;
                    const int shift = (tasto->modifiers() & Qt::ShiftModifier) ? 1 : 0;
                    cob_KeyDown(m_cob.key(combo), k, shift);
                    if (k == 0)
                        return true;
                }
        }
    if (w && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const bool entra = evento->type() == QEvent::FocusIn;
        if (w == m_textSpost.value(0) || w == m_textSpost.value(1)) {
            const int indice = w == m_textSpost.value(0) ? 0 : 1;
            if (entra)
                QTimer::singleShot(0, this, [this, indice] { TextSpost_GotFocus(indice); });
        } else if (w == m_txtRiga) {
            if (entra)
                QTimer::singleShot(0, this, [this] { txtRiga_GotFocus(); });
        } else if (const int indice = m_txt.key(w, -1); indice >= 0) {
            // a failure of a field's step is shown; it never leaves the event loop
            try {
                if (entra)
                    txt_GotFocus(indice);
                else
                    txt_LostFocus(indice);
            } catch (const std::exception&) {
                shell::frmMsgCom::MsgErrfrm();
            }
        }
    }
    if (w && evento->type() == QEvent::KeyRelease)
        if (const int indice = m_txt.key(w, -1); indice >= 0) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (!tasto->isAutoRepeat()) {
                int codice = CodiciTasti::CodiceWindows(*tasto);
                try {
                    txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
                } catch (const std::exception&) {
                    shell::frmMsgCom::MsgErrfrm();
                }
            }
        }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace quote_rows
