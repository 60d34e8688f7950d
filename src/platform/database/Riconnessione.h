#pragma once

#include <QSqlDatabase>
#include <QList>
#include <QString>
#include <functional>

class GestConnessioni;
class QSqlError;

// The one place where a broken server connection is opened again. A PostgreSQL session ends when the server
// stops, restarts or ends it; libpq then marks the connection bad at the first statement that meets the closed
// socket, and that statement fails with a lost-connection error (3151). The next statement of any caller (through
// GestConnessioni::DatabaseConnessione, or any statement run protected on a connection held from before) comes
// here first: the Qt connection is opened again in place, under the same name, so every holder of it works again;
// the session settings are applied again and the hooks take back the session-level state the old session held.
namespace Riconnessione {

// The settings every PostgreSQL session gets as it opens; false (with the error in `errore`) when refused.
bool ImpostaSessione(QSqlDatabase& db, QSqlError& errore);

// The manager and the name it gives to the Qt connection `nomeQt`, for the hooks; forgotten when it closes.
void Registra(const QString& nomeQt, GestConnessioni* gestore, const QString& nome);
void Dimentica(const QString& nomeQt);

// True when the connection is a server connection whose session is gone (or could not be opened again). What the
// server has sent is read first, without waiting: a session the server ended while the connection stood idle (a
// restart) is found before a statement meets it.
bool Interrotta(const QSqlDatabase& db);

// True when any server connection of the program is broken, as Interrotta tells it.
bool UnaInterrotta();

// Opens the connection again when it is broken and no transaction is open on it (while one is, its statements
// fail with 3151 until its guards have ended it). A reopen that failed is not tried again before the event loop
// turns, so a host that does not answer costs one wait per action. Throws ErroreEsecuzione 3151 when the server
// cannot be reached.
void Ripristina(const QSqlDatabase& db);

// True when the connection is broken and cannot be opened again now (it tries once, as Ripristina).
bool NonRipristinabile(const QSqlDatabase& db);

// Opens again every server connection whose session the server has ended (a restart, a stop) while it stood idle,
// found without waiting from what the server sent or from a statement that met the closed session; the hooks then
// take back the session-level state. A connection inside a transaction is left alone. False when one could not be
// opened again yet (the server does not answer). Never throws.
bool RiapriSessioniChiuse();

// The server processes of the sessions this connection had before it was opened again (most recent last). A session
// the program gave up may live on at the server for a while (a process that hung, a network cut the server has not
// noticed) and keep the session-level state it held.
QList<int> SessioniLasciate(const QSqlDatabase& db);

// What runs after a connection was opened again: the session-level state that lived on the server with the old
// session (advisory locks) is taken back. Hooks run in the order they were added; one that throws leaves the
// others and the connection alone. Answers a number for Togli.
using Azione = std::function<void(GestConnessioni& gestore, const QString& nomeConnessione)>;
int AllaRiconnessione(Azione azione);
void Togli(int numero);

} // namespace Riconnessione
