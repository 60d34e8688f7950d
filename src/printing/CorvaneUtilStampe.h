#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "SistemaStampanti.h"

class OpzioniStampa;

// The printer routines every printing window shares: the default printer, the printers of the workstation
// with their ports, the current printer of the program's prints, and their messages. Printer names compare
// without regard to case. The program's "default printer" is its own (StampantiProgramma): making a printer the
// default here never rewrites the system's setting.
namespace printing {

// 0 at start; 1 once the program has assigned the current printer itself. Never reset.
int& giStampanteCambiata();
// The session printer pattern ("%§" stands for a session number) and this program's session number: nothing
// sets them in this program, so they stay blank and 0.
QString& gsModelloStampSessione();
long& glSessione();

// The default printer among the printers known since start: found, it is returned and `nome` keeps its name;
// otherwise nothing is returned, `nomeMancante` receives the name and `nome` is blanked. `porta` receives the
// default printer's port. No default printer at all: all three blank.
std::optional<StampanteSistema> StampantePredefinita(QString& nome, QString& nomeMancante, QString& porta);
// Only when giStampanteCambiata is 1: the current printer becomes the default printer (when it is among the
// printers known since start) and the three texts are StampantePredefinita's.
void RipristinaStampantePredef(QString& nome, QString& nomeMancante, QString& porta);
// Makes the options' printer the current printer for a print; true when the print can go to it (a blank printer
// name: the current printer). With `avviso` non-zero a failure is told to the user.
bool ImpostaStampante(OpzioniStampa& opzioni, int avviso);
// True when the printer can be used; a printer installed after start is tried as the default printer and the
// default is then put back. `nomeCorrente`: the options' printer, named in the warning.
bool VerificaStampante(const QString& nome, int avviso, const QString& nomeCorrente);
// Makes an installed printer the program's default printer; false when it is not installed (driver or port
// missing).
bool ImpostaPredefWindows(const QString& nome);
// Writes the program's default printer.
void ScriviDeviceWindows(const QString& nome, const QString& driver, const QString& porta);
// The port of an installed printer (blank when it is not installed); its driver goes to `driver`.
QString PortaStampante(const QString& nome, QString& driver);
// Splits "driver,port[,...]": the driver before the first comma, the port between the first and the second
// comma; fewer than two commas give a blank port.
void SeparaDriverPorta(const QString& valore, QString& driver, QString& porta);
// The installed printers and their ports, at the same index; blank names and other sessions' printers skipped.
void ElencoStampanti(QStringList& nomi, QStringList& porte);
// True for a network printer name ("\\server\queue") on an NT-family system (menu parameter "OSPlatform" 2).
bool StampanteDiRete(const StampanteSistema& stampante);
// Tells the user the default printer is missing and blanks key `chiave` of the print's section `codiceStampa`.
void AvvisoPredefAssente(const QString& chiave, const QString& nome, const QString& codiceStampa);
// True when the printer belongs to another terminal session (never, while the session pattern is blank).
bool StampanteAltraSessione(const QString& nome, long sessione);
// The name a printer is saved under in the print options (the name itself, while the pattern is blank).
QString NomeStampanteSessione(const QString& nome);

// Switches the options between a PDF printer and the print's own printer. `ripristina` false: the printer
// named `nome` (an installed one, with its own spelling and port, bin and paper type 0; else one listed with
// a port). `ripristina` true, only while the options hold `nome`: the printer saved for the print ("NomeStampante"
// of its section; `nome` receives it), or the default printer when none is saved. True when the options'
// printer changed.
bool ImpostaStampantePdfAutom(QString& nome, OpzioniStampa& opzioni, bool ripristina);

} // namespace printing
