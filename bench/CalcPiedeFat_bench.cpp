// The totals engine on a big quote: 10,000 rows of two VAT codes, accounts and cost centres, a quarter of them
// broken down into level rows, and expenses of every kind (one to apportion). The reference is one
// SELECT ... SUM ... GROUP BY of the same rows by VAT code, account and cost centre, its groups read straight
// through the engine's library (LetturaNativa); the counter "rapporto" is the engine's time over the
// reference's, both measured in this run.
#include <QDate>
#include <memory>

#include "Dati.h"
#include "DittaBench.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "LetturaNativa.h"
#include "MenuClientDiProva.h"
#include "scCalcPiedeFat.h"

namespace {

// A quarter of the rows get two level rows each, so the quote holds 10,000 rows and 5,000 level
// rows.
constexpr int kRighe = 10000;
// kSomma spells out this number and the year 2024 as literals, so a change here must be made there
// too, or the reference sums nothing. The inserts cast it to qint64 because QVariant has no
// constructor for long.
constexpr long kNumero = 1;

// The left join gives a row with levels one line per level, and COALESCE then takes the level's
// total; a row without levels keeps its own. Nothing is counted twice: a broken-down row adds
// 16.03 + 16.03 = 32.06, the same as its own ValTotale. COUNT(*) counts joined lines, 7,500 +
// 5,000 = 12,500 in all.
const QString kSomma = QStringLiteral(
    "SELECT d.Iva, d.GruppoVen || d.MastroVen || d.ContoVen AS Conto, d.CentroDiCosto, "
    "SUM(COALESCE(l.ValTotale, d.ValTotale)) AS Totale, COUNT(*) AS Righe "
    "FROM QuotixDett d LEFT JOIN QuotixLiv l ON d.RigLiv = l.RigLiv AND d.NumRif = l.NumRif AND d.Anno = l.Anno "
    "WHERE d.NumRif = 1 AND d.Anno = 2024 GROUP BY d.Iva, d.GruppoVen || d.MastroVen || d.ContoVen, d.CentroDiCosto");

// Runs inside the one transaction of DittaBench::Riempi. The lookup rows come first, then the
// header, the rows and the expenses that name their codes.
void riempi(QSqlDatabase& db) {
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
    // The three expenses differ just in code, TipoAddebito, account and AddebitoIva; RIPART is the
    // one with "R" in the last.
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
    // The remainders of r spread the rows evenly: 2 VAT codes, 7 accounts and 5 cost centres share
    // no factor, so all 70 combinations occur and the reference returns 70 groups. The amounts
    // agree with each other: 3 x 12.5 = 37.50, less 10% and then 5% is 32.0625, stored as 32.06.
    for (int r = 1; r <= kRighe; ++r) {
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
        // A multiple of 4 is even, so every broken-down row has VAT code 10. Each of the two
        // levels holds half the row's quantity: 1.5 x 12.5 less 10% and 5% is 16.03.
        if (r % 4 == 0)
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
    // `colonna` names the one column that receives the value, Importo for an amount or Percentuale
    // for a rate; the other is left out of the insert.
    const auto riga = [&](int n, const char* spesa, const char* soggRitAcc, const char* colonna, double valore) {
        Inserisci(db, "QuotixSpese",
                  {{"Anno", 2024},
                   {"NumRif", qint64(kNumero)},
                   {"Riga", n},
                   {"Spesa", spesa},
                   {"Iva", "22"},
                   {colonna, valore},
                   {"SoggRitAcc", soggRitAcc}});
    };
    riga(1, "TRASP", "N", "Importo", 33.33);
    riga(2, "INCASSO", "S", "Percentuale", 2.0);
    riga(3, "RIPART", "N", "Importo", 10.0);
}

// The indexes follow the column order of kSomma. Adding the count to the total gives no meaningful
// amount: it just makes the result depend on both columns, while DoNotOptimize keeps the reads of
// the three group keys from being dropped.
double sommaRaggruppata(const QSqlDatabase& db) {
    LetturaNativa q(db, kSomma);
    double totale = 0;
    while (q.Successivo()) {
        benchmark::DoNotOptimize(q.Valore(0));
        benchmark::DoNotOptimize(q.Valore(1));
        benchmark::DoNotOptimize(q.Valore(2));
        totale += q.Valore(3).toDouble() + q.Valore(4).toDouble();
    }
    return totale;
}

// A new engine is built on each call, so no totals carry over from the previous iteration, and its
// construction and setup count in the measured time. The table names must be set before
// CalcPiedeFat runs. Returns false once an engine error has marked the benchmark as skipped.
bool calcolaPiede(benchmark::State& stato) {
    totals::scCalcPiedeFat motore;
    motore.osTabTesta = QStringLiteral("QuotixTest");
    motore.osTabDett = QStringLiteral("QuotixDett");
    motore.osTabLiv = QStringLiteral("QuotixLiv");
    motore.osTabSpese = QStringLiteral("QuotixSpese");
    motore.obErrNoDett = false;
    motore.CalcPiedeFat(2024, kNumero, false, -1, QVariant(QStringLiteral("S")));
    if (motore.oiNumErrori != 0) {
        stato.SkipWithError(motore.osErrori.toStdString().c_str());
        return false;
    }
    benchmark::DoNotOptimize(motore.odTotPagare);
    return true;
}

// `ditta` is declared before the connection manager, so it is destroyed after it: the database is
// removed when the manager is already gone.
void BM_CalcPiedeFat(benchmark::State& stato, MotoreBench m) {
    const DittaBench ditta(m, true);
    ditta.Riempi(riempi);
    GestConnessioni gc;
    MenuClientDiProva menu;
    menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    auto& g = shell::globali();
    g.ggGestConn = &gc;
    g.gsConnPrimaria = gc.ApriConnessione(ditta.testoConnessione());
    g.ggMenuClient = &menu;
    const QSqlDatabase db = gc.DatabaseConnessione(g.gsConnPrimaria);

    Confronto confronto;
    // The framework's clock covers the engine alone, since the reference runs while timing is
    // paused. Confronto times both sides with its own clock, so the pause does not affect
    // "rapporto". Alternating them in each iteration exposes both to the same load on the machine.
    for (auto _ : stato) {
        bool riuscito = true;
        confronto.Misura([&] { riuscito = calcolaPiede(stato); });
        // SkipWithError does not end a range-for loop by itself; without the break the remaining
        // iterations would still run.
        if (!riuscito)
            break;
        stato.PauseTiming();
        confronto.Riferimento([&] { benchmark::DoNotOptimize(sommaRaggruppata(db)); });
        stato.ResumeTiming();
    }
    confronto.Pubblica(stato);
    // The globals hold plain pointers to locals of this function, so they are cleared before those
    // go out of scope and the next benchmark starts from a clean state.
    g.ggGestConn = nullptr;
    g.ggMenuClient = nullptr;
    g.gsConnPrimaria.clear();
}

} // namespace

// Outside the unnamed namespace so that another source can call it. CopiaLavoro_bench.cpp defines
// the same function, so the two cannot be linked into one program.
void RegistraBenchmark() {
    RegistraSuMotori("BM_CalcPiedeFat", BM_CalcPiedeFat);
}
