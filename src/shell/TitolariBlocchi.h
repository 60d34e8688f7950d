#pragma once

#include <QDateTime>
#include <QString>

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
};

// Records that this process holds the lock row it has just added: a row of QuotixBlocchi (workstation, process and
// its start) and, on PostgreSQL, a session-level advisory lock that ends with the holder's session. LockGest keeps
// the suite's layout. A database without QuotixBlocchi, or any failure, leaves the lock as the suite knows it,
// only not recoverable. Never throws.
void RegistraTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora);
// Forgets the holder record of a lock row this process releases. Never throws.
void CancellaTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora);

// True when the document's lock row was added by this program and its holder is gone: the holder's process on
// this workstation no longer runs, or (PostgreSQL) the holder's database session has ended. `titolare` then
// describes the row. A row of another program, of a live holder or of another workstation (SQLite) is never
// abandoned. On the program's primary connection; throws ErroreEsecuzione on a database failure.
bool TitolareAssente(const QString& tipo, int anno, qint32 numReg, TitolareBlocco& titolare);

// Deletes an abandoned lock row and its holder record while the row is still the one found (same user and time
// of taking); false when it is not. On the primary connection, inside the caller's transaction if one is open;
// throws ErroreEsecuzione on a database failure.
bool RimuoviBloccoAbbandonato(const TitolareBlocco& titolare);

} // namespace shell
