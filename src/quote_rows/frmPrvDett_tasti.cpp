// The rows window's side of its keys (TastiRighe), its three pages, the grid's events, the focus traps and the
// search-mode button.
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
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The article label's colour depends on this flag, so it is painted again at each switch.
void frmPrvDett::CambiaSalvaInUscita() {
    m_c.obCodBarLostFocusSalva = !m_c.obCodBarLostFocusSalva;
    ColBackAutoSalva();
}

bool frmPrvDett::ConNotaLingua() const {
    return !ggUtil().EVuoto(QVariant(msNotaLinguaStampa()));
}

// Moves the panel along one axis at a time: LivelliInizio and LivelliFine keep its y, LivelliSu
// and LivelliGiu keep its x. The far positions are the ones m_caricamento holds, the near ones are
// fixed distances in twips, the upper one counted from the top of the grid. With another command
// the panel stays where it is.
void frmPrvDett::SpostaPannelloLivelli(ComandoTasto dove) {
    if (dove == ComandoTasto::LivelliInizio)
        m_ui.picLivelli->move(Twips::InPixel(60), m_ui.picLivelli->y());
    else if (dove == ComandoTasto::LivelliFine)
        m_ui.picLivelli->move(m_caricamento.PostoPannelloLivelli().x(), m_ui.picLivelli->y());
    else if (dove == ComandoTasto::LivelliSu)
        m_ui.picLivelli->move(m_ui.picLivelli->x(), m_ui.dbgRiga->y() + Twips::InPixel(100));
    else if (dove == ComandoTasto::LivelliGiu)
        m_ui.picLivelli->move(m_ui.picLivelli->x(), m_caricamento.PostoPannelloLivelli().y());
}

int frmPrvDett::TastiDellaFinestra(int& tasto, int& shift) {
    return util::GestisciTastiForm(tasto, shift, *this);
}

// A word without a button, or with a disabled one, is refused. A hidden button refuses its word
// too, except "Inserisci", which needs only to be enabled.
bool frmPrvDett::ParolaAmmessa(const QString& parola) const {
    const QAction* pulsante = Pulsante(parola);
    return pulsante && pulsante->isEnabled() && (pulsante->isVisible() || util::UgualeA(parola, "Inserisci"));
}

// Gives -1 when no widget of the application has the focus, the note's field number when one of
// the two notes has it, and 0 for another widget. The notes are recognised by object name, "txt_"
// followed by the field number, so renaming those boxes would break the test.
int frmPrvDett::NotaConFuoco() const {
    const QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco)
        return -1;
    for (int nota : {Campo::NotaSopra, Campo::NotaSotto})
        if (fuoco->objectName() == QStringLiteral("txt_%1").arg(nota))
            return nota;
    return 0;
}

void frmPrvDett::Naviga(int& tasto, int shift, QString& parola) {
    QString pulsante;
    util::TastiNavigazione(tasto, shift, *this, false, false, true, false, parola, pulsante);
}

void frmPrvDett::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

// Opens nothing by itself: it leaves a state for the timer, so the work runs after the grid's
// event has ended. State 2 acts on the next tick, while state 4 makes a tick return without acting
// and stays set until the article is there.
void frmPrvDett::dbgRiga_DblClick() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione)
        return;
    if (ggUtil().ValoreLong(txt(Campo::RigDet), false, true) != miRigaArticolo)
        miStatoTimer = 4; // the row's article is not loaded yet: MostraArticolo starts the timer
    else
        AvviaTimer(2);
}

// While the counter is suspended the controller is not asked and the box shows only the slash. The
// row-changed mark is reset in both cases, so it counts for one event.
void frmPrvDett::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_mbContatoreSospeso) {
        QString corrente, totale;
        Controller()->ContatoreRighe(LastRow, LastCol, m_mbRigaCambiata, corrente, totale);
        m_ui.txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
    } else {
        m_ui.txtRiga->setText(QStringLiteral(" / "));
    }
    m_mbRigaCambiata = 0;
}

// The active box is left at once, but GotTxtActive comes only with the tick of state 14, after the
// selection change is over. The timer holds a single state, so this one replaces a state still
// waiting.
void frmPrvDett::dbgRiga_SelChange(int& Cancel) {
    LostTxtActive();
    AvviaTimer(14);
    Controller()->CambioSelezione(Cancel);
}

// Entering one of the two trap boxes counts as pressing a key: trap 0 as Up, the other as Down.
// The focus is first moved to the payment-discount check box, if it can take it, so that the key
// is not handled with the focus still in the trap.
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

// The colour is worked out again after the switch, because ColBackAutoSalva reads the search mode
// from the globals.
void frmPrvDett::ComTipoRic_Click() {
    m_ui.comTipoRic->setText(shell::CambiaTipoRicerca());
    shell::SetFocusSicuro(txt(Campo::Articolo));
    ColBackAutoSalva();
}

void frmPrvDett::ColBackAutoSalva() {
    const auto& g = shell::globali();
    QPalette tavolozza = label1(Etichetta::Articolo)->palette();
    // The error colour needs both conditions: giRicCodBar at 1 and saving on leaving the field
    // switched on. If either is missing, the label goes back to the colour kept by m_caricamento.
    const bool rosso = g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva;
    tavolozza.setColor(QPalette::WindowText, UtilGenerali::ColoreDaBgr(rosso ? g.glColoreErrore : m_caricamento.ColoreArticolo()));
    label1(Etichetta::Articolo)->setPalette(tavolozza);
}

// The focus events of the text boxes and the traps, and the grid's events.
bool frmPrvDett::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    // Arrow and page keys in one of the window's combo boxes go to cob_KeyDown first. Other keys,
    // and combo boxes not in the cob map, take the normal path.
    if (evento->type() == QEvent::KeyPress)
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && m_ui.cob.key(combo, -1) >= 0) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // Pairs each Qt key with the Windows key code that cob_KeyDown works with.
            const std::pair<int, int> kNavigazione[] = {
                {Qt::Key_Up, 38}, {Qt::Key_Down, 40}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}};
            for (const auto& [qt, codice] : kNavigazione)
                if (tasto->key() == qt) {
                    int k = codice;
                    const int shift = (tasto->modifiers() & Qt::ShiftModifier) ? 1 : 0;
                    cob_KeyDown(m_ui.cob.key(combo), k, shift);
                    // A handler that sets the code to 0 has used the key up; returning true keeps
                    // the combo box from also changing its choice.
                    if (k == 0)
                        return true;
                }
        }
    if (w && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const bool entra = evento->type() == QEvent::FocusIn;
        if (w == m_ui.textSpost.value(0) || w == m_ui.textSpost.value(1)) {
            const int indice = w == m_ui.textSpost.value(0) ? 0 : 1;
            // The zero timer lets Qt finish the focus change first: TextSpost_GotFocus moves the
            // focus again, which must not happen inside the event that is still delivering it.
            if (entra)
                QTimer::singleShot(0, this, [this, indice] { TextSpost_GotFocus(indice); });
        } else if (w == m_ui.txtRiga) {
            if (entra)
                QTimer::singleShot(0, this, [this] { txtRiga_GotFocus(); });
        } else if (const int indice = m_ui.txt.key(w, -1); indice >= 0) {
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
        if (const int indice = m_ui.txt.key(w, -1); indice >= 0) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // A held key also sends repeated releases. They are skipped, so txt_KeyUp runs once,
            // when the key is really let go.
            if (!tasto->isAutoRepeat()) {
                int codice = CodiciTasti::CodiceWindows(*tasto);
                try {
                    txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
                } catch (const std::exception&) {
                    shell::frmMsgCom::MsgErrfrm();
                }
            }
        }
    // Focus events and key releases are only observed here: they still reach the box, which needs
    // them for its own cursor and editing.
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace quote_rows
