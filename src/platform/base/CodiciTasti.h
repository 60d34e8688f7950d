#pragma once

#include <Qt>

class QKeyEvent;

// The Windows key codes and shift states the windows' key routines test, and their Qt counterparts.
namespace CodiciTasti {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Invio = 13;
constexpr int Maiuscole = 16;
constexpr int Controllo = 17;
constexpr int Alt = 18;
constexpr int Esc = 27;
constexpr int Spazio = 32;
constexpr int PaginaSu = 33;
constexpr int PaginaGiu = 34;
constexpr int Fine = 35;
constexpr int Inizio = 36;
constexpr int Sinistra = 37;
constexpr int Su = 38;
constexpr int Destra = 39;
constexpr int Giu = 40;
constexpr int Ins = 45;
constexpr int Canc = 46;
constexpr int ZeroTastierino = 96; // the keypad digits run on to 105
constexpr int PerTastierino = 106;
constexpr int PiuTastierino = 107;
constexpr int MenoTastierino = 109;
constexpr int DecimaleTastierino = 110;
constexpr int DivisoTastierino = 111;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int Piu = 187; // plus and minus on the main keys
constexpr int Meno = 189;

// Shift states: they add up.
constexpr int StatoMaiuscole = 1;
constexpr int StatoControllo = 2;
constexpr int StatoAlt = 4;

// The Windows key code of a Qt key (Qt::Key_F1 -> 112); keypad digits and operators take their keypad codes
// when `modificatori` holds Qt::KeypadModifier. 0 for a key without a Windows code.
int CodiceWindows(int tastoQt, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
// The Qt key of a Windows key code; Qt::Key_unknown when none.
int TastoQt(int codiceWindows);
// The shift state (Shift 1, Ctrl 2, Alt 4) of Qt modifiers.
int StatoTasti(Qt::KeyboardModifiers modificatori);
// The Qt modifiers of a shift state.
Qt::KeyboardModifiers ModificatoriQt(int stato);
// Key code and shift state of a key event.
int CodiceWindows(const QKeyEvent& evento);
int StatoTasti(const QKeyEvent& evento);

} // namespace CodiciTasti
