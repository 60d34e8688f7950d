#pragma once

// One unit of database work on a workspace (0 is the program's): the constructor begins it (a savepoint when
// a transaction is already open there), Conferma commits it, and the destructor rolls it back unless it was
// confirmed or cancelled, whatever brought the scope to its end. Every multi-statement write sits in one.
// The constructor, Conferma and Annulla throw ErroreEsecuzione like AreaLavoro; the destructor never throws.
class GuardiaTransazione {
public:
    explicit GuardiaTransazione(int areaLavoro = 0);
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
    int m_area;
    bool m_aperta = true;
};
