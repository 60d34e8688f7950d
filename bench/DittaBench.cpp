/*
 * Creates, fills and removes the throwaway database a benchmark runs on, and turns the collected
 * times into counters. Construction picks a unique name, makes an SQLite file or a PostgreSQL
 * database, opens a Qt connection to it and composes the text with which the code under test opens
 * its own. Riempi then commits the data, and the destructor closes the connection before deleting
 * what was made. PostgreSQL databases are created and dropped through a separate, short-lived
 * administration connection. Setup failures end the process, since no timing would mean anything
 * without the data.
 */
#include "DittaBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>
#include <cstdlib>

#include "Schema.h"

namespace {

QString env(const char* nome) {
    return qEnvironmentVariable(nome);
}

// Process id, running counter and eight hex digits, such as "4711_1_9f3c20ab", keep runs side by
// side apart. Id128 leaves out braces and dashes, so the suffix fits unquoted in a database name;
// the callers' prefix keeps that from starting with a digit.
QString nuovoSuffisso() {
    static int contatore = 0;
    return QStringLiteral("%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(++contatore)
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

[[noreturn]] void ferma(const QString& perche) {
    std::fprintf(stderr, "Database del benchmark non disponibile: %s\n", qPrintable(perche));
    std::exit(1);
}

// Only configures the connection; the caller opens it and reports the failure. No password is set
// here, so libpq looks for one in its usual places.
QSqlDatabase connessionePg(const QString& nome, const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(env("QUOTIX_PG_HOST"));
    db.setPort(env("QUOTIX_PG_PORT").toInt());
    db.setDatabaseName(database);
    db.setUserName(env("QUOTIX_PG_USER"));
    return db;
}

// One statement on the server's administration database (create or drop a benchmark's database).
QString amministra(const QString& sql) {
    const QString nome = QStringLiteral("bench_admin_") + nuovoSuffisso();
    QString errore;
    {
        // The inner block destroys the handle and the query before removeDatabase, which Qt
        // requires: a connection still referenced there is reported as in use. The statement runs
        // outside a transaction, as CREATE DATABASE and DROP DATABASE demand. An empty answer
        // means success.
        QSqlDatabase admin = connessionePg(nome, env("QUOTIX_PG_DB"));
        if (!admin.open())
            errore = admin.lastError().text();
        else if (QSqlQuery q(admin); !q.exec(sql))
            errore = q.lastError().text();
    }
    QSqlDatabase::removeDatabase(nome);
    return errore;
}

} // namespace

const char* NomeMotore(MotoreBench motore) {
    return motore == MotoreBench::SQLite ? "SQLite" : "PostgreSQL";
}

bool PostgresDisponibile() {
    return !env("QUOTIX_PG_HOST").isEmpty() && !env("QUOTIX_PG_DB").isEmpty();
}

DittaBench::DittaBench(MotoreBench motore, bool conSchema) : m_motore(motore) {
    m_nomeConnessione = QStringLiteral("bench_") + nuovoSuffisso();
    QSqlDatabase db;
    if (motore == MotoreBench::SQLite) {
        m_cartella = QDir::tempPath() + QStringLiteral("/quotix_bench_") + nuovoSuffisso();
        QDir().mkpath(m_cartella);
        m_testoConnessione = m_cartella + QStringLiteral("/ditta.db");
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeConnessione);
        db.setDatabaseName(m_testoConnessione);
    } else {
        m_databasePg = QStringLiteral("qx_bench_") + nuovoSuffisso();
        // The server refuses to copy a template while other sessions are connected to it, so
        // nothing may stay open on quotix_modello.
        const QString errore =
            amministra(QStringLiteral("CREATE DATABASE %1 TEMPLATE quotix_modello").arg(m_databasePg));
        if (!errore.isEmpty())
            ferma(errore);
        db = connessionePg(m_nomeConnessione, m_databasePg);
        m_testoConnessione =
            QStringLiteral("PG;HOST=%1;PORT=%2;DATABASE=%3;UID=%4")
                .arg(env("QUOTIX_PG_HOST"), env("QUOTIX_PG_PORT"), m_databasePg, env("QUOTIX_PG_USER"));
    }
    if (!db.open())
        ferma(db.lastError().text());
    if (conSchema)
        schema::CreaSchema(db);
}

// Just one of m_cartella and m_databasePg is set, according to the engine, and that decides what
// is removed. FORCE ends sessions still open on the database, which would otherwise block the
// drop.
DittaBench::~DittaBench() {
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_nomeConnessione);
    if (!m_cartella.isEmpty())
        QDir(m_cartella).removeRecursively();
    if (!m_databasePg.isEmpty())
        amministra(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_databasePg));
}

QSqlDatabase DittaBench::db() const {
    // `false` returns the handle without trying to open the connection.
    return QSqlDatabase::database(m_nomeConnessione, false);
}

void DittaBench::Riempi(const std::function<void(QSqlDatabase&)>& riempi) const {
    QSqlDatabase d = db();
    d.transaction();
    riempi(d);
    // The commit makes the rows visible to the other connections that the measured code opens.
    if (!d.commit())
        ferma(d.lastError().text());
    // The planner's statistics, as the server's autovacuum keeps them on a database in use.
    if (m_motore == MotoreBench::PostgreSQL)
        Esegui(QStringLiteral("ANALYZE"));
}

void DittaBench::Esegui(const QString& sql) const {
    QSqlQuery q(db());
    if (!q.exec(sql))
        ferma(sql + QStringLiteral(": ") + q.lastError().text());
}

void RegistraSuMotori(const char* nome, void (*corpo)(benchmark::State&, MotoreBench)) {
    for (MotoreBench m : {MotoreBench::SQLite, MotoreBench::PostgreSQL}) {
        if (m == MotoreBench::PostgreSQL && !PostgresDisponibile())
            continue;
        const std::string completo = std::string(nome) + "/" + NomeMotore(m);
        // Wall-clock time is reported because PostgreSQL works in its own process, whose effort
        // this process's CPU time would miss.
        benchmark::RegisterBenchmark(completo.c_str(), corpo, m)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

void Confronto::Pubblica(benchmark::State& stato, const std::string& nome) const {
    // With no reference timed, as when the loop stops at its first run, there is nothing to divide
    // by and no counter appears. For measured runs of 6 and 4 ms against 2 and 2.5 ms, "rapporto"
    // is 4 / 2 = 2 and "rapporto_medio" 10 / 4.5 = 2.22. The second is fair only if both sides ran
    // equally often.
    if (m_riferimento <= 0)
        return;
    const std::string suffisso = nome.empty() ? std::string() : "_" + nome;
    stato.counters["rapporto" + suffisso] = m_migliorMisura / m_migliorRiferimento;
    stato.counters["rapporto_medio" + suffisso] = m_misura / m_riferimento;
}

void Confronto::PubblicaTempi(benchmark::State& stato, const std::string& nome) const {
    // Without a run the best time is still the largest double and the mean would be 0 / 0. Times
    // are kept in seconds, hence the factor 1000: runs of 6 and 4 ms give a best of 4 and a mean
    // of 5.
    if (m_volteMisura == 0)
        return;
    stato.counters[nome + "_migliore_ms"] = m_migliorMisura * 1000;
    stato.counters[nome + "_media_ms"] = m_misura / m_volteMisura * 1000;
}
