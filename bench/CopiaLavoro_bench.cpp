// The working copy of a 5,000-row quote (a quarter of the rows with two level rows each): its opening
// (ApriCopiaLavoro, what the rows window waits for) and its write-back (ChiudiCopiaLavoro in delete mode),
// each against one INSERT ... SELECT of the same rows and level rows into the working tables, in one
// transaction. Counters "rapporto_apertura" and "rapporto_riscrittura": each side's time over the reference's,
// all measured in this run.
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "AreaLavoro.h"
#include "BloccoDocumenti.h"
#include "CopiaLavoro.h"
#include "DittaBench.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "TrasferimentoRighe.h"

namespace {

constexpr int kRighe = 5000;

void riempi(QSqlDatabase& db) {
    QSqlQuery riga(db);
    riga.prepare(QStringLiteral(
        "INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, Articolo, TipoRiga, Descrizione, Qta, ValUnitario, "
        "ValTotale, FlScontoPag, ScontoTot, Iva, UM, GruppoVen, MastroVen, ContoVen, CentroDiCosto, Omaggio, "
        "NotaSopra, DataCons, SoggRitAcc) VALUES (2024, 1, ?, ?, ?, 'A', ?, 3, 12.5, 32.06, 'N', '10+5', '22', "
        "'PZ', '40', '01', '001', 'K1', 'N', ?, ?, 'N')"));
    QSqlQuery livello(db);
    livello.prepare(QStringLiteral("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, UM, Qta, "
                                   "ValUnitario, ValTotale, ScontoTot) VALUES (2024, 1, ?, ?, '-', 'PZ', 1.5, 12.5, "
                                   "16.03, '10+5')"));
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    for (int r = 1; r <= kRighe; ++r) {
        riga.addBindValue(r);
        riga.addBindValue(r);
        riga.addBindValue(QStringLiteral("ART%1").arg(r % 300, 5, 10, QLatin1Char('0')));
        riga.addBindValue(QStringLiteral("Articolo di prova numero %1, con una descrizione di media lunghezza").arg(r));
        riga.addBindValue(r % 10 == 0 ? QStringLiteral("Nota della riga %1").arg(r) : QString());
        riga.addBindValue(sqlite ? QVariant(QStringLiteral("2024-05-%1").arg(1 + r % 28, 2, 10, QLatin1Char('0')))
                                 : QVariant(QDate(2024, 5, 1 + r % 28)));
        if (!riga.exec())
            qFatal("%s", qPrintable(riga.lastError().text()));
        if (r % 4 == 0)
            for (const char* taglia : {"S", "M"}) {
                livello.addBindValue(r);
                livello.addBindValue(QString::fromLatin1(taglia));
                if (!livello.exec())
                    qFatal("%s", qPrintable(livello.lastError().text()));
            }
    }
}

int conta(const QSqlDatabase& db, const QString& tabella) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabella + QStringLiteral(" WHERE Anno = 2024 AND NumRif = 1"));
    return q.next() ? q.value(0).toInt() : -1;
}

void esegui(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// One INSERT ... SELECT of a quote's rows into a working table, naming the stored table's columns: the working
// tables hold columns of their own (the rows window's cut-and-copy mark) after those.
QString copiaInAppoggio(const QSqlDatabase& db, const QString& tabella) {
    QSqlQuery vuota(db);
    if (!vuota.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabella)))
        qFatal("%s", qPrintable(vuota.lastError().text()));
    const QSqlRecord campi = vuota.record();
    QStringList nomi;
    for (int i = 0; i < campi.count(); ++i)
        nomi << campi.fieldName(i);
    const QString elenco = nomi.join(QLatin1Char(','));
    return QStringLiteral("INSERT INTO %1App (%2) SELECT %2 FROM %1 WHERE Anno = 2024 AND NumRif = 1")
        .arg(tabella, elenco);
}

// The reference: the same rows and level rows copied into the working tables by two INSERT ... SELECT.
void copiaDiRiferimento(QSqlDatabase db, const QString& righe, const QString& livelli) {
    db.transaction();
    esegui(db, righe);
    esegui(db, livelli);
    db.commit();
}

void svuotaAppoggio(const QSqlDatabase& db) {
    esegui(db, QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"));
    esegui(db, QStringLiteral("DELETE FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1"));
}

void BM_CopiaLavoro(benchmark::State& stato, MotoreBench m) {
    const DittaBench ditta(m, true);
    ditta.Riempi(riempi);
    GestConnessioni gc;
    MenuClientDiProva menu;
    menu.nomeUtente = QStringLiteral("bench");
    auto& g = shell::globali();
    g.ggGestConn = &gc;
    g.gsConnPrimaria = gc.ApriConnessione(ditta.testoConnessione());
    g.ggMenuClient = &menu;
    AreaLavoro::Imposta(0, gc, g.gsConnPrimaria);
    const QSqlDatabase db = gc.DatabaseConnessione(g.gsConnPrimaria);
    const int righe = conta(db, QStringLiteral("QuotixDett")), livelli = conta(db, QStringLiteral("QuotixLiv"));

    const QString copiaRighe = copiaInAppoggio(db, QStringLiteral("QuotixDett"));
    const QString copiaLivelli = copiaInAppoggio(db, QStringLiteral("QuotixLiv"));
    Confronto apertura, riscrittura;
    for (auto _ : stato) {
        QString alias = QStringLiteral("Standard");
        bool aperta = false, chiusa = false;
        util::MessaggiServizio messaggi; // a failure shows as the skip below
        apertura.Misura([&] {
            aperta = documents::ApriCopiaLavoro("P", "Il Preventivo", 2024, 1, "P", 0, alias, false, messaggi);
        });
        stato.PauseTiming();
        const bool copiata =
            conta(db, QStringLiteral("QuotixDettApp")) == righe && conta(db, QStringLiteral("QuotixLivApp")) == livelli;
        stato.ResumeTiming();
        riscrittura.Misura(
            [&] { chiusa = documents::ChiudiCopiaLavoro(2024, 1, false, true, alias, false, messaggi); });
        stato.PauseTiming();
        const bool riscritta =
            conta(db, QStringLiteral("QuotixDett")) == righe && conta(db, QStringLiteral("QuotixLiv")) == livelli;
        svuotaAppoggio(db);
        shell::SbloccaDocumento(nullptr, -1);
        if (!aperta || !copiata || !chiusa || !riscritta) {
            stato.SkipWithError("La copia di lavoro non riporta tutte le righe");
            break;
        }
        const auto riferimento = [&] { copiaDiRiferimento(db, copiaRighe, copiaLivelli); };
        apertura.Riferimento(riferimento);
        svuotaAppoggio(db);
        riscrittura.Riferimento(riferimento);
        svuotaAppoggio(db);
        stato.ResumeTiming();
    }
    apertura.Pubblica(stato, "apertura");
    riscrittura.Pubblica(stato, "riscrittura");
    stato.counters["righe"] = righe + livelli;
    shell::ChiudiRecordsetBlocchi();
    g.ggGestConn = nullptr;
    g.ggMenuClient = nullptr;
    g.gsConnPrimaria.clear();
}

} // namespace

void RegistraBenchmark() {
    RegistraSuMotori("BM_CopiaLavoro", BM_CopiaLavoro);
}
