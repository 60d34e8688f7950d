#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <utility>

class GestConnessioni;

namespace shell {

// A LockGest row that this program added, with what its holder record says of the holder.
struct TitolareBlocco {
    QString tipo;
    int anno = 0;
    qint32 numReg = 0;
    QString utente;     // LockGest.Utente
    QString stato;      // LockGest.Stato: how far the holder's operation had come
    QDateTime ora;      // LockGest.Ora: when it was taken
    QString postazione; // the holder's workstation (host name)
    qint32 processo = 0;
    bool questoProgramma = false; // this very program took it and gave it up after a failure
};

// The two keys of the PostgreSQL advisory lock that stands for a document's lock row: the kind's letters and the
// year, then the number. Two documents that share it only make one of them look alive for longer.
std::pair<int, int> ChiaveAvviso(const QString& tipo, int anno, qint32 numReg);

// Records that this process holds the lock row it has just added: on PostgreSQL first a session-level advisory lock
// that ends with the holder's session, then a row of QuotixBlocchi (workstation, and the machine, start, process
// namespace and process start that tell this process from any other, with the database server's start under which
// the advisory lock was taken). LockGest keeps the suite's layout. False when another session holds that advisory
// lock: a live holder has the document, and the caller must not keep its row. A database without QuotixBlocchi, or
// any other failure, leaves the lock as the suite knows it, only not recoverable (true). Never throws.
bool RegistraTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora);
// Forgets the holder record of a lock row this process releases, and lets its advisory lock go. Never throws.
void CancellaTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora);

// After the connection of a lock row this process holds was opened again (its old session, and the session's
// advisory lock, ended with the server, or the program gave the session up): takes the advisory lock back first,
// then checks that the row is still the one this process added, and records the server's new start. Persa when
// another workstation's session holds the advisory lock or the row is no longer this process's (another workstation
// removed it as abandoned meanwhile); `utenteAttuale` then names the user whose row stands there now (blank when
// there is none). Rimandata when only a former session of this very connection still holds the advisory lock (a
// session the program gave up, which the server has not ended yet: it is asked to end), or none does any more: the
// lock is to be taken back at a later try. Throws ErroreEsecuzione on a database failure.
enum class Ripresa { Ripresa, Persa, Rimandata };
Ripresa RiprendiTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                         qint32 numReg, const QString& utente, const QDateTime& ora, QString& utenteAttuale);

// What can be known of the holder of a document's lock row.
enum class VitaTitolare {
    Vivo,    // its holder runs (this very program included), or the row is another program's: never recovered
    Assente, // the holder is gone, on evidence: its process no longer runs, its machine has restarted since,
             // (PostgreSQL) no database session keeps the advisory lock it took under the server's current start,
             // or this very program gave the lock up
    Incerto  // the holder cannot be known to run or not (another workstation on a shared file, a process this
             // workstation cannot see, a lock taken before the database server's last start): the user may
             // choose, once told that it may still be in use
};

// What tells one process from any other that a lock record may name: the machine, its start (a restart ends every
// process), the process-number namespace (numbers mean nothing outside it) and the process's own start (clock
// ticks after boot, which tells it from a later process given the same number). Stored as one text.
struct IdentitaProcesso {
    QString macchina, avvioMacchina, spazioProcessi, avvio;
    QString avvioServer; // (PostgreSQL) the database server's start when the advisory lock was taken

    // This machine's, with the start of `processo` (empty when it cannot be seen).
    static IdentitaProcesso Questa(qint64 processo);
    QString Testo() const;
    // A text of Testo; a record of an earlier version (the process start alone) gives the start only.
    static IdentitaProcesso DaTesto(const QString& testo);
};

// What this workstation sees of a process number: no such process, a process, or nothing it may tell.
enum class ProcessoVisto { Assente, Presente, Ignoto };

// Whether the holder recorded as `registrata`, a process of this workstation's name, still runs, from what this
// process (`questa`) sees of its number (`visto`, and its start `avvioVisto`, empty when it cannot be read). Gone
// only on evidence: the same machine restarted, or the same namespace without that process or with a later one under
// its number; another machine, namespace or an unreadable process leaves it Incerto.
VitaTitolare GiudicaProcesso(const IdentitaProcesso& registrata, const IdentitaProcesso& questa, ProcessoVisto visto,
                             const QString& avvioVisto);

// The start of the database server `db` is connected to, as recorded with a holder (PostgreSQL; blank elsewhere).
// Throws ErroreEsecuzione on a database failure.
QString AvvioServer(const QSqlDatabase& db);

// What is known of the holder of the document's lock row. A row of another program, or whose holder record
// describes an earlier lock, is Vivo. On PostgreSQL a session that holds the lock's advisory lock means a live
// holder; none means a gone one only when the lock was taken under the server's current start (a restart ends every
// session): an earlier lock is judged by its process when its holder is on this workstation, else Incerto.
// `titolare` describes the row when the answer is Assente or Incerto. On the program's primary connection; throws
// ErroreEsecuzione on a database failure.
VitaTitolare StatoTitolare(const QString& tipo, int anno, qint32 numReg, TitolareBlocco& titolare);

// The takeover of an abandoned lock row, on the primary connection inside the caller's transaction: on PostgreSQL
// the document's advisory lock is taken first, so that a holder that comes back meanwhile cannot take its lock back
// under the new holder, and is let go when the object ends (the lock the caller takes next holds its own).
class PresaBloccoAbbandonato {
public:
    explicit PresaBloccoAbbandonato(const TitolareBlocco& titolare);
    ~PresaBloccoAbbandonato();
    PresaBloccoAbbandonato(const PresaBloccoAbbandonato&) = delete;
    PresaBloccoAbbandonato& operator=(const PresaBloccoAbbandonato&) = delete;

    // Deletes the lock row and its holder record; false when another session holds the advisory lock (its holder
    // took it back) or the row is no longer the one found (same user and time of taking). Throws ErroreEsecuzione
    // on a database failure.
    bool Rimuovi();

private:
    TitolareBlocco m_titolare;
    bool m_avviso = false;
};

} // namespace shell
