/*
 * Builds a disposable database for one test and destroys it afterwards. The constructor does not
 * throw when the engine is unreachable: it leaves the connection closed and the reason in
 * m_motivo, and ProvaSuDatabase::SetUp turns that state into a skip or a failure. The names kept
 * in m_cartella and m_nomeDatabasePg tell the destructor what there is to remove. PostgreSQL
 * databases are created and dropped over short-lived administrative connections, separate from the
 * one the test uses.
 */
#include "DatabaseDiProva.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace {

// The process id separates test processes running in parallel, the counter separates calls within
// one process. Each database takes two values: in process 4711 the first connection is
// prova_4711_0 and its folder starts with quotix_prova_4711_1.
QString nuovoSuffisso() {
    static QAtomicInt contatore;
    return QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(contatore.fetchAndAddRelaxed(1));
}

QString env(const char* nome) {
    return qEnvironmentVariable(nome);
}

bool pgConfigurato() {
    return !env("QUOTIX_PG_HOST").isEmpty() && !env("QUOTIX_PG_DB").isEmpty();
}

QSqlDatabase connessionePg(const QString& nome, const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(env("QUOTIX_PG_HOST"));
    db.setPort(env("QUOTIX_PG_PORT").toInt());
    db.setDatabaseName(database);
    db.setUserName(env("QUOTIX_PG_USER"));
    return db;
}

} // namespace

QString NomeMotore(Motore motore) {
    return motore == Motore::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

DatabaseDiProva::DatabaseDiProva(Motore motore) : m_motore(motore) {
    m_nomeConnessione = QStringLiteral("prova_") + nuovoSuffisso();
    if (motore == Motore::SQLite)
        apriSQLite();
    else
        apriPostgreSQL();
}

void DatabaseDiProva::apriSQLite() {
    // The random tail keeps the folder distinct from one left behind by an earlier process that
    // had the same id.
    m_cartella = QDir::tempPath() + QStringLiteral("/quotix_prova_") + nuovoSuffisso() + QLatin1Char('_') +
                 QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(m_cartella);
    const QString file = m_cartella + QStringLiteral("/ditta.db");
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeConnessione);
    m_db.setDatabaseName(file);
    if (!m_db.open())
        m_motivo = m_db.lastError().text();
    m_testoConnessione = file;
}

void DatabaseDiProva::apriPostgreSQL() {
    if (!pgConfigurato()) {
        m_motivo = QStringLiteral("PostgreSQL non disponibile (nessun server di prova avviato)");
        return;
    }
    m_nomeDatabasePg =
        QStringLiteral("qx_") + nuovoSuffisso() + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128).left(8);
    {
        const QString nomeAdmin = m_nomeConnessione + QStringLiteral("_crea");
        {
            // The inner block destroys the query and the handle before removeDatabase, which
            // otherwise warns that the connection is still in use.
            QSqlDatabase admin = connessionePg(nomeAdmin, env("QUOTIX_PG_DB"));
            if (!admin.open()) {
                m_motivo = admin.lastError().text();
            } else {
                QSqlQuery q(admin);
                // An identifier cannot be a bound parameter, so the name goes into the text. It
                // holds only lower-case letters, digits and underscores and needs no quoting.
                if (!q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE quotix_modello").arg(m_nomeDatabasePg)))
                    m_motivo = q.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(nomeAdmin);
    }
    if (!m_motivo.isEmpty()) {
        // An empty name tells the destructor that no database was created, so it drops nothing.
        m_nomeDatabasePg.clear();
        return;
    }
    m_db = connessionePg(m_nomeConnessione, m_nomeDatabasePg);
    // When only this open fails the name stays set, and the destructor still drops the database
    // created above.
    if (!m_db.open())
        m_motivo = m_db.lastError().text();
    m_testoConnessione =
        QStringLiteral("PG;HOST=%1;PORT=%2;DATABASE=%3;UID=%4")
            .arg(env("QUOTIX_PG_HOST"), env("QUOTIX_PG_PORT"), m_nomeDatabasePg, env("QUOTIX_PG_USER"));
}

DatabaseDiProva::~DatabaseDiProva() {
    m_db.close();
    // The member gives up its reference before removeDatabase, for the same reason as the
    // administrative handles. Copies obtained from db() must be gone by now too.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nomeConnessione);
    if (!m_cartella.isEmpty())
        QDir(m_cartella).removeRecursively();
    if (!m_nomeDatabasePg.isEmpty()) {
        const QString nomeAdmin = m_nomeConnessione + QStringLiteral("_elimina");
        {
            QSqlDatabase admin = connessionePg(nomeAdmin, env("QUOTIX_PG_DB"));
            // FORCE ends sessions still connected to the database, which would otherwise make the
            // drop fail.
            if (admin.open())
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_nomeDatabasePg));
        }
        QSqlDatabase::removeDatabase(nomeAdmin);
    }
}

void DatabaseDiProva::Esegui(const QString& sql) const {
    QSqlQuery q(m_db);
    // ADD_FAILURE is not fatal: the test is marked failed, but the caller goes on with its next
    // statement.
    if (!q.exec(sql))
        ADD_FAILURE() << "SQL fallito: " << sql.toStdString() << " -> " << q.lastError().text().toStdString();
}

void ProvaSuDatabase::SetUp() {
    dbProva = std::make_unique<DatabaseDiProva>(GetParam());
    if (dbProva->disponibile())
        return;
    // Only a PostgreSQL run outside CI with no server configured is skipped. A configured server
    // that cannot be reached fails, and so does SQLite. GTEST_SKIP returns, so FAIL below is not
    // reached.
    if (GetParam() == Motore::PostgreSQL && qEnvironmentVariable("CI") != QStringLiteral("true") && !pgConfigurato())
        GTEST_SKIP() << dbProva->motivo().toStdString();
    FAIL() << "Database di prova " << NomeMotore(GetParam()).toStdString()
           << " non disponibile: " << dbProva->motivo().toStdString();
}

void ProvaSuDatabase::TearDown() {
    dbProva.reset();
}

void IniettaGuasto(const DatabaseDiProva& db, const QString& tabella, const QString& evento,
                   const QString& condizione) {
    // With table righe, event INSERT and condition NEW.id = 2 the trigger is guasto_righe_INSERT
    // with WHEN (NEW.id = 2). A second fault on the same table and event clashes on that name and
    // fails the test.
    const QString quando = condizione.isEmpty() ? QString() : " WHEN (" + condizione + ")";
    const QString nome = "guasto_" + tabella + "_" + evento;
    if (db.motore() == Motore::SQLite) {
        db.Esegui("CREATE TRIGGER " + nome + " BEFORE " + evento + " ON " + tabella + " FOR EACH ROW" + quando +
                  " BEGIN SELECT RAISE(ABORT, 'guasto iniettato'); END");
    } else {
        // A PostgreSQL trigger needs a separate function. All the injected faults share this one,
        // so OR REPLACE lets a second call succeed.
        db.Esegui("CREATE OR REPLACE FUNCTION guasto_iniettato() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$ BEGIN RAISE EXCEPTION 'guasto iniettato'; END $$");
        db.Esegui("CREATE TRIGGER " + nome + " BEFORE " + evento + " ON " + tabella + " FOR EACH ROW" + quando +
                  " EXECUTE FUNCTION guasto_iniettato()");
    }
}
