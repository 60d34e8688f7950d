// The quote list over 1,000,000 quotes: the first page of a search by customer and date range through the list
// window and its engines, against the bare indexed query of that page. The counter "rapporto" is the window's
// time over the bare time (it must stay within 3). The quotes are written once per run into a temporary
// database: SQLite always, PostgreSQL too when QUOTIX_PG_HOST and QUOTIX_PG_DB name a server (with the template
// database quotix_modello, as the test script makes it).
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "Dialetto.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "ModelloElenco.h"
#include "Schema.h"
#include "frmPrvTestLis.h"

namespace {

constexpr int kPreventivi = 1000000;
constexpr int kClienti = 2000;

QString env(const char* nome) {
    return qEnvironmentVariable(nome);
}

void esegui(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "SQL fallito: %s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        throw std::runtime_error("SQL fallito");
    }
}

// Customers 06-01-0001 ... and a million quotes: 100,000 a year from 2015, each customer's spread over the years.
void riempi(QSqlDatabase& db) {
    schema::CreaSchema(db);
    const bool sqlite = DialettoDi(db) == Dialetto::SQLite;
    const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                  "WHERE i < %1) ")
                                 : QStringLiteral("WITH n(i) AS (SELECT generate_series(1, %1)) ");
    // Four-digit account codes, written without printf-style patterns.
    auto conto = [sqlite](const QString& n) {
        return sqlite ? QStringLiteral("substr('0000' || (") + n + QStringLiteral("), -4, 4)")
                      : QStringLiteral("lpad((") + n + QStringLiteral(")::text, 4, '0')");
    };
    db.transaction();
    esegui(db, serie.arg(kClienti) +
                   QStringLiteral("INSERT INTO PianoConti (Gruppo, Mastro, Conto, Tipo, Descrizione, Stato) "
                                  "SELECT '06', '01', %1, '3', 'Cliente ' || i, 'IT' FROM n")
                       .arg(conto(QStringLiteral("i"))));
    const QString anno = QStringLiteral("(2015 + (i - 1) / 100000)");
    const QString numero = QStringLiteral("((i - 1) % 100000 + 1)");
    const QString giorni = QStringLiteral("(((i - 1) % 100000) * 365 / 100000)");
    const QString data = sqlite ? QStringLiteral("date(%1 || '-01-01', '+' || %2 || ' days')").arg(anno, giorni)
                                : QStringLiteral("make_date(%1, 1, 1) + %2").arg(anno, giorni);
    esegui(db, serie.arg(kPreventivi) +
                   QStringLiteral("INSERT INTO QuotixTest (Anno, NumRif, DataRif, FattDocumento, Stato, GruppoCli, "
                                  "MastroCli, ContoCli, Descrizione, RifCli) SELECT %1, %2, %3, 'PRE', CASE i % 10 "
                                  "WHEN 0 THEN 'E' WHEN 1 THEN 'P' END, '06', '01', %4, 'Preventivo ' || i, "
                                  "'Rif. ' || i FROM n")
                       .arg(anno, numero, data, conto(QStringLiteral("(i * 1999) % 2000 + 1"))));
    db.commit();
    esegui(db, QStringLiteral("ANALYZE"));
}

struct Archivio {
    QString testo;  // connect text for the connection manager
    QString nomePg; // PostgreSQL database to drop at the end
    QTemporaryDir cartella;
};

std::unique_ptr<Archivio> creaSQLite() {
    auto a = std::make_unique<Archivio>();
    a->testo = a->cartella.filePath(QStringLiteral("lista.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepara"));
        db.setDatabaseName(a->testo);
        db.open();
        riempi(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prepara"));
    return a;
}

QSqlDatabase amministrazionePg(const QString& nome, const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(env("QUOTIX_PG_HOST"));
    db.setPort(env("QUOTIX_PG_PORT").toInt());
    db.setUserName(env("QUOTIX_PG_USER"));
    db.setDatabaseName(database);
    return db;
}

std::unique_ptr<Archivio> creaPostgreSQL() {
    if (env("QUOTIX_PG_HOST").isEmpty() || env("QUOTIX_PG_DB").isEmpty())
        return nullptr;
    auto a = std::make_unique<Archivio>();
    a->nomePg = QStringLiteral("qx_bench_%1").arg(QCoreApplication::applicationPid());
    {
        QSqlDatabase admin = amministrazionePg(QStringLiteral("admin"), env("QUOTIX_PG_DB"));
        if (!admin.open())
            return nullptr;
        esegui(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE quotix_modello").arg(a->nomePg));
        QSqlDatabase db = amministrazionePg(QStringLiteral("prepara"), a->nomePg);
        db.open();
        try {
            riempi(db);
        } catch (const std::exception&) {
            db.close();
            esegui(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(a->nomePg));
            return nullptr;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    QSqlDatabase::removeDatabase(QStringLiteral("prepara"));
    a->testo = QStringLiteral("PG;HOST=%1;PORT=%2;DATABASE=%3;UID=%4")
                   .arg(env("QUOTIX_PG_HOST"), env("QUOTIX_PG_PORT"), a->nomePg, env("QUOTIX_PG_USER"));
    return a;
}

void eliminaPostgreSQL(const Archivio& a) {
    {
        QSqlDatabase admin = amministrazionePg(QStringLiteral("elimina"), env("QUOTIX_PG_DB"));
        if (admin.open())
            QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(a.nomePg));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elimina"));
}

template <typename F> double secondi(F&& f) {
    const auto inizio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The search: customer 06-01-0123 (about 500 quotes), quotes of 2019 and 2020 (about 100 of them).
const char* kCliente = "06-01-0123";
const char* kDa = "01/01/2019";
const char* kA = "31/12/2020";

// The page the list shows first, read by a bare query: the very statement and values the list reads it with
// (the list's own plan), without the list's count, window and engines.
int primaPaginaNuda(const QSqlDatabase& db, const ModelloElenco& lista) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(lista.SqlPagina(0));
    for (const QVariant& v : lista.Valori())
        q.addBindValue(v);
    q.exec();
    const int colonne = q.record().count();
    int righe = 0;
    while (q.next()) {
        for (int c = 0; c < colonne; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++righe;
    }
    return righe;
}

// The program's objects wired to the archive, the list window loaded on it.
struct Programma {
    GestConnessioni gc;
    MenuClientDiProva menu;
    std::unique_ptr<lists::frmPrvTestLis> finestra;
    explicit Programma(const Archivio& a) {
        auto& g = shell::globali();
        g.gsConnPrimaria = gc.ApriConnessione(a.testo);
        g.ggGestConn = &gc;
        g.ggMenuClient = &menu;
        menu.ImpostaParametro(QStringLiteral("Mag.AnnoCorr"), QStringLiteral("2020"));
        finestra = std::make_unique<lists::frmPrvTestLis>();
        finestra->Carica();
    }
    ~Programma() {
        finestra.reset();
        auto& g = shell::globali();
        g.ggGestConn = nullptr;
        g.ggMenuClient = nullptr;
        g.gsConnPrimaria.clear();
    }
    int cerca() {
        for (int i : {10, 20})
            finestra->txt(i)->clear();
        finestra->txt(90)->setText(QString::fromLatin1(kCliente));
        finestra->txt(50)->setText(QString::fromLatin1(kDa));
        finestra->txt(60)->setText(QString::fromLatin1(kA));
        finestra->ButtonComando(QStringLiteral("Ricerca"));
        ModelloElenco* dati = finestra->ogCtrlEle()->RecordsetElenco();
        const int righe = qMin(dati->ContaRecord(), ModelloElenco::RighePagina);
        for (int r = 0; r < righe; ++r)
            for (int c = 0; c < dati->columnCount(); ++c)
                benchmark::DoNotOptimize(dati->Valore(r, c));
        return righe;
    }
};

void misura(benchmark::State& stato, const Archivio* archivio) {
    if (!archivio) {
        stato.SkipWithError("database non disponibile");
        return;
    }
    Programma programma(*archivio);
    QSqlDatabase db = programma.gc.DatabaseConnessione(shell::globali().gsConnPrimaria);
    double tempoLista = 0, tempoNudo = 0;
    int righe = 0;
    for (auto _ : stato) {
        tempoLista += secondi([&] { righe = programma.cerca(); });
        stato.PauseTiming();
        tempoNudo += secondi([&] {
            benchmark::DoNotOptimize(primaPaginaNuda(db, *programma.finestra->ogCtrlEle()->RecordsetElenco()));
        });
        stato.ResumeTiming();
    }
    stato.counters["righe"] = righe;
    stato.counters["totale"] = programma.finestra->ogCtrlEle()->RecordsetElenco()->ContaRecord();
    stato.counters["rapporto"] = tempoNudo > 0 ? tempoLista / tempoNudo : 0;
}

std::unique_ptr<Archivio> gSQLite;
std::unique_ptr<Archivio> gPostgreSQL;

void BM_PrimaPaginaClienteEDate_SQLite(benchmark::State& stato) {
    misura(stato, gSQLite.get());
}
void BM_PrimaPaginaClienteEDate_PostgreSQL(benchmark::State& stato) {
    misura(stato, gPostgreSQL.get());
}

BENCHMARK(BM_PrimaPaginaClienteEDate_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimaPaginaClienteEDate_PostgreSQL)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    gSQLite = creaSQLite();
    gPostgreSQL = creaPostgreSQL();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gPostgreSQL)
        eliminaPostgreSQL(*gPostgreSQL);
    return 0;
}
