#pragma once

#include <QString>

#include "ErroreEsecuzione.h"

class QSqlDatabase;
class QSqlError;

// Error numbers of the database layer besides those of ErroreEsecuzione.h.
namespace NumeriErroreDb {
constexpr long ErroreDatabase = 3000;          // any database failure without a number of its own
constexpr long FileNonTrovato = 3024;          // the database file does not exist
constexpr long SolaLettura = 3027;             // write on a read-only snapshot
constexpr long AggiornaSenzaModifica = 3020;   // AggiornaRecord without NuovoRecord or ModificaRecord
constexpr long TransazioneNonAvviata = 3034;   // commit or roll back without a begin
constexpr long TabellaSenzaChiave = 3251;      // the operation is not possible on this record-set
constexpr long OggettoNonValido = 3420;        // unknown record-set handle
constexpr long PasswordNonValida = 3031;       // the database refused the password given for it
constexpr long DatabaseNonRiconosciuto = 3343; // the file is not a database, or a damaged one
constexpr long DiscoPieno = 3026;              // no space left for the database (SQLite 13, PostgreSQL 53100)
constexpr long ConnessionePersa = 3151;        // the connection to the database server was lost or refused
constexpr long ValoreTroppoLungo = 3163;       // a text longer than its column (PostgreSQL 22001)
constexpr long RecordBloccato = 3218;          // the rows are locked by another workstation (lock wait, busy file)
} // namespace NumeriErroreDb

// The one place where a database failure becomes a run-time error number.
namespace ErroriDatabase {

// The run-time number of a driver error: 3022 for a duplicate key (SQLite 1555, 2067, 19 with UNIQUE;
// PostgreSQL 23505), 3059 for a refused login, 3343 for a damaged SQLite file (11, 26), 3026 for a full disk
// (SQLite 13, PostgreSQL 53100), 3151 for a lost connection (PostgreSQL 08xxx, 57P01-57P03, or an error without a
// state code while a server connection of the program is broken), 3163 for a text too long (PostgreSQL 22001), 3218 for
// a lock wait (SQLite 5, 6; PostgreSQL 55P03, 40P01), NumeriErroreDb::ErroreDatabase for the rest.
long NumeroErrore(const QSqlError& errore);

// True when the error says the connection to the server is gone (or could not be made again).
bool ConnessionePersa(const QSqlError& errore);

// True when a refused login is the server saying the password was wrong (PostgreSQL 28P01, "password
// authentication failed"), as told apart from other refusals.
bool PasswordRifiutata(const QSqlError& errore);

// An ErroreEsecuzione for a failed statement or open, with an Italian description and the given origin. A cause
// the program recognises (duplicate key, full disk, lost connection, text too long, lock wait) is said in Italian
// alone; any other keeps the driver's text (passwords masked) after the Italian. `nonFatto` names, for a lost
// connection, what was not done ("la riga non è stata salvata"); blank: the operation in general.
ErroreEsecuzione Errore(const QSqlError& errore, const QString& origine, const QString& nonFatto = QString());

// Throws Errore(errore, origine, nonFatto).
[[noreturn]] void Solleva(const QSqlError& errore, const QString& origine, const QString& nonFatto = QString());

// The Italian description of a lost connection, naming what was not done (blank: the operation in general).
QString DescrizioneConnessionePersa(const QString& nonFatto = QString());

// Throws an error of the layer's own (no current record, read-only, unknown handle, ...).
[[noreturn]] void Solleva(long numero, const QString& descrizione, const QString& origine);

// The text with every "PWD=..." / "PASSWORD=..." value of a connect text replaced by "***".
QString MascheraPassword(const QString& testo);

} // namespace ErroriDatabase
