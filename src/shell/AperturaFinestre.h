#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// Opening the windows the menu asks for, and leaving the quote header window.
namespace shell {

// Opens the window the menu asked for: only "frmprvtest" (any case, blanks around ignored) is known; any other
// name shows "La form richiesta e' inesistente" and files a close request.
void ApriFormRichiesta(const QString& psNome, int piLayout, const QString& osKeySec, const QString& osKeyLancia,
                       const QString& osKeySecLancia, const QString& osParamLancia);

// Opens the window `psNome` or brings it forward when loaded (a launcher key writes the launch members again and
// runs AttivatoDaAltri). A new window is made by the registry's maker, given the five launch members, loaded,
// and shown by MostraFinestra; a failed load (oiLoadOk -1) unloads it and tries to close the program. Answers true
// when the window is open and in front; `finestra` comes back as the window opened.
bool ApriMaschera(QWidget*& finestra, const QString& psNome, int piLayout, const QString& osKeySec,
                  const QString& osKeyLancia, const QString& osKeySecLancia, const QString& osParamLancia,
                  bool piMostra = true, const QVariant& pvTitolo = QVariant());

// The quote header window closes: control goes back to the launcher (or the menu) unless the menu's "fine" is
// running, the program files its close request and the window's key is released at the menu.
void UscitaMaschera(QWidget*& finestra, int piRitorno);

// The lookup component's decoding hook: a missing fifth value becomes 113, a missing sixth 1. Answers -1.
int PrepDecod(const QString& psKeyBase, const QString& psCampo, QVariant& pvValore, QVariant& pvSoloDecod,
              QVariant& pv5, QVariant& pv6, QVariant& pv7);

// Gives the focus to the control; answers 0, or the error number when it cannot take it (never raises).
QVariant SetFocusSicuro(QWidget* controllo);

} // namespace shell
