/*
 * Turns a window's key events into actions in steps that share the state kept by statoTasti.
 * GestisciTastiForm comes first: after help has had its chance it records the key, then tries the
 * menu, find and replace or the Enter move, and zeroes KeyCode when one of them took it.
 * TastiNavigazione then maps keys to toolbar buttons or ButtonComando words. FiltraTasto works on
 * the typed character and relies on the key, shift state and Enter flag stored earlier.
 */
#include "TastiFinestra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QWidget>

#include "ContestoProgramma.h"
#include "Aiuto.h"
#include "CodiciTasti.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "MenuClient.h"
#include "TastiFinestra_casella.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace util {
namespace {

using namespace CodiciTasti;

const QString origine = QStringLiteral("TastiFinestra");

constexpr int ShiftCtrl = StatoControllo;                                         // 2
constexpr int ShiftCtrlMaiuscole = StatoControllo | StatoMaiuscole;               // 3
constexpr int ShiftCtrlAlt = StatoControllo | StatoAlt;                           // 6
constexpr int ShiftCtrlAltMaiuscole = StatoControllo | StatoAlt | StatoMaiuscole; // 7
constexpr int TastoConfronto = 92; // with Ctrl+Alt: the search's comparison

// True when the control is a data grid or lies inside one (a cell editor).
bool EGriglia(const QWidget* controllo) {
    // The window itself is still tested before the walk ends there, so a grid that is the parent
    // of a separate dialog does not count for the dialog's controls.
    for (const QWidget* w = controllo; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// The Ctrl step: the menu decides what Ctrl+key (code) or Ctrl+Shift+key (minus the code) does.
bool TastoCtrl(int KeyCode, int Shift) {
    MenuClient* menu = shell::globali().ggMenuClient;
    // The Ctrl, Shift and Alt keys pressed alone are no Ctrl key combination: the menu is not asked.
    if (!menu || KeyCode == Controllo || KeyCode == Maiuscole || KeyCode == Alt)
        return false;
    // The sign carries the Shift key to the menu: Ctrl+F (70) is sent as 70, Ctrl+Shift+F as -70.
    const int codice = Shift == ShiftCtrlMaiuscole ? -KeyCode : KeyCode;
    const QString risposta =
        menu->InviaComandoMenu(QStringLiteral("TastiCtrl"), QStringLiteral("Tutti"), codice).toString();
    int valore = 0;
    try {
        valore = ggUtil().ValoreInteger(risposta, true, true);
    } catch (const ErroreEsecuzione&) {
        // An answer too large for a key answer is no "1": it is judged by its first letter.
    }
    if (valore == 1)
        return true;
    // An answer other than 1 counts as handled if it starts with D or N in either case; the rest,
    // trimmed, is text for the focused box, so "D abc" puts in "abc". Other answers leave the key
    // to the window.
    const QString iniziale = risposta.left(1).toUpper();
    if (iniziale != QLatin1String("D") && iniziale != QLatin1String("N"))
        return false;
    const QString daInserire = risposta.mid(1).trimmed();
    QWidget* attivo = QApplication::focusWidget();
    if (ECampoTxt(attivo)) {
        tasti::CasellaTesto casella(attivo);
        if (casella.multiLinea()) {
            // A multi-line box gets the text at its selection or caret, while the other branch
            // replaces the whole content. A read-only box stays as it is, though the key still
            // counts as handled.
            if (casella.modificabile())
                casella.sostituisciSelezione(daInserire);
        } else if (!casella.valida() || casella.modificabile()) {
            UtilGenerali::ImpostaTestoControllo(attivo, daInserire);
        }
    }
    if (QWidget* attiva = QApplication::activeWindow())
        attiva->activateWindow();
    return true;
}

// The Enter step: moves one field (back with Shift) unless the Enter belongs to a multi-line box or a grid.
bool TastoInvio(int Shift, bool anchGriglie, bool multiLinea) {
    StatoTastiFinestra& s = statoTasti();
    QWidget* attivo = QApplication::focusWidget();
    // Set before the early return because FiltraTasto reads it when the Enter character arrives:
    // true lets the character through to start a new line.
    s.gbInvioMultiLinea = multiLinea && tasti::CasellaTesto(attivo).invioPerNuovaRiga();
    if (s.gbInvioMultiLinea || (EGriglia(attivo) && !anchGriglie))
        return false;
    try {
        shell::SpostaFocus(1, Shift);
    } catch (const ErroreEsecuzione&) {
        // No active control: the Enter is still consumed, as everywhere else.
    }
    s.gbInvioMultiLinea = false;
    return true;
}

shell::FinestraComandi& Comandi(QWidget& finestra) {
    auto* comandi = dynamic_cast<shell::FinestraComandi*>(&finestra);
    if (!comandi)
        throw ErroreEsecuzione(NumeriErrore::ProprietaNonSupportata,
                               QStringLiteral("Metodo ButtonComando non supportato"), origine);
    return *comandi;
}

// `membro` picks which controller is asked for; `nome` serves the error text alone. A window
// without the interface and one whose controller is null raise the same error.
ControllerFinestra& Controller(QWidget& finestra, ControllerFinestra* (FinestraControllata::*membro)(),
                               const char* nome) {
    auto* f = dynamic_cast<FinestraControllata*>(&finestra);
    ControllerFinestra* c = f ? (f->*membro)() : nullptr;
    if (!c)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                               QStringLiteral("Oggetto ") + QLatin1String(nome) + QStringLiteral(" inesistente"),
                               origine);
    return *c;
}

// The button of a toolbar with that key; nullptr when the toolbar has none. A missing toolbar raises 438.
QAction* Pulsante(QWidget& finestra, const char* barra, const QString& chiave) {
    auto* toolbar = finestra.findChild<QToolBar*>(QLatin1String(barra));
    if (!toolbar)
        throw ErroreEsecuzione(NumeriErrore::ProprietaNonSupportata,
                               QStringLiteral("Barra ") + QLatin1String(barra) + QStringLiteral(" inesistente"),
                               origine);
    // Actions without an objectName are passed over, so an empty key matches nothing.
    for (QAction* a : toolbar->actions())
        if (!a->objectName().isEmpty() && a->objectName().compare(chiave, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// Runs the toolbar button's key when the button exists and is enabled (and visible, when asked).
void EseguiPulsante(QWidget& finestra, const char* barra, const QString& chiave, bool ancheVisibile) {
    QAction* p = Pulsante(finestra, barra, chiave);
    // ButtonComando gets the action's own objectName, so the command has the toolbar's spelling
    // even if `chiave` differs in case.
    if (p && p->isEnabled() && (!ancheVisibile || p->isVisible()))
        Comandi(finestra).ButtonComando(p->objectName());
}

QString ParolaPagina(int KeyCode) {
    switch (KeyCode) {
    case PaginaSu:
        return QStringLiteral("Precedente");
    case PaginaGiu:
        return QStringLiteral("Successivo");
    case Inizio:
        return QStringLiteral("Inizio");
    case Fine:
        return QStringLiteral("Fine");
    default:
        return QString();
    }
}

QString ParolaRighe(int KeyCode) {
    switch (KeyCode) {
    case PaginaSu:
        return QStringLiteral("PageUp");
    case PaginaGiu:
        return QStringLiteral("PageDown");
    case Su:
        return QStringLiteral("Precedente");
    case Giu:
        return QStringLiteral("Successiva");
    default:
        return QString();
    }
}

// A word or toolbar key preset by the window runs whatever the Shift state. With Alt alone and
// nothing preset, Alt+Home gives "Inizio" and the controller is not asked, while a key outside the
// four page keys leaves the word empty and goes to ogCtrlSch.
void NavigaPagina(int KeyCode, int Shift, QWidget& finestra, QString& parola, QString& tasto) {
    if (Shift == StatoAlt && parola.isEmpty())
        parola = ParolaPagina(KeyCode);
    // Visibility is not required here: a hidden but enabled button still runs its word.
    if (!parola.isEmpty())
        EseguiPulsante(finestra, "tolCtrlSch", parola, false);
    if (Shift == StatoAlt && parola.isEmpty() && tasto.isEmpty())
        tasto = Controller(finestra, &FinestraControllata::ogCtrlSch, "ogCtrlSch").TastoPremuto(KeyCode);
    if (!tasto.isEmpty())
        EseguiPulsante(finestra, "tolCtrlSch", tasto, true);
}

// The word goes straight to ButtonComando with no toolbar button checked, and the return then
// leaves `tasto` unused. The controller is asked for Alt keys when neither word nor key is set.
void NavigaLista(int KeyCode, int Shift, QWidget& finestra, QString& parola, QString& tasto) {
    if (Shift == 0 && parola.isEmpty())
        parola = KeyCode == Su    ? QStringLiteral("Precedente")
                 : KeyCode == Giu ? QStringLiteral("Successiva")
                                  : QString();
    if (!parola.isEmpty()) {
        Comandi(finestra).ButtonComando(parola);
        return;
    }
    if (Shift == StatoAlt && tasto.isEmpty())
        tasto = Controller(finestra, &FinestraControllata::ogLisPag, "ogLisPag").TastoPremuto(KeyCode);
    if (!tasto.isEmpty())
        EseguiPulsante(finestra, "tolCtrlEle", tasto, true);
}

void NavigaRighe(int KeyCode, int Shift, QWidget& finestra, QString& parola, QString& tasto) {
    // A multi-line box that is not wholly selected keeps arrows and page keys for its caret, so no
    // word is picked from them; a word preset by the window still runs.
    const bool perCasella = tasti::CasellaTesto(QApplication::focusWidget()).invioPerNuovaRiga();
    if (Shift == 0 && parola.isEmpty() && !perCasella)
        parola = ParolaRighe(KeyCode);
    if (!parola.isEmpty()) {
        Comandi(finestra).ButtonComando(parola);
        return;
    }
    if (Shift == StatoAlt && tasto.isEmpty())
        tasto = Controller(finestra, &FinestraControllata::ogCtrlRig, "ogCtrlRig").TastoPremuto(KeyCode);
    if (!tasto.isEmpty())
        EseguiPulsante(finestra, "tolCtrlRig", tasto, true);
}

} // namespace

StatoTastiFinestra& statoTasti() {
    return StatoProgramma<StatoTastiFinestra>();
}

int GestisciTastiForm(int& KeyCode, int& Shift, QWidget& finestra, bool anchGriglie, bool multiLinea) {
    // Help comes before the key is recorded, so a key it takes leaves the last key and shift state
    // unchanged.
    if (shell::GestisciTastoHelp(KeyCode, Shift, &finestra, -1)) {
        KeyCode = 0;
        return 1;
    }
    StatoTastiFinestra& s = statoTasti();
    // Stored before KeyCode can be zeroed below, because FiltraTasto needs the real code to
    // recognise the keypad decimal key.
    s.giUltimoTasto = static_cast<qint16>(KeyCode);
    s.giUltimoShift = static_cast<qint16>(Shift);

    bool gestito = false;
    if (Shift == ShiftCtrl || Shift == ShiftCtrlMaiuscole) {
        gestito = TastoCtrl(KeyCode, Shift);
    } else if (Shift == ShiftCtrlAlt || Shift == ShiftCtrlAltMaiuscole) {
        if (KeyCode == TastoConfronto)
            s.gvModoConfronto = Shift == ShiftCtrlAltMaiuscole ? 0 : 1;
        // An unset QVariant would convert to 0, the exact comparison, so the default 1 must be in
        // place before the search reads it.
        if (!s.gvModoConfronto.isValid())
            s.gvModoConfronto = 1;
        gestito = tasti::CercaSostituisci(KeyCode, Shift, finestra.focusWidget());
    } else if (KeyCode == Invio && (Shift == 0 || Shift == StatoMaiuscole)) {
        gestito = TastoInvio(Shift, anchGriglie, multiLinea);
    }
    if (!gestito)
        return 0;
    // The zero is what tells the window's key preview to keep the key from the control.
    KeyCode = 0;
    return 1;
}

// `parola` and `tasto` pass by reference from block to block, so a word picked by an earlier one
// stands and later blocks pick none of their own.
int TastiNavigazione(int& KeyCode, int Shift, QWidget& finestra, bool pagina, bool, bool righe, bool lista,
                     QString& parola, QString& tasto) {
    if (pagina)
        NavigaPagina(KeyCode, Shift, finestra, parola, tasto);
    if (lista)
        NavigaLista(KeyCode, Shift, finestra, parola, tasto);
    if (righe) {
        try {
            NavigaRighe(KeyCode, Shift, finestra, parola, tasto);
        } catch (const ErroreEsecuzione&) {
            // The rows window's navigation ignores errors: the key simply does nothing.
        }
    }
    return 0;
}

bool TastoDiRicerca(int codiceTasto, int stato) {
    const bool daF2aF5 = codiceTasto >= CodiciTasti::F2 && codiceTasto <= CodiciTasti::F5;
    return (daF2aF5 && stato == 0) || codiceTasto == CodiciTasti::F11 || codiceTasto == CodiciTasti::F12;
}

int FiltraTasto(int KeyAscii) {
    const StatoTastiFinestra& s = statoTasti();
    // Relies on GestisciTastiForm having recorded the same key press. With the setting on, the
    // keypad's "." becomes ",", and any other character passes unchanged.
    if (shell::globali().gsTastierinoVirgola.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 &&
        s.giUltimoTasto == DecimaleTastierino && s.giUltimoShift <= 0)
        return KeyAscii == '.' ? ',' : KeyAscii;
    if (KeyAscii == Esc)
        return 0;
    if (KeyAscii == Invio && !s.gbInvioMultiLinea)
        return 0;
    return KeyAscii;
}

} // namespace util
