// The quote list over 1,000,000 quotes (100,000 a year from 2015, 2,000 customers) through the list window and
// its engines, against hand-written statements of the same rows read straight through the engine's library
// (LetturaNativa: SQLite's C API, libpq): the header table filtered, sorted and cut to the page first, the
// customers' names joined for the page's 100 rows only, the rows counted without the join.
// Cases: the search the window opens with (the stock year: 100,000 quotes), a search by customer and dates (about
// 100 quotes), a page late in the stock year's list (rows 80,000 and on), and the stock year's list sorted by a
// click on the quote's state and on the customer's name, read again ("Aggiorna"). Before timing, the list's rows are
// checked to be the hand-written ones in the same order. The counter "rapporto" is the best time of the list
// over the best time of the hand-written statements in the same run (goal 2). SQLite always, PostgreSQL too with
// the QUOTIX_PG_* variables; each engine's database is written once per run.
#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "AvvioFinestre.h"
#include "Dialetto.h"
#include "DialoghiScriptati.h"
#include "DittaBench.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "LetturaNativa.h"
#include "ListeRicerca.h"
#include "MenuClientDiProva.h"
#include "ModelloElenco.h"
#include "frmPrvTestLis.h"
#include "LocaleFisso.h"

namespace {

constexpr int kPreventivi = 1000000;
constexpr int kClienti = 2000;
constexpr int kAnnoMagazzino = 2020;
constexpr int kPaginaTarda = 800; // rows 80,000 and on of the stock year
constexpr int kPagineTarde = 150; // more pages than the list keeps, so that each is read again

// Customers 06-01-0001 ... and a million quotes: 100,000 a year from 2015, each customer's spread over the years,
// one in ten evaded and one in ten partly evaded.
void riempi(QSqlDatabase& db) {
    const bool sqlite = DialettoDi(db) == Dialetto::SQLite;
    const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                  "WHERE i < %1) ")
                                 : QStringLiteral("WITH n(i) AS (SELECT generate_series(1, %1)) ");
    // Four-digit account codes, written without printf-style patterns.
    auto conto = [sqlite](const QString& n) {
        return sqlite ? QStringLiteral("substr('0000' || (") + n + QStringLiteral("), -4, 4)")
                      : QStringLiteral("lpad((") + n + QStringLiteral(")::text, 4, '0')");
    };
    auto esegui = [&db](const QString& sql) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            qFatal("%s", qPrintable(sql));
    };
    esegui(serie.arg(kClienti) +
           QStringLiteral("INSERT INTO PianoConti (Gruppo, Mastro, Conto, Tipo, Descrizione, Stato) "
                          "SELECT '06', '01', %1, '3', 'Cliente ' || i, 'IT' FROM n")
               .arg(conto(QStringLiteral("i"))));
    const QString anno = QStringLiteral("(2015 + (i - 1) / 100000)");
    const QString numero = QStringLiteral("((i - 1) % 100000 + 1)");
    const QString giorni = QStringLiteral("(((i - 1) % 100000) * 365 / 100000)");
    const QString data = sqlite ? QStringLiteral("date(%1 || '-01-01', '+' || %2 || ' days')").arg(anno, giorni)
                                : QStringLiteral("make_date(%1, 1, 1) + %2").arg(anno, giorni);
    esegui(serie.arg(kPreventivi) +
           QStringLiteral("INSERT INTO QuotixTest (Anno, NumRif, DataRif, FattDocumento, Stato, GruppoCli, "
                          "MastroCli, ContoCli, Descrizione, RifCli) SELECT %1, %2, %3, 'PRE', CASE i % 10 "
                          "WHEN 0 THEN 'E' WHEN 1 THEN 'P' END, '06', '01', %4, 'Preventivo ' || i, "
                          "'Rif. ' || i FROM n")
               .arg(anno, numero, data, conto(QStringLiteral("(i * 1999) % 2000 + 1"))));
}

// The order a page is read in, as one would write it by hand.
enum class OrdineAMano { DataENumero, Stato, NomeCliente };

// The page as one would write it by hand: the quotes found, sorted and cut first, then the names of their
// customers; the same fourteen columns the list shows. Sorted by the customers' names, every quote found needs its
// customer's name before the cut.
QString paginaAMano(const QString& filtro, OrdineAMano ordine = OrdineAMano::DataENumero) {
    const QString colonne = QStringLiteral(
        "SELECT p.Anno, p.NumRif, p.DataRif, p.FattDocumento, p.NumDoc, p.DataDoc, "
        "CASE WHEN COALESCE(p.GruppoCli, '') = '' THEN '' ELSE p.GruppoCli || '-' || p.MastroCli || '-' || "
        "p.ContoCli END, CASE WHEN COALESCE(p.GruppoCli, '') <> '' THEN c.Descrizione ELSE p.RagSocCli END, "
        "CASE p.Stato WHEN 'P' THEN 'Parz.Evaso' WHEN 'E' THEN 'Evaso' ELSE ' ' END, p.Descrizione, p.RifCli, "
        "p.Nota, p.Stato, c.Stato FROM ");
    const QString clienti =
        QStringLiteral(" LEFT JOIN PianoConti c ON c.Gruppo = p.GruppoCli AND c.Mastro = p.MastroCli AND c.Conto = "
                       "p.ContoCli ");
    if (ordine == OrdineAMano::NomeCliente)
        return colonne + QStringLiteral("QuotixTest p") + clienti +
               QStringLiteral("WHERE %1 ORDER BY 8, p.Anno, p.NumRif LIMIT 100 OFFSET ?").arg(filtro);
    const QString chiave = ordine == OrdineAMano::Stato
                               ? QStringLiteral("CASE Stato WHEN 'P' THEN 'Parz.Evaso' WHEN 'E' THEN 'Evaso' ELSE ' ' "
                                                "END, Anno, NumRif")
                               : QStringLiteral("DataRif, NumRif, Anno");
    return colonne +
           QStringLiteral("(SELECT Anno, NumRif, DataRif, FattDocumento, NumDoc, DataDoc, GruppoCli, MastroCli, "
                          "ContoCli, RagSocCli, Stato, Descrizione, RifCli, Nota FROM QuotixTest WHERE %1 ORDER BY %2 "
                          "LIMIT 100 OFFSET ?) p")
               .arg(filtro, chiave) +
           clienti + QStringLiteral("ORDER BY ") +
           (ordine == OrdineAMano::Stato ? QStringLiteral("9, p.Anno, p.NumRif")
                                         : QStringLiteral("p.DataRif, p.NumRif, p.Anno"));
}

// One search written by hand: its filter and values.
struct RicercaAMano {
    QString filtro;
    QVariantList valori;
    OrdineAMano ordine = OrdineAMano::DataENumero;
};

// Reads the hand-written page from row `salto` straight through the engine's library (and the count when the
// page is full and `conta`); answers "year/number name" of each row.
QStringList leggiAMano(const QSqlDatabase& db, const RicercaAMano& r, qint64 salto, bool conta) {
    QVariantList valori = r.valori;
    valori << salto;
    LetturaNativa q(db, paginaAMano(r.filtro, r.ordine), valori);
    QStringList righe;
    while (q.Successivo()) {
        for (int c = 0; c < 14; ++c)
            benchmark::DoNotOptimize(q.Valore(c));
        righe
            << QStringLiteral("%1/%2 %3").arg(q.Valore(0).toInt()).arg(q.Valore(1).toInt()).arg(q.Valore(7).toString());
    }
    if (conta && righe.size() == ModelloElenco::RighePagina) {
        LetturaNativa n(db, QStringLiteral("SELECT COUNT(*) FROM QuotixTest WHERE ") + r.filtro, r.valori);
        benchmark::DoNotOptimize(n.Successivo() && n.Valore(0).toInt() > 0);
    }
    return righe;
}

// The program's objects wired to the database, the list window loaded on it.
struct Programma {
    GestConnessioni gc;
    MenuClientDiProva menu;
    std::unique_ptr<lists::frmPrvTestLis> finestra;
    explicit Programma(const DittaBench& ditta) {
        auto& g = shell::globali();
        g.gsConnPrimaria = gc.ApriConnessione(ditta.testoConnessione());
        g.ggGestConn = &gc;
        g.ggMenuClient = &menu;
        menu.ImpostaParametro(QStringLiteral("Mag.AnnoCorr"), QString::number(kAnnoMagazzino));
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
    ModelloElenco* dati() const { return finestra->ogCtrlEle()->RecordsetElenco(); }
    // Every cell of the page from row `prima`, as the grid reads them; "year/number name" of each row.
    QStringList leggiPagina(int prima) const {
        QStringList righe;
        ModelloElenco* d = dati();
        const int ultima = qMin(d->ContaRecord(), prima + ModelloElenco::RighePagina);
        for (int r = prima; r < ultima; ++r) {
            for (int c = 0; c < d->columnCount(); ++c)
                benchmark::DoNotOptimize(d->Valore(r, c));
            righe << QStringLiteral("%1/%2 %3")
                         .arg(d->Valore(r, 0).toInt())
                         .arg(d->Valore(r, 1).toInt())
                         .arg(d->Valore(r, 7).toString());
        }
        return righe;
    }
    QStringList cerca() {
        finestra->ButtonComando(QStringLiteral("Ricerca"));
        return leggiPagina(0);
    }
    // A click on the caption of a column: the list sorted by it.
    QStringList ordina(const QString& titolo) {
        QTableView* griglia = finestra->dbgRiga();
        for (int c = 0; c < griglia->model()->columnCount(); ++c)
            if (griglia->model()->headerData(c, Qt::Horizontal).toString() == titolo)
                emit griglia->horizontalHeader()->sectionClicked(c);
        return leggiPagina(0);
    }
    // "Aggiorna": the list read again in its order.
    QStringList aggiorna() {
        finestra->ButtonComando(QStringLiteral("Aggiorna"));
        return leggiPagina(0);
    }
};

enum class Caso { Predefinita, ClienteEDate, PaginaTarda, PerStato, PerNomeCliente };

std::map<MotoreBench, std::unique_ptr<DittaBench>> gDitte;

const DittaBench& ditta(MotoreBench motore) {
    auto& d = gDitte[motore];
    if (!d) {
        d = std::make_unique<DittaBench>(motore, true);
        // PostgreSQL gathers the planner's statistics itself; a company's SQLite file has none (the program never
        // asks for them), so the SQLite plans are those of a file in use.
        d->Riempi(riempi);
    }
    return *d;
}

void misura(benchmark::State& stato, Caso caso, MotoreBench motore) {
    Programma programma(ditta(motore));
    const QSqlDatabase db = programma.gc.DatabaseConnessione(shell::globali().gsConnPrimaria);
    const QVariant anno(kAnnoMagazzino);
    RicercaAMano aMano{QStringLiteral("Anno >= ? AND Anno <= ?"), {anno, anno}};
    if (caso == Caso::ClienteEDate) {
        // Customer 06-01-0123 (500 quotes), entered in 2019 and 2020 (about 100 of them).
        for (int i : {10, 20})
            programma.finestra->txt(i)->clear();
        programma.finestra->txt(90)->setText(QStringLiteral("06-01-0123"));
        programma.finestra->txt(50)->setText(QStringLiteral("01/01/2019"));
        programma.finestra->txt(60)->setText(QStringLiteral("31/12/2020"));
        aMano = {QStringLiteral("GruppoCli = ? AND MastroCli = ? AND ContoCli = ? AND DataRif >= ? AND DataRif <= ?"),
                 {QStringLiteral("06"), QStringLiteral("01"), QStringLiteral("0123"), QDate(2019, 1, 1),
                  QDate(2020, 12, 31)}};
    }
    // The same rows in the same order, or there is nothing to compare.
    QStringList lista = programma.cerca();
    const bool ordinata = caso == Caso::PerStato || caso == Caso::PerNomeCliente;
    if (caso == Caso::PerStato) {
        lista = programma.ordina(QStringLiteral("Stato Prev."));
        aMano.ordine = OrdineAMano::Stato;
    } else if (caso == Caso::PerNomeCliente) {
        lista = programma.ordina(QStringLiteral("Rag.Soc.Cliente"));
        aMano.ordine = OrdineAMano::NomeCliente;
    }
    const bool tarda = caso == Caso::PaginaTarda;
    const int primaTarda = kPaginaTarda * ModelloElenco::RighePagina;
    if (tarda)
        lista = programma.leggiPagina(primaTarda);
    if (lista.isEmpty() || lista != leggiAMano(db, aMano, tarda ? primaTarda : 0, false)) {
        stato.SkipWithError("la lista non mostra le righe della pagina scritta a mano");
        return;
    }
    Confronto confronto;
    int pagina = kPaginaTarda + 1; // the checked page is kept by the list
    for (auto _ : stato) {
        const int prima = pagina * ModelloElenco::RighePagina;
        if (tarda)
            confronto.Misura([&] { benchmark::DoNotOptimize(programma.leggiPagina(prima)); });
        else if (ordinata)
            confronto.Misura([&] { benchmark::DoNotOptimize(programma.aggiorna()); });
        else
            confronto.Misura([&] { benchmark::DoNotOptimize(programma.cerca()); });
        stato.PauseTiming();
        confronto.Riferimento([&] { benchmark::DoNotOptimize(leggiAMano(db, aMano, tarda ? prima : 0, !tarda)); });
        pagina = kPaginaTarda + (pagina - kPaginaTarda + 1) % kPagineTarde;
        stato.ResumeTiming();
    }
    stato.counters["totale"] = programma.dati()->ContaRecord();
    confronto.Pubblica(stato);
}

void registra() {
    const std::pair<const char*, Caso> casi[] = {{"BM_ListaPreventivi_RicercaPredefinita", Caso::Predefinita},
                                                 {"BM_ListaPreventivi_ClienteEDate", Caso::ClienteEDate},
                                                 {"BM_ListaPreventivi_PaginaTarda", Caso::PaginaTarda},
                                                 {"BM_ListaPreventivi_PerStato", Caso::PerStato},
                                                 {"BM_ListaPreventivi_PerNomeCliente", Caso::PerNomeCliente}};
    for (MotoreBench m : {MotoreBench::SQLite, MotoreBench::PostgreSQL}) {
        if (m == MotoreBench::PostgreSQL && !PostgresDisponibile())
            continue;
        for (const auto& [nome, caso] : casi) {
            const std::string completo = std::string(nome) + "/" + NomeMotore(m);
            benchmark::RegisterBenchmark(completo.c_str(),
                                         [caso = caso, m](benchmark::State& stato) { misura(stato, caso, m); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FissaLocaleQt();
    AvviaSeamFinestre();
    ImpostaDialoghi(std::make_unique<DialoghiScriptati>());
    registra();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gDitte.clear();
    return 0;
}
