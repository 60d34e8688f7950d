#pragma once

#include <QString>
#include <QVariant>

#include "ContrattiFinestre.h"

class QWidget;

// The keys every data window and dialog shares: F1 help, the Ctrl keys configured at the menu, find and
// replace inside text boxes, Enter as a move to the next field, navigation keys and Alt keys turned into
// toolbar words, and the filtering of typed characters.
//
// Key codes and shift states are the Windows ones of CodiciTasti (Shift 1, Ctrl 2, Alt 4, summed).
//
// Window contract, besides that of FrameworkFinestre.h: the command entry is FinestraComandi
// (ButtonComando); the toolbars are the child QToolBar objects named "tolCtrlSch" (page windows),
// "tolCtrlEle" (list windows) and "tolCtrlRig" (rows windows); a toolbar button is one of the toolbar's
// QAction objects, its key is the action's objectName (compared without regard to case). The controllers'
// TastoPremuto come through FinestraControllata; the window's own keys through FinestraConTasti.
namespace util {

// State of the key routines, kept for the program's whole run and shared by all windows.
struct StatoTastiFinestra {
    qint16 giUltimoTasto = 0;       // key code of the last key-down seen by GestisciTastiForm (after F1)
    qint16 giUltimoShift = 0;       // its shift state
    bool gbInvioMultiLinea = false; // the last Enter is meant for a multi-line box: FiltraTasto keeps it
    QString gsTestoCercato;         // the last searched text
    QString gsTestoSostituto;       // the last replacement text
    QVariant gvModoConfronto;       // search comparison: 1 letter case ignored, 0 exact; empty at start (= 1)
};
StatoTastiFinestra& statoTasti();

using ::FinestraConTasti;

// Turns the window's key preview on: every key press meant for the window or one of its controls goes first to
// the window's FinestraConTasti members. Installing it twice changes nothing. Errors raised by those members
// are shown with shell::MostraErrore and the key is swallowed.
void InstallaAnteprimaTasti(QWidget& finestra);

// First step of a window's key-down: F1 help; the Ctrl and Ctrl+Shift keys asked of the menu ("TastiCtrl");
// find and replace in the focused text box with Ctrl+Alt (+Shift) F, S, PageUp, PageDown; the comparison
// chosen with Ctrl+Alt (+Shift) key 92; Enter and Shift+Enter moving to the next or previous field (not in a
// data grid unless `anchGriglie`, nor in a multi-line box not wholly selected when `multiLinea`). Answers 1
// when the key was handled (KeyCode is then 0 and the window does nothing more with it), else 0. Errors of
// the help and of the menu pass to the caller.
int GestisciTastiForm(int& KeyCode, int& Shift, QWidget& finestra, bool anchGriglie = false, bool multiLinea = true);

// Second step of a window's key-down, after the window's own keys. The flags say which
// controllers the window has (as for ImpostaFormCarica): page windows turn Alt+PageUp/PageDown/Home/End into
// "Precedente", "Successivo", "Inizio", "Fine" (run when that toolbar button is enabled); list windows turn
// Up/Down into "Precedente", "Successiva"; rows windows turn PageUp/PageDown/Up/Down into "PageUp",
// "PageDown", "Precedente", "Successiva" (not in a multi-line box not wholly selected). Alt keys run the toolbar
// button the controller's TastoPremuto binds, when visible and enabled. `parola` and `tasto` carry a word or
// toolbar key the window chose (empty otherwise) and receive the ones picked. KeyCode is left as it was.
// Always answers 0; a page or list window lacking its toolbar, controller or ButtonComando raises
// ErroreEsecuzione (438, or 91 for a controller); the rows block ignores errors.
int TastiNavigazione(int& KeyCode, int Shift, QWidget& finestra, bool pagina, bool griglia, bool righe, bool lista,
                     QString& parola, QString& tasto);

// The keys that open a code box's lookup list when let go: F2 to F5 alone, F11 and F12 with any Shift, Ctrl or
// Alt.
bool TastoDiRicerca(int codiceTasto, int stato);

// The character a window's key-press keeps (0 drops it): with the personal parameter "TastierinoVirgola" =
// "S", the keypad decimal key (code 110 without shift) types "," for "."; otherwise Esc is dropped and Enter
// too, unless the last Enter was meant for a multi-line box.
int FiltraTasto(int KeyAscii);

} // namespace util
