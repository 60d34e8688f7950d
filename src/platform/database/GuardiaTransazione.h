#pragma once

#include <QString>

class QSqlDatabase;

// One unit of database work on a workspace (0 is the program's) or on a bare connection: the constructor
// begins it (a savepoint when a transaction is already open there), Conferma commits it, and the destructor
// rolls it back unless it was confirmed or cancelled, whatever brought the scope to its end. Every
// multi-statement write sits in one. While it is open, each write of the record-sets and each EseguiSql runs
// under a savepoint of its own, so a failed statement (a duplicate key) can be retried inside it.
// The constructor, Conferma and Annulla throw ErroreEsecuzione like AreaLavoro; the destructor never throws.
class GuardiaTransazione {
public:
    explicit GuardiaTransazione(int areaLavoro = 0);
    // On a connection outside the workspaces (a database being created or filled).
    explicit GuardiaTransazione(const QSqlDatabase& db);
    ~GuardiaTransazione();
    GuardiaTransazione(const GuardiaTransazione&) = delete;
    GuardiaTransazione& operator=(const GuardiaTransazione&) = delete;

    // Commits (or releases the savepoint); afterwards the guard does nothing more.
    void Conferma();
    // Rolls back now; afterwards the guard does nothing more.
    void Annulla();
    // True until Conferma or Annulla has ended the work.
    bool Aperta() const { return m_aperta; }

private:
    QString m_connessione; // the Qt connection's name: the guard holds no handle that would keep it alive
    bool m_aperta = true;
};
