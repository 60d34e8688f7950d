// The rows grid over a 10,000-row working copy: opening it against a bare forward-only QSqlQuery read of the
// same rows (counter "rapporto": the open's time over the bare read's, to stay within 3), and saving one row
// with its refresh (counter "righeLette": rows fetched again per save, far below 10,000).
#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "AreaLavoro.h"
#include "FinestraRighe.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "ModelloRighe.h"

namespace {

constexpr int kRighe = 10000;
const QString kSql = QStringLiteral("SELECT Anno, NumRif, RigDet, Articolo, Descrizione, Qta, ValUnitario, ValTotale, "
                                    "Iva FROM RigheBench WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet");

struct Archivio {
    QTemporaryDir cartella;
    QString file;
    Archivio() {
        file = cartella.filePath(QStringLiteral("righe.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepara"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(db);
            q.exec(
                QStringLiteral("CREATE TABLE RigheBench (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, "
                               "RigDet INTEGER NOT NULL, Articolo TEXT, Descrizione TEXT, Qta DOUBLE, "
                               "ValUnitario DOUBLE, ValTotale DOUBLE, Iva TEXT, PRIMARY KEY (Anno, NumRif, RigDet))"));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO RigheBench VALUES (2024, 1, ?, ?, ?, ?, ?, ?, '22')"));
            for (int i = 1; i <= kRighe; ++i) {
                q.addBindValue(i);
                q.addBindValue(QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("Articolo numero %1").arg(i));
                q.addBindValue(i % 7 + 1);
                q.addBindValue(i * 1.25);
                q.addBindValue((i % 7 + 1) * i * 1.25);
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

class FinestraMuta : public FinestraRighe {
public:
    QVariant PersLPaPri(int, QVariant&, QVariantList&) override { return 0; }
    QVariant PersLPaDop(int, QVariant&, QVariantList&) override { return 0; }
};

// The window's controls and the controller set up as a rows window makes them.
struct Griglia {
    FinestraMuta finestra;
    QTableView griglia;
    QLineEdit contatore, anno, numRif, rigDet, articolo, descrizione, qta, unitario, totale, iva;
    GestPaginaRighe ctrl;
    Griglia(GestConnessioni& gc, const QString& conn) {
        ctrl.ImpostaFinestraRighe(&finestra);
        ctrl.ImpostaGestConnessioni(&gc);
        ctrl.ImpostaConnessione(conn);
        ctrl.ImpostaContatore(&contatore);
        ctrl.ImpostaGriglia(&griglia);
        ctrl.ImpostaTabellaRighe(QStringLiteral("RigheBench"));
        ctrl.RegistraCampoRiga(QStringLiteral("Anno"), &anno, {}, {}, {}, 1, -1, 2, -1, 0, {}, 0, {}, {}, {}, 2, -1);
        ctrl.RegistraCampoRiga(QStringLiteral("NumRif"), &numRif, {}, {}, {}, 1, -1, 2, -1, 0, {}, 0, {}, {}, {}, 2,
                               -1);
        ctrl.RegistraCampoRiga(QStringLiteral("RigDet"), &rigDet, {}, {}, {}, 1, 3, 0, -1, 0, {}, 0, true, {}, {}, 2,
                               -1);
        ctrl.RegistraCampoRiga(QStringLiteral("Articolo"), &articolo);
        ctrl.RegistraCampoRiga(QStringLiteral("Descrizione"), &descrizione);
        ctrl.RegistraCampoRiga(QStringLiteral("Qta"), &qta, {}, {}, {}, 0, 7, 0, -1, 0, {}, 10.3, true,
                               QStringLiteral("#,###.^^^"));
        ctrl.RegistraCampoRiga(QStringLiteral("ValUnitario"), &unitario, {}, {}, {}, 0, 7);
        ctrl.RegistraCampoRiga(QStringLiteral("ValTotale"), &totale, {}, {}, {}, 0, 7);
        ctrl.RegistraCampoRiga(QStringLiteral("Iva"), &iva);
        for (int codice : {0, 3, 4, 7, 8, 10, 13, 16, 17, 19})
            ctrl.AbilitaPulsante(codice, true);
        anno.setText(QStringLiteral("2024"));
        numRif.setText(QStringLiteral("1"));
    }
};

double letturaNuda(const QSqlDatabase& db) {
    double somma = 0;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(kSql);
    while (q.next()) {
        for (int c = 0; c < 8; ++c)
            benchmark::DoNotOptimize(q.value(c));
        somma += q.value(8).toDouble();
    }
    return somma;
}

template <typename F> double secondi(F&& f) {
    const auto inizio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

void BM_LetturaQSqlQuery(benchmark::State& stato) {
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(archivio().file);
    for (auto _ : stato)
        benchmark::DoNotOptimize(letturaNuda(gc.DatabaseConnessione(conn)));
    stato.SetItemsProcessed(stato.iterations() * kRighe);
}

void BM_AperturaGriglia(benchmark::State& stato) {
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(archivio().file);
    double tempoGriglia = 0, tempoNudo = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        auto g = std::make_unique<Griglia>(gc, conn);
        stato.ResumeTiming();
        tempoGriglia += secondi([&] { g->ctrl.ApriRighe(kSql, {}, -1, 3); });
        stato.PauseTiming();
        g.reset();
        tempoNudo += secondi([&] { benchmark::DoNotOptimize(letturaNuda(gc.DatabaseConnessione(conn))); });
        stato.ResumeTiming();
    }
    const double rapporto = tempoNudo > 0 ? tempoGriglia / tempoNudo : 0;
    stato.counters["rapporto"] = rapporto;
    std::printf("apertura della griglia / lettura nuda: %.2f\n", rapporto);
}

void BM_SalvaUnaRiga(benchmark::State& stato) {
    GestConnessioni gc;
    const QString conn = gc.ApriConnessione(archivio().file);
    AreaLavoro::Imposta(0, gc, conn);
    Griglia g(gc, conn);
    g.ctrl.ApriRighe(kSql, {}, -1, 3);
    g.ctrl.Riposiziona(false, kRighe / 2);
    const long long lettePrima = g.ctrl.Modello()->RigheLette();
    int n = 0;
    for (auto _ : stato) {
        g.qta.setText(QString::number(++n % 50 + 1));
        if (!g.ctrl.EseguiComandoRighe(QStringLiteral("Salva")).isEmpty())
            stato.SkipWithError("salvataggio non riuscito");
    }
    stato.counters["righeLette"] =
        double(g.ctrl.Modello()->RigheLette() - lettePrima) / double(qMax<long long>(1, stato.iterations()));
}

BENCHMARK(BM_LetturaQSqlQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AperturaGriglia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaUnaRiga)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
