#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;
struct pg_result;

// The fair reference of a benchmark that reads rows: a statement read straight through the engine's own
// library, with nothing of the program or of Qt's drivers in between. On SQLite the C API
// (sqlite3_prepare_v2 / sqlite3_step); on PostgreSQL libpq (one PQexecParams, the whole result in client memory).
// Each value becomes the QVariant the Qt driver gives for it, so both sides build the same values. `valori` are
// bound to the statement's "?" in order. A statement that fails stops the run with the database's message.
class LetturaNativa {
public:
    LetturaNativa(const QSqlDatabase& db, const QString& sql, const QVariantList& valori = {});
    ~LetturaNativa();
    LetturaNativa(const LetturaNativa&) = delete;
    LetturaNativa& operator=(const LetturaNativa&) = delete;

    // To the next row (the first at the first call); false past the last.
    bool Successivo();
    int Colonne() const { return m_colonne; }
    QVariant Valore(int colonna) const;

private:
    void apriSqlite(void* connessione, const QString& sql, const QVariantList& valori);
    void apriPostgres(void* connessione, const QString& sql, const QVariantList& valori);

    sqlite3_stmt* m_istruzione = nullptr;
    pg_result* m_risultato = nullptr;
    int m_colonne = 0;
    int m_righe = 0; // PostgreSQL: rows of the result
    int m_riga = -1;
};
