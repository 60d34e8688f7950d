#pragma once

#include <QSqlDatabase>
#include <QString>

class GestConnessioni;

// The workspaces of the transactions: each index is bound to one named connection of a connection manager,
// and its transactions are real database transactions on that Qt connection, the one the record-sets and
// EseguiSql use. Workspace 0 is the program's.
//
// The transaction is the connection's (TransazioniConnessione), shared with whatever else works on it.
// Nesting: the first Avvia begins the database transaction; each further Avvia opens a savepoint, which the
// matching Conferma releases and the matching Annulla rolls back (leaving the outer transaction open). Only
// the outermost Conferma commits; an outermost Annulla rolls everything back.
//
// Every call throws ErroreEsecuzione on failure: 3265 for a workspace never bound (or whose manager was
// released), 3034 for a Conferma or Annulla without a transaction, the mapped database error otherwise.
// A failed outermost commit rolls the transaction back before throwing, so nothing stays half-written.
namespace AreaLavoro {

// Binds workspace `indice` to the connection; a transaction still open on its earlier binding is rolled back.
void Imposta(int indice, GestConnessioni& gestore, const QString& nomeConnessione);
void Avvia(int indice);
// The Qt connection the workspace is bound to (3265 when it is not bound).
QSqlDatabase Database(int indice);
void Conferma(int indice);
void Annulla(int indice);

} // namespace AreaLavoro
