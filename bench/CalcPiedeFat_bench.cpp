// The totals engine on a big quote: 2,000 rows of two VAT codes, accounts and cost centres, a quarter of them broken
// down into level rows, and expenses of every kind (one to apportion), in an SQLite company database.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Dati.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "Schema.h"
#include "scCalcPiedeFat.h"

namespace {

constexpr int kRighe = 2000;
constexpr long kNumero = 1;

struct Ditta {
    QTemporaryDir cartella;
    QString file;
    GestConnessioni gc;
    MenuClientDiProva menu;

    Ditta() {
        file = cartella.filePath(QStringLiteral("ditta.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepara"));
            db.setDatabaseName(file);
            db.open();
            schema::CreaSchema(db);
            db.transaction();
            riempi(db);
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("prepara"));
        auto& g = shell::globali();
        g.ggGestConn = &gc;
        g.gsConnPrimaria = gc.ApriConnessione(file);
        g.ggMenuClient = &menu;
        menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    }

    static void riempi(QSqlDatabase& db) {
        using schema::Inserisci;
        Inserisci(db, "Monete", {{"Moneta", "Euro"}, {"NumDec", 2}});
        Inserisci(db, "TabIva", {{"Iva", "22"}, {"Aliquota", 22.0}, {"TipoIva", "1"}});
        Inserisci(db, "TabIva", {{"Iva", "10"}, {"Aliquota", 10.0}, {"TipoIva", "1"}});
        Inserisci(db, "TabIva", {{"Iva", "E15"}, {"Aliquota", 0.0}, {"TipoIva", "3"}, {"ApplBolloEse", "S"}});
        Inserisci(db, "PagTipi", {{"PagTipo", "RB"}, {"TipoEffetto", "1"}, {"AddBolli", "S"}});
        Inserisci(db, "Pagamenti", {{"Pagamento", "RB30"}, {"PagTipo", "RB"}, {"NumScad", 1}});
        Inserisci(db, "FattDocumenti", {{"FattDocumento", "PRV"}, {"Segno", "+"}});
        Inserisci(db, "TaBolli",
                  {{"Codice", "1"},
                   {"CodEseBollo", "E15"},
                   {"GruppoBol", "60"},
                   {"MastroBol", "10"},
                   {"ContoBol", "005"},
                   {"Sca1BolRB", 100.0},
                   {"Bollo1RB", 1.0},
                   {"Bollo2RB", 2.0}});
        const auto spesa = [&](const char* codice, const char* tipo, const char* conto, const char* addebitoIva) {
            Inserisci(db, "Spese",
                      {{"Spesa", codice},
                       {"TipoAddebito", tipo},
                       {"Gruppo", "50"},
                       {"Mastro", "01"},
                       {"Conto", conto},
                       {"RifStampa", 1},
                       {"CassaPrev", "N"},
                       {"SoggScontoPagam", "S"},
                       {"AddebitoIva", addebitoIva}});
        };
        spesa("TRASP", "F", "010", "");
        spesa("INCASSO", "P", "020", "");
        spesa("RIPART", "F", "030", "R");
        Inserisci(db, "QuotixTest",
                  {{"Anno", 2024},
                   {"NumRif", qint64(kNumero)},
                   {"DataRif", QDate(2024, 3, 1)},
                   {"Moneta", "Euro"},
                   {"Pagamento", "RB30"},
                   {"FattDocumento", "PRV"},
                   {"PrezziIvati", "N"},
                   {"ScontoPag", "2+1"},
                   {"Acconto", 50.0},
                   {"PercRitAcc", 20.0}});
        for (int r = 1; r <= kRighe; ++r) {
            const bool livelli = r % 4 == 0;
            Inserisci(db, "QuotixDett",
                      {{"Anno", 2024},
                       {"NumRif", qint64(kNumero)},
                       {"RigDet", r},
                       {"RigLiv", r},
                       {"TipoRiga", "A"},
                       {"Omaggio", "N"},
                       {"FlScontoPag", r % 3 == 0 ? "S" : "N"},
                       {"SoggRitAcc", r % 5 == 0 ? "S" : "N"},
                       {"Iva", r % 2 ? "22" : "10"},
                       {"GruppoVen", "40"},
                       {"MastroVen", "01"},
                       {"ContoVen", QStringLiteral("%1").arg(r % 7, 3, 10, QLatin1Char('0'))},
                       {"CentroDiCosto", QStringLiteral("K%1").arg(r % 5)},
                       {"Qta", 3.0},
                       {"ValUnitario", 12.5},
                       {"ScontoTot", "10+5"},
                       {"ValTotale", 32.06}});
            if (livelli)
                for (const char* taglia : {"S", "M"})
                    Inserisci(db, "QuotixLiv",
                              {{"Anno", 2024},
                               {"NumRif", qint64(kNumero)},
                               {"RigLiv", r},
                               {"Livello1", taglia},
                               {"Livello2", "~ç~"},
                               {"Qta", 1.5},
                               {"ValUnitario", 12.5},
                               {"ScontoTot", "10+5"},
                               {"ValTotale", 16.03}});
        }
        Inserisci(db, "QuotixSpese",
                  {{"Anno", 2024},
                   {"NumRif", qint64(kNumero)},
                   {"Riga", 1},
                   {"Spesa", "TRASP"},
                   {"Iva", "22"},
                   {"Importo", 33.33},
                   {"SoggRitAcc", "N"}});
        Inserisci(db, "QuotixSpese",
                  {{"Anno", 2024},
                   {"NumRif", qint64(kNumero)},
                   {"Riga", 2},
                   {"Spesa", "INCASSO"},
                   {"Iva", "22"},
                   {"Percentuale", 2.0},
                   {"SoggRitAcc", "S"}});
        Inserisci(db, "QuotixSpese",
                  {{"Anno", 2024},
                   {"NumRif", qint64(kNumero)},
                   {"Riga", 3},
                   {"Spesa", "RIPART"},
                   {"Iva", "22"},
                   {"Importo", 10.0},
                   {"SoggRitAcc", "N"}});
    }
};

Ditta& ditta() {
    static Ditta d;
    return d;
}

void BM_CalcPiedeFat(benchmark::State& stato) {
    ditta();
    for (auto _ : stato) {
        totals::scCalcPiedeFat motore;
        motore.osTabTesta = QStringLiteral("QuotixTest");
        motore.osTabDett = QStringLiteral("QuotixDett");
        motore.osTabLiv = QStringLiteral("QuotixLiv");
        motore.osTabSpese = QStringLiteral("QuotixSpese");
        motore.obErrNoDett = false;
        motore.CalcPiedeFat(2024, kNumero, false, -1, QVariant(QStringLiteral("S")));
        if (motore.oiNumErrori != 0) {
            stato.SkipWithError(motore.osErrori.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(motore.odTotPagare);
    }
}

} // namespace

BENCHMARK(BM_CalcPiedeFat)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
