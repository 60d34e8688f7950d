// A PostgreSQL session that the server ends (here pg_terminate_backend from the test's own connection, which
// touches no other test): the failure is told in Italian, and the next statement of any caller opens the
// connection again with its session settings and runs the hooks; nothing of a transaction cut short is kept.
#include "Riconnessione.h"

#include <QSqlError>
#include <QSqlQuery>

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "GuardiaTransazione.h"

namespace {

class RiconnessionePg : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        if (GetParam() != Motore::PostgreSQL)
            GTEST_SKIP() << "solo PostgreSQL: un file SQLite non ha una sessione che il server possa chiudere";
        nome = gc.ApriConnessione(dbProva->testoConnessione());
        gc.EseguiSql(nome, QStringLiteral("CREATE TABLE Righe (Codice VARCHAR(10) PRIMARY KEY, Qta INTEGER)"));
        gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('A', 1)"));
        azione = Riconnessione::AllaRiconnessione([this](GestConnessioni& g, const QString& n) {
            riaperture << (&g == &gc ? n : QStringLiteral("altro gestore"));
        });
    }
    void TearDown() override {
        if (azione)
            Riconnessione::Togli(azione);
        gc.ChiudiConnessione(nome);
        ProvaSuDatabase::TearDown();
    }
    // The program's session ended by the server, as a restart or an administrator ends it.
    void ChiudiSessione() {
        QSqlQuery q(gc.DatabaseConnessione(nome));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next());
        const QString pid = q.value(0).toString();
        q.finish();
        dbProva->Esegui(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        sessioniChiuse << pid;
    }
    QString Pid() {
        QSqlQuery q(gc.DatabaseConnessione(nome));
        return q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toString() : QString();
    }
    int Qta(const QString& codice) {
        QSqlQuery q(dbProva->db());
        q.prepare(QStringLiteral("SELECT Qta FROM Righe WHERE Codice = ?"));
        q.addBindValue(codice);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }
    // The error the action raises (number 0 when none).
    ErroreEsecuzione Errore(const std::function<void()>& a) {
        try {
            a();
        } catch (const ErroreEsecuzione& e) {
            return e;
        }
        return ErroreEsecuzione(0, QString());
    }
    static void SoloItaliano(const QString& testo) {
        for (const char* inglese : {"FATAL", "terminating", "server closed", "connection", "(57P01)"})
            EXPECT_FALSE(testo.contains(QLatin1String(inglese), Qt::CaseInsensitive)) << testo.toStdString();
    }

    GestConnessioni gc;
    QString nome;
    int azione = 0;
    QStringList riaperture;
    QStringList sessioniChiuse;
};

// The first statement after the session ended fails with 3151 in Italian; the next one opens a new session, with
// standard_conforming_strings on again even though the database says off, and the hooks run once.
TEST_P(RiconnessionePg, LaConnessionePersaSiDiceESiRiapreAlComandoSuccessivo) {
    dbProva->Esegui(
        QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off").arg(dbProva->db().databaseName()));
    ChiudiSessione();
    const ErroreEsecuzione e =
        Errore([&] { gc.EseguiSql(nome, QStringLiteral("UPDATE Righe SET Qta = 2 WHERE Codice = 'A'")); });
    EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa);
    EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Connessione al database interrotta: ")))
        << e.descrizione().toStdString();
    SoloItaliano(e.descrizione());
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_TRUE(riaperture.isEmpty());

    EXPECT_EQ(gc.EseguiSql(nome, QStringLiteral("UPDATE Righe SET Qta = 2 WHERE Codice = 'A'")), 1);
    EXPECT_EQ(Qta(QStringLiteral("A")), 2);
    EXPECT_EQ(riaperture, QStringList{nome});
    EXPECT_NE(Pid(), sessioniChiuse.first());
    QSqlQuery q(gc.DatabaseConnessione(nome));
    ASSERT_TRUE(q.exec(QStringLiteral("SHOW standard_conforming_strings")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("on"));
    EXPECT_FALSE(gc.ConnessioneInterrotta(nome));
}

// A record-set opened before the session ended writes on the connection it holds: its failed write names what
// was not saved, and its next write goes through on the reopened connection.
TEST_P(RiconnessionePg, UnRecordsetApertoPrimaScriveDopoLaRiapertura) {
    GestRecordset rs;
    const QString h =
        rs.ApriRecordset(gc, nome, QString(), QStringLiteral("SELECT * FROM Righe WHERE Codice = 'A'"), false, 2);
    ChiudiSessione();
    const auto scrivi = [&](int qta) {
        rs.ModificaRecord(h);
        rs.ImpostaCampo(h, QStringLiteral("Qta"), qta);
        rs.AggiornaRecord(h);
    };
    const ErroreEsecuzione e = Errore([&] { scrivi(5); });
    EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa);
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("la modifica della riga non è stata salvata")))
        << e.descrizione().toStdString();
    SoloItaliano(e.descrizione());
    rs.AnnullaModifica(h);
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_EQ(numeroDi([&] { scrivi(6); }), 0);
    EXPECT_EQ(Qta(QStringLiteral("A")), 6);
    EXPECT_EQ(riaperture.size(), 1);
    rs.ChiudiRecordset(h);
}

// A transaction cut short is never half-kept: while its guard is open nothing reopens (a statement in it would
// run outside the transaction), and once the guard has ended the next statement runs on a new session.
TEST_P(RiconnessionePg, UnaTransazioneInterrottaNonLasciaNullaAMeta) {
    {
        GuardiaTransazione guardia(gc.DatabaseConnessione(nome));
        gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('B', 1)"));
        ChiudiSessione();
        EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('C', 1)")); }),
                  NumeriErroreDb::ConnessionePersa);
        EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('D', 1)")); }),
                  NumeriErroreDb::ConnessionePersa);
        EXPECT_TRUE(riaperture.isEmpty());
        EXPECT_NE(numeroDi([&] { guardia.Conferma(); }), 0);
    }
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('E', 1)")); }), 0);
    for (const char* codice : {"B", "C", "D"})
        EXPECT_EQ(Qta(QString::fromLatin1(codice)), -1) << codice;
    EXPECT_EQ(Qta(QStringLiteral("E")), 1);
    EXPECT_EQ(riaperture.size(), 1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RiconnessionePg);

} // namespace
