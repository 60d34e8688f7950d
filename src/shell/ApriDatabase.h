#pragma once

#include <QSqlDatabase>
#include <QString>

class GestConnessioni;

// Finding the INI files and opening the company database.
namespace shell {

// Finds the program INI when gsIniTerminale is blank (switch "I", then "Setup"/"IniPrincipale" of the
// installation file `psIniInstallazione`, then `psFileIni` in the system folder, the "main" folder, the
// current folder and the program's folder), lets the user choose the second INI when "Parametri
// Generali"/"NumIni" is 1 or more ("Scelta dell'INI"), asks to confirm the parameters when "VisParam" says so,
// shows frmConn and opens the company database (gsNomeDb, gsConnectDb) on `gestore`: `psConnessione` receives
// the connection's name, blank, or "Err: " and a number. Answers 0 to go on (the open's outcome is in the
// name), -1 after a failure it has reported (the program's objects are then released).
int ApriDatabase(const QString& psFileIni, GestConnessioni& gestore, QString& psConnessione,
                 const QString& psIniInstallazione);

// Opens one connection on `gestore` with the credentials its kind needs: a data-source name takes the menu's
// SQL login (a refused login asks "Utente o password non validi per SQL" and retries as often as the user
// wants), any other database the password `psPassword`. Answers the connection's name, blank when the user
// gave up, or "Err: " + the error number when the open failed (that failure has been shown).
QString ApriConnessioneDb(GestConnessioni& gestore, const QString& psNomeDb, const QString& psPassword,
                          const QString& psConnect);

// True when the name designates an ODBC source: it begins "ODBC;", ends ".dsn" or holds no "." at all. The
// connect texts of this system's own engines ("PG;...", "SQLITE;...") are not ODBC sources.
bool EConnessioneOdbc(const QString& psNomeDb);

// What the user is told when a database offered for recovery could not be recovered (a failed recovery
// leaves the file as it was).
QString TestoRecuperoFallito(const QString& psNomeDb);

// The database object of an open connection (it stands for the DAO database on the same database). Throws
// ErroreEsecuzione 3265 when the name is not an open connection of `gestore`.
QSqlDatabase ApriDatabaseDao(GestConnessioni& gestore, const QString& psConnessione);

// The program INI found by the search (switch "I" of `psRigaComando`, the installation file, the folders);
// blank when none exists.
QString TrovaIniProgramma(const QString& psFileIni, const QString& psRigaComando, const QString& psIniInstallazione);
// The same search with the value of switch "I" already taken from the arguments.
QString TrovaIniDaSwitch(const QString& psFileIni, const QString& psSwitchI, const QString& psIniInstallazione);

// The prompt of the second-INI choice for `piNumIni` entries, read from the program INI `psIni`.
QString TestoSceltaIni(int piNumIni, const QString& psIni);

// A whole number as a profile reader reads it: leading sign and digits, 0 when there are none.
int InteroDaProfilo(const QString& psTesto);

} // namespace shell
