// A server process that stops answering while the host still does (stopped here with SIGSTOP, as a hung process):
// the program's wait is bounded. A statement with no answer is cancelled; when even the cancel is not answered the
// connection is given up as lost, the stopped process is ended so that it never runs the statement afterwards, and
// the next statement opens a new session. A slow statement is cancelled with its session kept; one whose rows keep
// arriving is never cut.
#include "SorveglianzaAttese.h"

#include <QSqlQuery>
#include <QTest>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "ProcessoFermo.h"
#include "SessionePgDiProva.h"

namespace {

using namespace std::chrono_literals;

class AttesePg : public ProvaSessionePg {
protected:
    void SetUp() override {
        ProvaSessionePg::SetUp();
        if (!IsSkipped() && !HasFailure())
            limitiPrima = SorveglianzaAttese::ImpostaLimiti({1000ms, 1000ms});
    }
    void TearDown() override {
        if (limitiPrima.attesa.count() > 0)
            SorveglianzaAttese::ImpostaLimiti(limitiPrima);
        ProvaSessionePg::TearDown();
    }
    // Read on the test's own connection.
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool Vivo(int pid) {
        return Valore(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)).toInt() > 0;
    }
    ErroreEsecuzione Errore(const QString& sql) {
        try {
            gc.EseguiSql(nome, sql);
        } catch (const ErroreEsecuzione& e) {
            return e;
        }
        return ErroreEsecuzione(0, QString());
    }

    SorveglianzaAttese::Limiti limitiPrima{};
};

// The server process stops: the update waits no longer than the limits and fails as a lost connection, in
// Italian; the process, let go on, ends without running it; the next statement runs on a new session.
TEST_P(AttesePg, UnProcessoDelServerFermoSiDiceConnessionePersa) {
    const int pid = Pid();
    ASSERT_GT(pid, 0);
    {
        ProcessoFermo fermo(pid);
        QUOTIX_RICHIEDE_PROCESSO_FERMO(fermo);
        const ErroreEsecuzione e = Errore(QStringLiteral("UPDATE Righe SET Qta = 2 WHERE Codice = 'A'"));
        EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa) << e.descrizione().toStdString();
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Connessione al database interrotta: ")))
            << e.descrizione().toStdString();
        EXPECT_TRUE(riaperture.isEmpty());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Vivo(pid); }, 10000));
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_EQ(gc.EseguiSql(nome, QStringLiteral("UPDATE Righe SET Qta = 3 WHERE Codice = 'A'")), 1);
    EXPECT_EQ(Qta(QStringLiteral("A")), 3);
    EXPECT_EQ(riaperture.size(), 1);
    EXPECT_NE(Pid(), pid);
}

// A statement the server is slow to answer is cancelled at the limit: the user reads why, nothing of it stays,
// and the session goes on.
TEST_P(AttesePg, UnaRispostaLentaSiAnnullaELaSessioneResta) {
    const int pid = Pid();
    const ErroreEsecuzione e =
        Errore(QStringLiteral("UPDATE Righe SET Qta = 2 FROM (SELECT pg_sleep(20)) AS lenta WHERE Codice = 'A'"));
    EXPECT_EQ(e.numero(), NumeriErroreDb::ErroreDatabase);
    EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Il server del database non ha risposto in tempo: "
                                                          "l'operazione è stata annullata")))
        << e.descrizione().toStdString();
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_EQ(Pid(), pid);
    EXPECT_TRUE(riaperture.isEmpty());
}

// Rows that keep arriving, each well within the limit though all of them take longer: nothing is cut.
TEST_P(AttesePg, UnRisultatoCheContinuaAdArrivareNonSiInterrompe) {
    QSqlQuery q(gc.DatabaseConnessione(nome));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT repeat('x', 100000) || CAST(pg_sleep(0.4) AS TEXT) "
                                      "FROM generate_series(1, 6)")))
        << q.lastError().text().toStdString();
    int righe = 0;
    while (q.next())
        ++righe;
    EXPECT_EQ(righe, 6);
    EXPECT_TRUE(riaperture.isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AttesePg);

} // namespace
