#pragma once

#include <QSqlDatabase>
#include <QString>
#include <gtest/gtest.h>

// The database engines every database test runs on.
enum class Motore { SQLite, PostgreSQL };

QString NomeMotore(Motore motore);
inline void PrintTo(Motore motore, std::ostream* os) {
    *os << NomeMotore(motore).toStdString();
}

// A fresh, empty company database for one test: an SQLite file in a temporary folder, or a
// PostgreSQL database copied from the test cluster's template (which has citext).
// The PostgreSQL one exists only when the test script started a server (QUOTIX_PG_* variables).
class DatabaseDiProva {
public:
    explicit DatabaseDiProva(Motore motore);
    ~DatabaseDiProva();
    DatabaseDiProva(const DatabaseDiProva&) = delete;
    DatabaseDiProva& operator=(const DatabaseDiProva&) = delete;

    Motore motore() const { return m_motore; }
    bool disponibile() const { return m_db.isOpen(); }
    // Why the database is not available.
    const QString& motivo() const { return m_motivo; }

    // An open Qt connection to the database, named nomeConnessione().
    QSqlDatabase db() const { return m_db; }
    QString nomeConnessione() const { return m_nomeConnessione; }
    // The connect text that names this database to the connection manager:
    // the file path for SQLite, "PG;HOST=...;PORT=...;DATABASE=...;UID=..." for PostgreSQL.
    QString testoConnessione() const { return m_testoConnessione; }

    // Runs a statement on db(); a failure fails the test.
    void Esegui(const QString& sql) const;

private:
    void apriSQLite();
    void apriPostgreSQL();

    Motore m_motore;
    QSqlDatabase m_db;
    QString m_nomeConnessione;
    QString m_testoConnessione;
    QString m_motivo;
    QString m_cartella;       // SQLite: temporary folder
    QString m_nomeDatabasePg; // PostgreSQL: database dropped at the end
};

// A fault the database raises on each `evento` ("INSERT", "DELETE") of the table's rows that meet `condizione`.
void IniettaGuasto(const DatabaseDiProva& db, const QString& tabella, const QString& evento,
                   const QString& condizione = QString());

// Base of the tests that run once per engine: SetUp gives a fresh database in `dbProva`,
// skips the PostgreSQL run with a visible reason when no server was started, and fails it under CI.
class ProvaSuDatabase : public ::testing::TestWithParam<Motore> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<DatabaseDiProva> dbProva;
};

// Instantiates a ProvaSuDatabase suite on SQLite and on PostgreSQL.
#define QUOTIX_SU_ENTRAMBI_I_MOTORI(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Motori, Suite, ::testing::Values(Motore::SQLite, Motore::PostgreSQL),                                          \
        [](const ::testing::TestParamInfo<Motore>& i) { return NomeMotore(i.param).toStdString(); })
