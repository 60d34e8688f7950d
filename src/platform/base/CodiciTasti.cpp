/*
 * Translates key codes and shift states between Qt and Windows in both directions. CodiceWindows
 * tries the keypad codes first, then the ranges it can compute, then the table; TastoQt searches
 * the other way, and the event overloads only unpack the event. The way back loses the keypad:
 * keypad 1 gives 97, 97 gives Qt::Key_1, and that key without the modifier gives 49.
 */
#include "CodiciTasti.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace CodiciTasti {

namespace {

// Keys whose Windows code is not their Qt code. Letters and digits share their codes (A = 65, 0 = 48).
constexpr std::array<std::pair<int, int>, 39> tabella{{
    {Qt::Key_Backspace, Backspace},
    {Qt::Key_Tab, Tab},
    {Qt::Key_Backtab, Tab},
    {Qt::Key_Return, Invio},
    {Qt::Key_Enter, Invio},
    {Qt::Key_Shift, Maiuscole},
    {Qt::Key_Control, Controllo},
    {Qt::Key_Alt, Alt},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, Esc},
    {Qt::Key_Space, Spazio},
    {Qt::Key_PageUp, PaginaSu},
    {Qt::Key_PageDown, PaginaGiu},
    {Qt::Key_End, Fine},
    {Qt::Key_Home, Inizio},
    {Qt::Key_Left, Sinistra},
    {Qt::Key_Up, Su},
    {Qt::Key_Right, Destra},
    {Qt::Key_Down, Giu},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, Ins},
    {Qt::Key_Delete, Canc},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, Piu},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, Meno},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_Asterisk, PerTastierino},
    {Qt::Key_Plus, PiuTastierino},
    {Qt::Key_Menu, 93},
}};

// Keypad keys: digits 96-105, then * + - . / .
int codiceTastierino(int tastoQt) {
    if (tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9)
        return ZeroTastierino + (tastoQt - Qt::Key_0);
    switch (tastoQt) {
    case Qt::Key_Asterisk:
        return PerTastierino;
    case Qt::Key_Plus:
        return PiuTastierino;
    case Qt::Key_Minus:
        return MenoTastierino;
    // Either decimal sign gives 110, so the keypad's decimal key has one code whichever sign it
    // types.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return DecimaleTastierino;
    case Qt::Key_Slash:
        return DivisoTastierino;
    default:
        return 0;
    }
}

} // namespace

int CodiceWindows(int tastoQt, Qt::KeyboardModifiers modificatori) {
    // The keypad must be tested before the ranges below, or keypad 7 would give 55 instead of 103.
    // A keypad key that gets 0 here falls through: Enter finds its 13 in the table.
    if (modificatori & Qt::KeypadModifier) {
        if (const int c = codiceTastierino(tastoQt))
            return c;
    }
    if (tastoQt >= Qt::Key_F1 && tastoQt <= Qt::Key_F24)
        return F1 + (tastoQt - Qt::Key_F1);
    if ((tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z) || (tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9))
        return tastoQt;
    for (const auto& [qt, windows] : tabella) {
        if (qt == tastoQt)
            return windows;
    }
    return 0;
}

int TastoQt(int codiceWindows) {
    if (codiceWindows >= F1 && codiceWindows <= F1 + 23)
        return Qt::Key_F1 + (codiceWindows - F1);
    if ((codiceWindows >= 'A' && codiceWindows <= 'Z') || (codiceWindows >= '0' && codiceWindows <= '9'))
        return codiceWindows;
    // Codes 97 to 105 are also lower-case letters in ASCII, but here they count as keypad digits:
    // 97 gives Qt::Key_1, not A.
    if (codiceWindows >= ZeroTastierino && codiceWindows <= ZeroTastierino + 9)
        return Qt::Key_0 + (codiceWindows - ZeroTastierino);
    // The table holds minus, period and slash only under their main-key codes, so 109, 110 and 111
    // need tests of their own; 106 and 107 are found in the table.
    if (codiceWindows == MenoTastierino)
        return Qt::Key_Minus;
    if (codiceWindows == DecimaleTastierino)
        return Qt::Key_Period;
    if (codiceWindows == DivisoTastierino)
        return Qt::Key_Slash;
    // The first entry of a code is its usual key (Return before Enter, Tab before Backtab).
    for (const auto& [qt, windows] : tabella) {
        if (windows == codiceWindows)
            return qt;
    }
    return Qt::Key_unknown;
}

// Other modifiers, such as Meta or the keypad's, are dropped; Ctrl with Shift gives 2 + 1 = 3.
int StatoTasti(Qt::KeyboardModifiers modificatori) {
    int stato = 0;
    if (modificatori & Qt::ShiftModifier)
        stato |= StatoMaiuscole;
    if (modificatori & Qt::ControlModifier)
        stato |= StatoControllo;
    if (modificatori & Qt::AltModifier)
        stato |= StatoAlt;
    return stato;
}

// Bits other than these three are ignored; 6 gives Ctrl and Alt.
Qt::KeyboardModifiers ModificatoriQt(int stato) {
    Qt::KeyboardModifiers m = Qt::NoModifier;
    if (stato & StatoMaiuscole)
        m |= Qt::ShiftModifier;
    if (stato & StatoControllo)
        m |= Qt::ControlModifier;
    if (stato & StatoAlt)
        m |= Qt::AltModifier;
    return m;
}

int CodiceWindows(const QKeyEvent& evento) {
    return CodiceWindows(evento.key(), evento.modifiers());
}

int StatoTasti(const QKeyEvent& evento) {
    return StatoTasti(evento.modifiers());
}

} // namespace CodiciTasti
