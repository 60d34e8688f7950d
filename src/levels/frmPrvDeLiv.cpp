// The level-row list window: its controls' events and the deferred steps' timer.
#include "frmPrvDeLiv.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "CodiciTasti.h"
#include "ControlliCampo.h"
#include "ControllerRighe.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"

namespace levels {

// Builds the window and turns Qt events into calls to the handlers that do the work. The
// constructor runs costruisci, which creates the controls, wires toolbar, lookup buttons and
// timer, and must come before anything that reads m_ui. From then on eventFilter passes focus
// changes and key releases of the indexed boxes to the txt_ handlers, while toolbar clicks go by
// action name to ButtonComando. Resizing and row changes go to the rows controller in m_ctrl, and
// are skipped while there is none.
frmPrvDeLiv::frmPrvDeLiv(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrvDeLiv"));
    setWindowTitle(QStringLiteral("Dettagli Livelli del Preventivo"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    costruisci();
}

// An index with no box gives nullptr, so callers have to test the result.
QWidget* frmPrvDeLiv::txt(int indice) {
    return m_ui.txt.value(indice);
}
QWidget* frmPrvDeLiv::lab(int indice) {
    return m_ui.lab.value(indice);
}
QWidget* frmPrvDeLiv::label1(int indice) {
    return m_ui.label1.value(indice);
}
QWidget* frmPrvDeLiv::CampoTxt(int indice, bool appo) {
    return appo ? nullptr : m_ui.txt.value(indice);
}
void frmPrvDeLiv::MostraMessaggio(const QString& testo) {
    m_ui.messaggio->setText(testo);
}
QAction* frmPrvDeLiv::Pulsante(const QString& chiave) const {
    // The key is matched against the action's object name, ignoring case; the first match wins.
    for (QAction* a : m_ui.barra->actions())
        if (a->objectName().compare(chiave, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// ---- layout ---------------------------------------------------------------------------------------------------

void frmPrvDeLiv::costruisci() {
    m_ui.Costruisci(*this, *this);
    connect(m_ui.barra, &QToolBar::actionTriggered, this, &frmPrvDeLiv::tolCtrlRig_ButtonClick);
    // Each lambda copies its box index, because the iterator is gone by the time the button is
    // clicked.
    for (auto voce = m_ui.comHlp.cbegin(); voce != m_ui.comHlp.cend(); ++voce) {
        // The ".." button runs the F2 lookup of the box beside it.
        connect(voce.value(), &QToolButton::clicked, this,
                [this, indice = voce.key()] { shell::RichiamaKeyUp(*this, indice, CodiciTasti::F2); });
    }
    m_timCtrlRig = new QTimer(this);
    m_timCtrlRig->setObjectName(QStringLiteral("timCtrlRig"));
    // One start gives one timeout, reached only after control returns to the event loop; a further
    // deferred step needs a new start.
    m_timCtrlRig->setSingleShot(true);
    m_timCtrlRig->setInterval(1);
    connect(m_timCtrlRig, &QTimer::timeout, this, &frmPrvDeLiv::timCtrlRig_Timer);
}

// ---- events ---------------------------------------------------------------------------------------------------

bool frmPrvDeLiv::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (w == m_ui.txtRiga && evento->type() == QEvent::FocusIn) {
        // The counter never keeps the focus.
        QTimer::singleShot(0, this, [] {
            // This runs from the event loop, after the focus change has finished, and an exception
            // must not escape into Qt from here.
            try {
                shell::SpostaFocus(1);
            } catch (const ErroreEsecuzione&) {
                // no active window any more: nothing to move
            }
        });
        return false;
    }
    // Reverse lookup from widget to index; -1 means the widget is not one of the indexed boxes.
    if (const int indice = w ? m_ui.txt.key(qobject_cast<QLineEdit*>(w), -1) : -1; indice >= 0) {
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(indice);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(indice);
        else if (evento->type() == QEvent::KeyRelease) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // Holding F2 down sends repeated releases; only the final one counts, so a lookup
            // opens once.
            if (!tasto->isAutoRepeat()) {
                int codice = CodiciTasti::CodiceWindows(*tasto);
                txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
            }
        }
    }
    // The handlers above have run before the box itself processes the event.
    return QWidget::eventFilter(oggetto, evento);
}

void frmPrvDeLiv::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (m_ctrl)
        m_ctrl->Ridimensiona();
}

void frmPrvDeLiv::tolCtrlRig_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

void frmPrvDeLiv::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_ctrl)
        return;
    int lavoro = 0;
    QString corrente, totale;
    // Fills both texts by reference: "3" and "12" show as "3 / 12".
    m_ctrl->ContatoreRighe(LastRow, LastCol, lavoro, corrente, totale);
    m_ui.txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
}

} // namespace levels
