#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class MenuClient;

// The program's start: command line, menu link, company database, settings, registration with the menu and
// the first window.
namespace shell {

// The program's number in the suite.
constexpr long NumeroProgramma = 27;

// The menu link start-up connects through: answers a menu client that outlives the program's run (start-up
// does not own it). By default a MenuClientFile with the launch parameters of the command line, owned by the
// application object.
using FabbricaMenuClient = std::function<MenuClient*()>;
// Installs another maker (tests); nullptr goes back to the default.
void ImpostaFabbricaMenuClient(FabbricaMenuClient fabbrica);

// The command line as one text of switches ("/M file /P "name rest" /F window"), the values quoted.
QString RigaComando();
// Uses these arguments (without the program's own name) as the command line; by default the application's.
void ImpostaRigaComando(const QStringList& argomenti);
// The arguments as one command-line text: switches as they are, every other argument in double quotes.
QString ComponiRigaComando(const QStringList& argomenti);
// The value of switch `nome` (letters, any case) in an argument list: the arguments after the first "/nome"
// up to the next switch, joined with one blank and trimmed; empty when the switch is absent. Values are taken
// as given, double quotes included.
QString ValoreSwitch(const QStringList& argomenti, const QString& nome);
// ValoreSwitch on the program's arguments.
QString SwitchComando(const QString& nome);

// Switch "P" split at its first blank: the program's name before it, the rest after it (empty without a blank).
void DividiSwitchP(const QString& valore, QString& nome, QString& resto);

// The zoom factors from the INI section "Risoluzione Video": gdRisVidGenerale ("Generale", default 0),
// gdRisVidBase ("PersBase" when the general factor is -2, else the general one) and gdRisVidStampa, gdRisVidHelp,
// gdRisVidMsgCom (keys "StaVid", "Help", "MsgCom", default -2: the general factor, or the base one when that is
// -2; a factor still -2, or 0, is the screen's).
void CalcolaFattoriZoom();

// The start-up routine: reads the switches, loads the hidden main window, connects to the menu, opens the
// company database, runs InizializzaProgramma, sets the zoom factors, registers with the menu ("AddSeg") and
// asks for the first window (switch "F"). Every failure is shown and ends in the closing sequence (the closing
// timer is then running). Returns in both cases; the caller runs the event loop.
void AvvioProgramma(long plNumPrg);

// The program's own initialisation: the company settings, the document-type definition, the menu, personal
// and INI parameters. Errors reach the caller.
void InizializzaProgramma();

// The program's entry after the application object exists: AvvioProgramma(27).
void Main();

} // namespace shell
