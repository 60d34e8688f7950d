#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The transactions of each Qt connection, nested: the first Avvia begins the database transaction, each
// further Avvia opens a savepoint that the matching Conferma releases and the matching Annulla rolls back.
// Only the outermost Conferma commits; a failed outermost commit rolls back before throwing. The level is kept
// per connection, so workspaces, guards and the statements run under a savepoint all see the same transaction.
// Every call throws ErroreEsecuzione: 3034 for a Conferma or Annulla without a transaction, the mapped
// database error otherwise.
namespace TransazioniConnessione {

void Avvia(const QSqlDatabase& db);
void Conferma(const QSqlDatabase& db);
void Annulla(const QSqlDatabase& db);

// True while a transaction is open on the connection.
bool Aperta(const QSqlDatabase& db);

// Rolls back whatever is open on the connection, every level; never throws (the connection is being
// rebound or closed, and a lost connection has rolled back anyway).
void Abbandona(const QSqlDatabase& db);

// Runs the prepared query `q` (or `sql` on it), a statement of the connection `db`. While a transaction is
// open there on an engine where a failed statement aborts the whole transaction (PostgreSQL), the statement
// runs under a savepoint of its own, so that its failure rolls back only itself and the caller can retry or
// give up (SQLite already undoes only the failed statement). Answers false with q.lastError() set when the
// statement fails; throws ErroreEsecuzione only when the savepoint itself is refused.
bool EseguiProtetta(const QSqlDatabase& db, QSqlQuery& q);
bool EseguiProtetta(const QSqlDatabase& db, QSqlQuery& q, const QString& sql);

} // namespace TransazioniConnessione
