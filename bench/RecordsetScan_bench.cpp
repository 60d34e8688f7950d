// Scanning 100,000 rows through GestRecordset against the same statement read straight through the engine's
// library (LetturaNativa: SQLite's C API, libpq), the same columns made into the same values. The counter
// "rapporto" is the layer's time over the reference's, both measured in this run (goal 1.5).
#include <QSqlDatabase>
#include <memory>

#include "DittaBench.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "LetturaNativa.h"

namespace {

constexpr int kRighe = 100000;
const QString kSql = QStringLiteral("SELECT Codice, Descrizione, Importo FROM Articoli");

// Either branch makes the same rows with one INSERT run inside the database: i goes from 0 to
// 99,999, which gives the codes ART000000 to ART099999 and the amounts i * 1.25.
std::unique_ptr<DittaBench> archivio(MotoreBench motore) {
    auto ditta = std::make_unique<DittaBench>(motore, false);
    ditta->Esegui(QStringLiteral("CREATE TABLE Articoli (Codice VARCHAR(20) PRIMARY KEY, Descrizione VARCHAR(100), "
                                 "Importo DOUBLE PRECISION)"));
    if (motore == MotoreBench::PostgreSQL) {
        ditta->Esegui(QStringLiteral("INSERT INTO Articoli SELECT 'ART' || lpad(i::text, 6, '0'), "
                                     "'Articolo numero ' || i, i * 1.25 FROM generate_series(0, %1) AS i")
                          .arg(kRighe - 1));
        // Gives the planner statistics on the freshly filled table before anything is timed.
        ditta->Esegui(QStringLiteral("ANALYZE Articoli"));
    } else {
        // arg() fills the lowest-numbered marker, %1, so the %06d meant for SQLite's printf passes
        // through. The recursion adds a row while i < 99,999, so 99,999 is the last value.
        ditta->Esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO Articoli SELECT printf('ART%06d', i), 'Articolo numero ' || i, "
                                     "i * 1.25 FROM n")
                          .arg(kRighe - 1));
    }
    return ditta;
}

double scansioneNuda(const QSqlDatabase& db) {
    double somma = 0;
    LetturaNativa q(db, kSql);
    while (q.Successivo()) {
        benchmark::DoNotOptimize(q.Valore(0));
        benchmark::DoNotOptimize(q.Valore(1));
        somma += q.Valore(2).toDouble();
    }
    return somma;
}

double scansioneStrato(GestConnessioni& gc, const QString& conn) {
    double somma = 0;
    GestRecordset rs;
    const QString h = rs.ApriRecordset(gc, conn, QString(), kSql, false, 4);
    while (!rs.FineRecordset(h)) {
        // Fields are asked for by name on each row, so that cost is part of the measure.
        // DoNotOptimize keeps the compiler from dropping values that are not summed.
        benchmark::DoNotOptimize(rs.ValoreCampo(h, QStringLiteral("Codice")));
        benchmark::DoNotOptimize(rs.ValoreCampo(h, QStringLiteral("Descrizione")));
        somma += rs.ValoreCampo(h, QStringLiteral("Importo"), 5).toDouble();
        rs.RecordSuccessivo(h);
    }
    rs.ChiudiRecordset(h);
    return somma;
}

void BM_ScansioneGestRecordset(benchmark::State& stato, MotoreBench motore) {
    const auto ditta = archivio(motore);
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(ditta->testoConnessione());
    const QSqlDatabase db = gc.DatabaseConnessione(conn);
    // Comparing doubles exactly works here: the amounts are multiples of 0.25 and their sum, 1.25
    // * 4,999,950,000 = 6,249,937,500, is far below 2^53, so no addition rounds, in whatever order
    // the rows arrive.
    if (scansioneNuda(db) != scansioneStrato(gc, conn)) {
        stato.SkipWithError("Le due scansioni non leggono gli stessi valori");
        return;
    }
    Confronto confronto;
    for (auto _ : stato) {
        confronto.Misura([&] { benchmark::DoNotOptimize(scansioneStrato(gc, conn)); });
        // The reference runs within the same iteration but with the benchmark's clock stopped, so
        // the reported time covers the layer alone.
        stato.PauseTiming();
        confronto.Riferimento([&] { benchmark::DoNotOptimize(scansioneNuda(db)); });
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(stato.iterations() * kRighe);
    confronto.Pubblica(stato);
}

} // namespace

void RegistraBenchmark() {
    RegistraSuMotori("BM_ScansioneGestRecordset", BM_ScansioneGestRecordset);
}
