#include "TitolariBlocchi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>

#include "BloccoDocumenti.h"
#include "ProgrammaDiProva.h"

namespace {

const QDateTime kOra(QDate(2024, 5, 20), QTime(10, 30, 0));

// A process number no process can have (above the system's highest).
qint32 ProcessoInesistente() {
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() + 1 : 0x3FFFFFFF;
}

class TitolariBlocchi : public ProvaProgramma {
protected:
    void Blocca(qint32 numReg) {
        QString alias = QStringLiteral("Standard"), utente, gestione = QStringLiteral("P"), varie, stato;
        ASSERT_EQ(shell::BloccaDocumento(QStringLiteral("7"), QStringLiteral("P"), 2024, numReg, true, false, alias,
                                         QStringLiteral("Il Preventivo"), utente, gestione, varie, false, QString(), 0,
                                         0, 0, stato),
                  0);
    }
    // A lock row of quote 2024/1 taken by "bianchi" at kOra, and (with a workstation) its holder record.
    void RigaLasciata(const QString& postazione, qint32 processo, const QDateTime& oraRecord = kOra) {
        Inserisci(QStringLiteral("LockGest"), {{"Tipo", "P"},
                                               {"Anno", 2024},
                                               {"NumReg", 1},
                                               {"Utente", "bianchi"},
                                               {"Stato", "7"},
                                               {"Ora", kOra},
                                               {"Gestione", "P"}});
        if (!postazione.isEmpty())
            Inserisci(QStringLiteral("QuotixBlocchi"), {{"Tipo", "P"},
                                                        {"Anno", 2024},
                                                        {"NumReg", 1},
                                                        {"Ora", oraRecord},
                                                        {"Postazione", postazione},
                                                        {"Processo", processo},
                                                        {"AvvioProcesso", "12345"}});
    }
    int Conta(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    bool PostgreSQL() const { return dbProva->motore() == Motore::PostgreSQL; }
};

// Each lock this program takes records its holder (this workstation, this process); the release forgets it.
TEST_P(TitolariBlocchi, LaPresaRegistraIlTitolareELoSbloccoLoToglie) {
    Blocca(1);
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(
        q.exec("SELECT Postazione, Processo FROM QuotixBlocchi WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QSysInfo::machineHostName());
    EXPECT_EQ(q.value(1).toLongLong(), QCoreApplication::applicationPid());
    q.finish(); // an open read would keep SQLite's writers waiting
    shell::TitolareBlocco t;
    EXPECT_FALSE(shell::TitolareAssente(QStringLiteral("P"), 2024, 1, t)); // this very program holds it
    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
}

// Which lock rows count as abandoned. On SQLite only a holder of this workstation whose process is gone; on
// PostgreSQL any holder whose session has ended (no session keeps the lock's advisory lock). A row without
// holder record (another program's) or with a record of an earlier lock never does.
TEST_P(TitolariBlocchi, SoloUnTitolareAssenteLasciaUnBloccoRecuperabile) {
    struct Caso {
        const char* nome;
        QString postazione; // empty: no holder record
        qint32 processo;
        QDateTime oraRecord;
        bool sqlite, postgresql; // abandoned on each engine
    };
    const QString qui = QSysInfo::machineHostName();
    const Caso casi[] = {
        {"processo finito qui", qui, ProcessoInesistente(), kOra, true, true},
        {"altra postazione", QStringLiteral("altro-pc"), 1234, kOra, false, true},
        {"record di un blocco precedente", qui, ProcessoInesistente(), kOra.addSecs(-60), false, false},
        {"riga di un altro programma", QString(), 0, kOra, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM LockGest"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixBlocchi"));
        RigaLasciata(c.postazione, c.processo, c.oraRecord);
        shell::TitolareBlocco t;
        const bool atteso = PostgreSQL() ? c.postgresql : c.sqlite;
        EXPECT_EQ(shell::TitolareAssente(QStringLiteral("P"), 2024, 1, t), atteso);
        if (atteso) {
            EXPECT_EQ(t.utente, QStringLiteral("bianchi"));
            EXPECT_EQ(t.postazione, c.postazione);
            EXPECT_EQ(t.stato, QStringLiteral("7"));
            EXPECT_EQ(t.ora, kOra);
        }
    }
}

// On PostgreSQL a holder whose session is alive (it keeps the advisory lock) is never abandoned, wherever it runs.
TEST_P(TitolariBlocchi, UnaSessioneVivaTieneIlBlocco) {
    if (!PostgreSQL())
        GTEST_SKIP() << "solo PostgreSQL: su SQLite conta il processo";
    auto bianchi = NuovaPostazione(QStringLiteral("bianchi"));
    Usa(*bianchi);
    Blocca(1);
    dbProva->Esegui(QStringLiteral("UPDATE QuotixBlocchi SET Postazione = 'altro-pc'"));
    Usa(primo);
    shell::TitolareBlocco t;
    EXPECT_FALSE(shell::TitolareAssente(QStringLiteral("P"), 2024, 1, t));
    shell::ChiudiRecordsetBlocchi();
    bianchi.reset(); // its connection, and session, end
    EXPECT_TRUE(QTest::qWaitFor([&t] { return shell::TitolareAssente(QStringLiteral("P"), 2024, 1, t); }, 10000));
}

// The removal takes only the row found: a row another workstation took in the meantime stays.
TEST_P(TitolariBlocchi, LaRimozioneTogliSoloLaRigaTrovata) {
    RigaLasciata(QSysInfo::machineHostName(), ProcessoInesistente());
    shell::TitolareBlocco t;
    ASSERT_TRUE(shell::TitolareAssente(QStringLiteral("P"), 2024, 1, t));
    shell::TitolareBlocco altro = t;
    altro.ora = kOra.addSecs(5);
    EXPECT_FALSE(shell::RimuoviBloccoAbbandonato(altro));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 1);
    EXPECT_TRUE(shell::RimuoviBloccoAbbandonato(t));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TitolariBlocchi);

} // namespace
