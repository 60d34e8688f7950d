/*
 * Sorts the events that reach the window's filter and hands them to the handlers given at
 * construction. Filtra holds back only a navigation key pressed in one of the window's lists;
 * focus changes, key releases and toolbar releases run their handler and still reach the control.
 * Text boxes share m_campoConFuoco, which ties an exit step to a box that was entered before.
 */
#include "EventiNeiControlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <exception>
#include <utility>

#include "AspettoRighe.h"
#include "CodiciTasti.h"
#include "ControlliRighe.h"
#include "TastiRighe.h"
#include "frmMsgCom.h"

namespace quote_rows {

bool EventiNeiControlli::Filtra(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (evento->type() == QEvent::KeyPress && tastoNellaLista(w, evento))
        return true;
    if (w && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        fuoco(w, evento->type() == QEvent::FocusIn);
    if (w && evento->type() == QEvent::KeyRelease)
        tastoRilasciato(w, evento);
    if (w && w == m_ui.barra && evento->type() == QEvent::MouseButtonRelease)
        rilascioSullaBarra(evento);
    return false;
}

bool EventiNeiControlli::tastoNellaLista(QWidget* lista, QEvent* evento) {
    auto* combo = qobject_cast<QComboBox*>(lista);
    if (!combo || m_ui.cob.key(combo, -1) < 0)
        return false;
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    const std::pair<int, int> kNavigazione[] = {{Qt::Key_Up, CodiciTasti::Su},
                                                {Qt::Key_Down, CodiciTasti::Giu},
                                                {Qt::Key_PageUp, CodiciTasti::PaginaSu},
                                                {Qt::Key_PageDown, CodiciTasti::PaginaGiu}};
    for (const auto& [qt, codice] : kNavigazione)
        if (tasto->key() == qt) {
            // TastoInLista answers through its argument. Key_Down goes in as Giu; when
            // ScorreLeRighe takes it, k comes back 0 and the list keeps its entry, otherwise the
            // press is left to the list.
            int k = codice;
            TastoInLista(k, (tasto->modifiers() & Qt::ShiftModifier) ? CodiciTasti::StatoMaiuscole : 0);
            if (k == 0)
                return true;
        }
    return false;
}

void EventiNeiControlli::TastoInLista(int& KeyCode, int Shift) {
    if (TastiRighe::ScorreLeRighe(KeyCode, Shift))
        KeyCode = 0;
}

void EventiNeiControlli::fuoco(QWidget* w, bool entra) {
    if (w == m_ui.textSpost.value(0) || w == m_ui.textSpost.value(1)) {
        const int indice = w == m_ui.textSpost.value(0) ? 0 : 1;
        // Put off until the current focus event is finished, because the handler moves the focus
        // itself. With m_widget as context the call is dropped if the window is destroyed first.
        if (entra)
            QTimer::singleShot(0, &m_widget, [this, indice] { TextSpost_GotFocus(indice); });
    } else if (w == m_ui.txtRiga) {
        if (entra)
            QTimer::singleShot(0, &m_widget, [this] { m_f.entraNelContatore(); });
    } else if (const int indice = m_ui.txt.key(w, -1); indice >= 0) {
        // a box that never took the focus (it was passed on while coming to it) has nothing to leave
        if (!entra && w != m_campoConFuoco)
            return;
        // Set before the step runs: an entry step that passes the focus on still gets this box's
        // exit, and a second FocusOut during the exit step finds nothing to leave.
        m_campoConFuoco = entra ? w : nullptr;
        // a failure of a field's step is shown; it never leaves the event loop
        try {
            if (entra)
                m_f.entraNelCampo(indice);
            else
                m_f.lasciaCampo(indice);
        } catch (const std::exception&) {
            shell::frmMsgCom::MsgErrfrm();
        }
    }
}

void EventiNeiControlli::tastoRilasciato(QWidget* w, QEvent* evento) {
    const int indice = m_ui.txt.key(w, -1);
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    // A key held down can report repeated releases marked as auto-repeat; only the real one runs
    // the box's keys.
    if (indice < 0 || tasto->isAutoRepeat())
        return;
    int codice = CodiciTasti::CodiceWindows(*tasto);
    try {
        m_f.tastoRilasciato(indice, codice, CodiciTasti::StatoTasti(*tasto));
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void EventiNeiControlli::TextSpost_GotFocus(int Index) {
    // Takes the focus off the trap when the flag can receive it, since a widget that already holds
    // the focus gets no new FocusIn.
    if (QCheckBox* casella = m_ui.che.value(Campo::SoggScontoPag);
        casella && casella->isEnabled() && casella->isVisible())
        casella->setFocus();
    int tasto = Index == 0 ? CodiciTasti::Su : CodiciTasti::Giu;
    int nessuno = 0;
    m_f.tastoPremuto(tasto, nessuno);
}

void EventiNeiControlli::rilascioSullaBarra(QEvent* evento) {
    const auto* mouse = static_cast<QMouseEvent*>(evento);
    const int pulsante = mouse->button() == Qt::LeftButton     ? 1
                         : mouse->button() == Qt::RightButton  ? 2
                         : mouse->button() == Qt::MiddleButton ? 4
                                                               : 0;
    m_f.rilascioSullaBarra(pulsante, CodiciTasti::StatoTasti(mouse->modifiers()), mouse->position().toPoint());
}

} // namespace quote_rows
