// The rows window on a big quote of the demo company, on the real working tables and the grid's own query (its
// join with the articles and the header), both engines:
// - BM_AperturaRighe: F10 on the header until the grid shows and the window's first timer tick has run, against
//   the reference of the working-copy copy (one INSERT ... SELECT of the rows and level rows) and one read of the
//   grid's query straight through the engine's library (LetturaNativa: SQLite's C API, libpq) into the values the
//   grid holds. Counters "rapporto" (best over best, this run; goal at most 2), "memoria_su_dati" (the memory the
//   open window adds over the bytes of the rows it shows; goal at most 10) and "memoria_restante_MB" (what stays
//   once the window has closed; goal near 0); "apertura_media_ms" beside "apertura_migliore_ms", the mean and the
//   best of the opens. Between two opens, autovacuum's pass over the emptied working tables (PostgreSQL), as a user
//   meets it when the next open comes a minute after the close.
// - BM_CaricaGriglia: the grid's cells alone, on the open window's working copy: the grid's query read into the
//   rows window's cell store (ModelloRighe::Carica) against the same query read by LetturaNativa into the values the
//   grid holds, each made and dropped. Counter "rapporto": what keeping the cells costs beyond reading them.
// - BM_SalvaECancella: a new row typed and saved after the last one, and the last row deleted, on 20,000 rows
//   against the same on 1,000 rows. Counters "rapporto_salva" and "rapporto_cancella" (goal at most 2: the cost
//   does not grow with the quote).
// - BM_PrimaRiga: on 20,000 rows, a row typed and saved before the first one ("Inserisci" on it) and the first
//   row deleted, each against the renumbering alone that it needs, run in the same run on the same working rows:
//   every position moved up (down) by one by the two UPDATE statements a renumbering takes (all rows first above
//   the highest position, then down to their places, so that no row takes a position another holds), in one
//   transaction. Counters "rapporto_primariga_inserisci" and "rapporto_primariga_cancella" (goal at most 1.5:
//   the window's own work on the rows does not grow with the quote).
// The sizes are set by QUOTIX_BENCH_RIGHE ("20000" unless given): the test run sets a small one.
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>

#include "AiutiDecodifiche.h"
#include "AreaLavoro.h"
#include "AvvioFinestre.h"
#include "Chiusura.h"
#include "Dialoghi.h"
#include "DialoghiScriptati.h"
#include "DittaBench.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LetturaNativa.h"
#include "ListeRicerca.h"
#include "MenuClientDiProva.h"
#include "ModelloRighe.h"
#include "RegistroFinestre.h"
#include "Schema.h"
#include "frmPrincipale.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"
#include "LocaleFisso.h"

namespace {

int righeGrandi() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QUOTIX_BENCH_RIGHE", &ok);
    return ok && n > 1 ? n : 20000;
}

constexpr int kRighePiccole = 1000;

[[noreturn]] void ferma(const QString& perche) {
    std::fprintf(stderr, "%s\n", qPrintable(perche));
    std::exit(1);
}

void esegui(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        ferma(sql + QStringLiteral(": ") + q.lastError().text());
}

// The columns of a table, joined by commas.
QString colonne(const QSqlDatabase& db, const QString& tabella) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabella)))
        ferma(q.lastError().text());
    QStringList nomi;
    for (int i = 0; i < q.record().count(); ++i)
        nomi << q.record().fieldName(i);
    return nomi.join(QLatin1Char(','));
}

// The resident memory of the process, in bytes.
double memoria() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campi = statm.readAll().split(' ');
    return campi.size() > 1 ? campi.at(1).toDouble() * 4096.0 : 0;
}

void attendi() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program started on the demo company of 20 May 2024, its main window and the quote windows' makers.
class Programma {
public:
    explicit Programma(MotoreBench motore) : m_ditta(motore, true) {
        QSqlDatabase db = m_ditta.db();
        schema::RegistraCampi();
        schema::CreaDittaDemo(db, QDate(2024, 5, 20));
        m_connessione = m_gc.ApriConnessione(m_ditta.testoConnessione());
        auto& g = shell::globali();
        g.ggGestConn = &m_gc;
        g.ggMenuClient = &m_menu;
        g.gsConnPrimaria = m_connessione;
        AreaLavoro::Imposta(0, m_gc, m_connessione);
        m_aiuto.ImpostaDatabase(db);
        g.ggAiutoDecod = &m_aiuto;
        g.gdDataLavoro = QDate(2024, 5, 20);
        m_menu.nomeUtente = QStringLiteral("anna");
        m_menu.ImpostaParametro("Mag.AnnoCorr", "2024");
        m_menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
        m_menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
        m_menu.ImpostaParametro("Fat.DocPrev", "PRE");
        m_menu.ImpostaParametro("Fat.Trasporto", "MIT");
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
        m_principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([] {});
        m_colonneDett = colonne(db, QStringLiteral("QuotixDett"));
        m_colonneLiv = colonne(db, QStringLiteral("QuotixLiv"));
    }
    ~Programma() {
        ChiudiTestata();
        delete m_principale.data();
        auto& g = shell::globali();
        g.ggGestConn = nullptr;
        g.ggMenuClient = nullptr;
        g.ggAiutoDecod = nullptr;
        g.gsConnPrimaria.clear();
        shell::ImpostaFineApplicazione(nullptr);
    }
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    QSqlDatabase Db() const { return m_gc.DatabaseConnessione(m_connessione); }

    // Quote 2024/1 gets `n` stored rows, each a copy of its first row at its own position, by one statement.
    void Genera(int n) {
        const QSqlDatabase db = m_ditta.db();
        esegui(db, QStringLiteral("DELETE FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 1"));
        esegui(db, QStringLiteral("DELETE FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1 AND RigDet > 1"));
        QString scelte = m_colonneDett;
        scelte.replace(QRegularExpression(QStringLiteral("\\bRigDet\\b"), QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("n.i"));
        scelte.replace(QRegularExpression(QStringLiteral("\\bRigLiv\\b"), QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("n.i"));
        scelte.replace(
            QRegularExpression(QStringLiteral("\\bDescrizione\\b"), QRegularExpression::CaseInsensitiveOption),
            QStringLiteral("'Riga generata numero ' || n.i"));
        esegui(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO QuotixDett (%2) SELECT %3 FROM n CROSS JOIN QuotixDett d "
                                  "WHERE d.Anno = 2024 AND d.NumRif = 1 AND d.RigDet = 1")
                       .arg(n)
                       .arg(m_colonneDett, scelte));
        if (m_ditta.motore() == MotoreBench::PostgreSQL)
            esegui(db, QStringLiteral("ANALYZE"));
    }

    // The header showing quote 2024/1.
    quote_header::frmPrvTest* Testata() {
        if (m_testata)
            return m_testata;
        auto* f = static_cast<quote_header::frmPrvTest*>(shell::finestre().Crea(QStringLiteral("frmPrvTest")));
        if (!f)
            ferma(QStringLiteral("Finestra della testata non disponibile"));
        shell::finestre().Registra(f);
        f->Carica();
        if (f->oiLoadOk() != 1)
            ferma(QStringLiteral("Caricamento della testata non riuscito"));
        f->show();
        attendi();
        f->txt(20)->setText(QStringLiteral("2024"));
        f->txt(10)->setText(QStringLiteral("1"));
        f->ButtonComando(QStringLiteral("Ricerca"));
        attendi();
        m_testata = f;
        return f;
    }
    void ChiudiTestata() {
        ChiudiRighe();
        if (m_testata)
            shell::finestre().Scarica(m_testata);
        attendi();
    }

    // F10 on the header: the rows window, once its first timer tick has run.
    quote_rows::frmPrvDett* ApriRighe() {
        quote_header::frmPrvTest* testata = Testata();
        int tasto = 121, shift = 0;
        testata->Form_KeyDown(tasto, shift);
        auto* righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
        if (!righe)
            ferma(QStringLiteral("Finestra delle righe non aperta"));
        for (int i = 0; i < 100000 && righe->timCtrlRig()->isActive(); ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        m_righe = righe;
        return righe;
    }
    // "Chiudi" on the rows window: the rows go back to the quote.
    void ChiudiRighe() {
        if (!m_righe)
            return;
        if (m_righe->Controller()->StatoRighe() == GestPaginaRighe::Inserimento)
            Annulla();
        m_righe->EseguiButtonComando(QStringLiteral("Chiudi"));
        attendi();
        m_righe = nullptr;
    }
    quote_rows::frmPrvDett* Righe() const { return m_righe; }

    // A new row typed after the last one, as a user fills it in (the save is left to the caller).
    void ScriviNuovaRiga() {
        if (m_righe->Controller()->StatoRighe() != GestPaginaRighe::Inserimento)
            m_righe->EseguiButtonComando(QStringLiteral("Nuovo"));
        for (const auto& [indice, testo] : {std::pair{20, "MON-27"}, std::pair{26, "Riga inserita"}, std::pair{30, "1"},
                                            std::pair{130, "22"}, std::pair{140, "PZ"}, std::pair{150, "1"}}) {
            QLineEdit* box = m_righe->txt(indice);
            box->setFocus();
            box->setText(QString::fromLatin1(testo));
            m_righe->txt_LostFocus(indice);
        }
    }
    QString Comando(const char* parola, int risposta = -1) {
        if (risposta >= 0)
            m_dialoghi->Rispondi(risposta);
        const QString esito = m_righe->EseguiButtonComando(QString::fromLatin1(parola)).toString();
        m_dialoghi->Azzera();
        return esito;
    }
    // The new row the window started after a save is dropped.
    void Annulla() { Comando("Annulla", Msg::Si); }

    // The reference of the opening: the working-copy copy and one read of the grid's query straight through the
    // engine's library. Answers the bytes of the rows read (texts by their characters, anything else by 8).
    double CopiaELettura(const QString& sqlGriglia) {
        const QSqlDatabase db = Db();
        QSqlDatabase transazione = db;
        transazione.transaction();
        esegui(db, QStringLiteral("INSERT INTO QuotixDettApp (%1) SELECT %1 FROM QuotixDett WHERE Anno = 2024 AND "
                                  "NumRif = 1")
                       .arg(m_colonneDett));
        esegui(db, QStringLiteral("INSERT INTO QuotixLivApp (%1) SELECT %1 FROM QuotixLiv WHERE Anno = 2024 AND "
                                  "NumRif = 1")
                       .arg(m_colonneLiv));
        transazione.commit();
        LetturaNativa q(db, sqlGriglia);
        double byte = 0;
        while (q.Successivo())
            for (int c = 0; c < q.Colonne(); ++c) {
                const QVariant v = q.Valore(c);
                byte += v.metaType().id() == QMetaType::QString ? double(v.toString().size()) : 8.0;
            }
        return byte;
    }
    // The renumbering alone: the positions of the quote's working rows from `da` on moved by `quanto`, first all
    // above the highest position, then down to their places, in one transaction.
    void Rinumera(int da, int quanto) {
        const QSqlDatabase db = Db();
        QSqlDatabase transazione = db;
        transazione.transaction();
        const QString quote = QStringLiteral(" WHERE Anno = 2024 AND NumRif = 1 AND RigDet >= ");
        esegui(db, QStringLiteral("UPDATE QuotixDettApp SET RigDet = RigDet + %1").arg(kSopra) + quote +
                       QString::number(da));
        esegui(db, QStringLiteral("UPDATE QuotixDettApp SET RigDet = RigDet - %1 + %2").arg(kSopra).arg(quanto) +
                       quote + QString::number(kSopra));
        if (!transazione.commit())
            ferma(transazione.lastError().text());
    }
    // The positions of the working rows, checked to be 1..n in a row.
    bool PosizioniInFila(int n) {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT COUNT(*), MIN(RigDet), MAX(RigDet) FROM QuotixDettApp WHERE Anno = 2024 AND "
                              "NumRif = 1"));
        return q.next() && q.value(0).toInt() == n && q.value(1).toInt() == 1 && q.value(2).toInt() == n;
    }
    void SvuotaCopia() {
        esegui(Db(), QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"));
        esegui(Db(), QStringLiteral("DELETE FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1"));
    }
    // What the server's autovacuum does to the working tables a close has emptied: their dead rows go, and the
    // statistics count the empty tables.
    void Autovacuum() {
        if (m_ditta.motore() == MotoreBench::PostgreSQL)
            esegui(Db(), QStringLiteral("VACUUM ANALYZE QuotixDettApp, QuotixLivApp"));
    }

private:
    static constexpr int kSopra = 1000000; // above every position of a quote
    DittaBench m_ditta;
    GestConnessioni m_gc;
    QString m_connessione;
    MenuClientDiProva m_menu;
    AiutiDecodifiche m_aiuto;
    QPointer<shell::frmPrincipale> m_principale;
    QPointer<quote_header::frmPrvTest> m_testata;
    QPointer<quote_rows::frmPrvDett> m_righe;
    QString m_colonneDett, m_colonneLiv;
    std::unique_ptr<DialoghiDiProva> m_dialoghiProva = std::make_unique<DialoghiDiProva>();
    DialoghiScriptati* m_dialoghi = m_dialoghiProva->operator->();
};

void BM_AperturaRighe(benchmark::State& stato, MotoreBench motore) {
    Programma p(motore);
    p.Genera(righeGrandi());
    p.Testata();
    Confronto confronto;
    double aggiunta = 0, restante = 0, dati = 0;
    QString sqlGriglia;
    for (auto _ : stato) {
        stato.PauseTiming();
        malloc_trim(0); // what the process holds with nothing open, whatever ran before
        const double prima = memoria();
        stato.ResumeTiming();
        quote_rows::frmPrvDett* righe = nullptr;
        confronto.Misura([&] { righe = p.ApriRighe(); });
        stato.PauseTiming();
        aggiunta = qMax(aggiunta, memoria() - prima);
        if (righe->Controller()->Modello()->Righe() != righeGrandi())
            stato.SkipWithError("la griglia non mostra tutte le righe");
        sqlGriglia = righe->Controller()->SqlRighe();
        p.ChiudiRighe();
        restante = memoria() - prima;
        confronto.Riferimento([&] { dati = p.CopiaELettura(sqlGriglia); });
        p.SvuotaCopia();
        p.Autovacuum();
        stato.ResumeTiming();
    }
    confronto.Pubblica(stato);
    confronto.PubblicaTempi(stato, "apertura");
    stato.counters["memoria_aggiunta_MB"] = aggiunta / 1e6;
    stato.counters["memoria_restante_MB"] = restante / 1e6;
    stato.counters["dati_MB"] = dati / 1e6;
    stato.counters["memoria_su_dati"] = dati > 0 ? aggiunta / dati : 0;
}

void BM_CaricaGriglia(benchmark::State& stato, MotoreBench motore) {
    Programma p(motore);
    p.Genera(righeGrandi());
    const QString sql = p.ApriRighe()->Controller()->SqlRighe();
    Confronto confronto;
    for (auto _ : stato) {
        confronto.Misura([&] {
            ModelloRighe modello;
            modello.Carica(p.Db(), sql);
            if (modello.Righe() != righeGrandi())
                stato.SkipWithError("la griglia non ha tutte le righe");
        });
        stato.PauseTiming();
        confronto.Riferimento([&] {
            LetturaNativa q(p.Db(), sql);
            while (q.Successivo())
                for (int c = 0; c < q.Colonne(); ++c)
                    benchmark::DoNotOptimize(q.Valore(c));
        });
        stato.ResumeTiming();
    }
    confronto.Pubblica(stato);
}

constexpr int kVolte = 10; // each side's runs

// One save of a new row after the last one and one delete of the last row, on the open rows window.
void SalvaECancella(Programma& p, Confronto& salva, Confronto& cancella, bool riferimento, benchmark::State& stato) {
    p.ScriviNuovaRiga();
    QString esito;
    const auto salvataggio = [&] { esito = p.Comando("Salva"); };
    riferimento ? salva.Riferimento(salvataggio) : salva.Misura(salvataggio);
    if (!esito.isEmpty())
        stato.SkipWithError(("salvataggio non riuscito: " + esito).toStdString().c_str());
    p.Annulla();
    p.Righe()->Controller()->EseguiComandoRighe(QStringLiteral("Fine"));
    const auto cancellazione = [&] { esito = p.Comando("Cancella", Msg::Si); };
    riferimento ? cancella.Riferimento(cancellazione) : cancella.Misura(cancellazione);
    if (!esito.isEmpty())
        stato.SkipWithError(("cancellazione non riuscita: " + esito).toStdString().c_str());
}

void BM_SalvaECancella(benchmark::State& stato, MotoreBench motore) {
    Programma p(motore);
    Confronto salva, cancella;
    p.Genera(kRighePiccole);
    p.ApriRighe();
    for (int i = 0; i < kVolte; ++i)
        SalvaECancella(p, salva, cancella, true, stato);
    p.ChiudiRighe();
    p.Genera(righeGrandi());
    p.ApriRighe();
    for (auto _ : stato)
        SalvaECancella(p, salva, cancella, false, stato);
    salva.Pubblica(stato, "salva");
    cancella.Pubblica(stato, "cancella");
}

// One save of a row typed before the first one and one delete of the first row, on the open rows window; then
// the renumbering alone of each, which leaves the positions as they were.
void PrimaRiga(Programma& p, Confronto& inserisci, Confronto& cancella, benchmark::State& stato) {
    GestPaginaRighe* righe = p.Righe()->Controller();
    righe->EseguiComandoRighe(QStringLiteral("Inizio"));
    p.Comando("Inserisci");
    if (righe->StatoRighe() != GestPaginaRighe::Inserimento) {
        stato.SkipWithError("\"Inserisci\" non ha aperto una riga nuova");
        return;
    }
    p.ScriviNuovaRiga();
    QString esito;
    inserisci.Misura([&] { esito = p.Comando("Salva"); });
    if (!esito.isEmpty())
        stato.SkipWithError(("salvataggio non riuscito: " + esito).toStdString().c_str());
    p.Annulla();
    righe->EseguiComandoRighe(QStringLiteral("Inizio"));
    cancella.Misura([&] { esito = p.Comando("Cancella", Msg::Si); });
    if (!esito.isEmpty())
        stato.SkipWithError(("cancellazione non riuscita: " + esito).toStdString().c_str());
    stato.PauseTiming();
    inserisci.Riferimento([&] { p.Rinumera(1, 1); });
    cancella.Riferimento([&] { p.Rinumera(2, -1); });
    if (!p.PosizioniInFila(righeGrandi()))
        stato.SkipWithError("le posizioni delle righe non sono più da 1 a n");
    stato.ResumeTiming();
}

void BM_PrimaRiga(benchmark::State& stato, MotoreBench motore) {
    Programma p(motore);
    p.Genera(righeGrandi());
    p.ApriRighe();
    Confronto inserisci, cancella;
    for (auto _ : stato)
        PrimaRiga(p, inserisci, cancella, stato);
    inserisci.Pubblica(stato, "primariga_inserisci");
    cancella.Pubblica(stato, "primariga_cancella");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FissaLocaleQt();
    AvviaSeamFinestre();
    for (MotoreBench m : {MotoreBench::SQLite, MotoreBench::PostgreSQL}) {
        if (m == MotoreBench::PostgreSQL && !PostgresDisponibile())
            continue;
        const std::string motore = std::string("/") + NomeMotore(m);
        benchmark::RegisterBenchmark(("BM_AperturaRighe" + motore).c_str(), BM_AperturaRighe, m)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_CaricaGriglia" + motore).c_str(), BM_CaricaGriglia, m)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kVolte);
        benchmark::RegisterBenchmark(("BM_SalvaECancella" + motore).c_str(), BM_SalvaECancella, m)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kVolte);
        benchmark::RegisterBenchmark(("BM_PrimaRiga" + motore).c_str(), BM_PrimaRiga, m)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kVolte);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
