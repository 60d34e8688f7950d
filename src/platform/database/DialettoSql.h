#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Dialetto.h"

// The few places where the SQL or the values differ between the engines.
namespace DialettoSql {

// The value as the engine stores it: on SQLite a date becomes 'YYYY-MM-DD' and a date-time
// 'YYYY-MM-DD HH:MM:SS' (the ISO texts the company database holds); Null becomes a typed null.
QVariant ValorePerScrittura(Dialetto dialetto, const QVariant& valore);

// A date or date-time read back from an ISO text ('YYYY-MM-DD', 'YYYY-MM-DD HH:MM:SS' or with a 'T');
// an invalid QVariant when the text is not one.
QVariant DataDaTesto(const QString& testo);

// True when the engine's result should be read forward-only: SQLite streams rows; PostgreSQL's
// forward-only mode would hold the connection busy and hide the columns' tables.
bool LetturaSoloAvanti(Dialetto dialetto);
// True when the engine's driver, reading a result not forward-only, holds all of it in client memory, where
// any record can be read again at no cost and whatever the connection does next.
bool RisultatoInMemoria(Dialetto dialetto);

// True when INSERT ... RETURNING * is understood (gives back keys the database generated).
bool SupportaReturning(Dialetto dialetto);

// Lower-case names of the columns of `tabella` declared as dates or date-times. Only SQLite needs
// it (its driver answers such columns as texts); empty elsewhere and for an unknown table.
QSet<QString> ColonneData(const QSqlDatabase& db, const QString& tabella);

// Lower-case names of the columns of `tabella` that the database numbers itself (SQLite: the one-column
// INTEGER PRIMARY KEY; PostgreSQL: serial and identity columns).
QSet<QString> ColonneContatore(const QSqlDatabase& db, const QString& tabella);

// Gives the planner fresh statistics of a table a large copy has just filled with `righe` rows matching
// `condizione` (PostgreSQL: ANALYZE; nothing elsewhere), so that its next statements are planned for the rows it
// holds. Statistics that already count those rows within a tenth stand as they are: even a small ANALYZE costs
// more than the question. Otherwise only `colonne`, the columns the condition reads, are analysed, on a sample of
// fixed size: a few milliseconds whatever the table's rows and width (all its columns on the full sample cost
// hundreds), with the table's row count brought up to date as well. True when the table was analysed. Throws
// ErroreEsecuzione when the ANALYZE fails.
bool AggiornaStatistiche(const QSqlDatabase& db, const QString& tabella, const QStringList& colonne,
                         const QString& condizione, qint64 righe);

// True when the connection is no longer inside a transaction although the program opened one: SQLite ends the whole
// transaction on some failures (a full disk, no memory), savepoints included. False on the other engines, whose
// failed statement leaves the transaction to the program.
bool TransazioneFinita(const QSqlDatabase& db);

// True when the table (or view) exists; false also when the question cannot be asked.
bool TabellaEsiste(const QSqlDatabase& db, const QString& tabella);

// True when the column exists in the table; false also when the table does not.
bool CampoEsiste(const QSqlDatabase& db, const QString& tabella, const QString& campo);

// Statements of the nested transactions: a savepoint per level.
QString ApriPuntoSalvataggio(int livello);
QString ConfermaPuntoSalvataggio(int livello);
QString AnnullaPuntoSalvataggio(int livello);

// The savepoint of one statement run inside a transaction (its own name: it never meets the levels').
QString ApriPuntoIstruzione();
QString ConfermaPuntoIstruzione();
QString AnnullaPuntoIstruzione();

} // namespace DialettoSql
