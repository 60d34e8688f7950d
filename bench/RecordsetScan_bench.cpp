// Scanning 100,000 rows of an SQLite table through GestRecordset against a bare forward-only QSqlQuery.
// The counter "rapporto" is the layer's time over the bare time (it must stay within 2).
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

#include "GestConnessioni.h"
#include "GestRecordset.h"

namespace {

constexpr int kRighe = 100000;
const QString kSql = QStringLiteral("SELECT Codice, Descrizione, Importo FROM Articoli");

struct Archivio {
    QTemporaryDir cartella;
    QString file;
    Archivio() {
        file = cartella.filePath(QStringLiteral("scan.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepara"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE Articoli (Codice TEXT PRIMARY KEY, Descrizione TEXT, Importo DOUBLE)"));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO Articoli VALUES (?, ?, ?)"));
            for (int i = 0; i < kRighe; ++i) {
                q.addBindValue(QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("Articolo numero %1").arg(i));
                q.addBindValue(i * 1.25);
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepara"));
    }
};

Archivio& archivio() {
    static Archivio a;
    return a;
}

double scansioneNuda(const QSqlDatabase& db) {
    double somma = 0;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(kSql);
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(0));
        benchmark::DoNotOptimize(q.value(1));
        somma += q.value(2).toDouble();
    }
    return somma;
}

double scansioneStrato(GestConnessioni& gc, const QString& conn) {
    double somma = 0;
    GestRecordset rs;
    const QString h = rs.ApriRecordset(gc, conn, QString(), kSql, false, 4);
    while (!rs.FineRecordset(h)) {
        benchmark::DoNotOptimize(rs.ValoreCampo(h, QStringLiteral("Codice")));
        benchmark::DoNotOptimize(rs.ValoreCampo(h, QStringLiteral("Descrizione")));
        somma += rs.ValoreCampo(h, QStringLiteral("Importo"), 5).toDouble();
        rs.RecordSuccessivo(h);
    }
    rs.ChiudiRecordset(h);
    return somma;
}

template <typename F>
double secondi(F&& f) {
    const auto inizio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

void BM_ScansioneQSqlQuery(benchmark::State& stato) {
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(archivio().file);
    for (auto _ : stato)
        benchmark::DoNotOptimize(scansioneNuda(gc.DatabaseConnessione(conn)));
    stato.SetItemsProcessed(stato.iterations() * kRighe);
}

void BM_ScansioneGestRecordset(benchmark::State& stato) {
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(archivio().file);
    double tempoStrato = 0, tempoNudo = 0;
    for (auto _ : stato) {
        tempoStrato += secondi([&] { benchmark::DoNotOptimize(scansioneStrato(gc, conn)); });
        stato.PauseTiming();
        tempoNudo += secondi([&] { benchmark::DoNotOptimize(scansioneNuda(gc.DatabaseConnessione(conn))); });
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(stato.iterations() * kRighe);
    stato.counters["rapporto"] = tempoNudo > 0 ? tempoStrato / tempoNudo : 0;
}

BENCHMARK(BM_ScansioneQSqlQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneGestRecordset)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
