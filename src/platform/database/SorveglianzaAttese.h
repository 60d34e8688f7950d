#pragma once

#include <QString>
#include <chrono>

class QSqlDatabase;

// A statement waits for the server's answer with no bound of its own. A server process that stops answering on a
// host that still does (a process stopped or hung, the host's TCP stack alive) keeps the program waiting for ever:
// the host acknowledges the data and answers the keepalives. A watcher thread looks at the thread that uses each
// server connection: once it has waited on the connection's socket for `attesa` with nothing arriving, the
// statement is cancelled (a slow server ends it with an error and the session goes on); when even the cancel gets
// no answer within `annullamento`, the connection is shut, the waiting statement fails as a lost connection and the
// next command reconnects.
namespace SorveglianzaAttese {

struct Limiti {
    std::chrono::milliseconds attesa;
    std::chrono::milliseconds annullamento;
};

// Watches the open PostgreSQL connection `db` for the calling thread (the one that runs its statements), in place of
// what was watched under its name; called each time the connection opens. Does nothing for other engines.
void Sorveglia(const QSqlDatabase& db);

// Stops watching the connection (before it closes).
void Dimentica(const QString& nomeQt);

// Sets the limits (30 s of silence, then 5 s for the cancel, unless set); answers the ones in force before.
Limiti ImpostaLimiti(Limiti nuovi);

} // namespace SorveglianzaAttese
