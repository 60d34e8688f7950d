#include "TitolariBlocchi.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>
#include <unistd.h>

#include "BloccoDocumenti.h"
#include "DialoghiScriptati.h"
#include "ProgrammaDiProva.h"

namespace {

const QDateTime kOra(QDate(2024, 5, 20), QTime(10, 30, 0));
// Advisory locks that sessions other than the test's hold on the test's database.
const QString kAvvisiAltrui = QStringLiteral(
    "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND pid <> pg_backend_pid() AND database = (SELECT oid "
    "FROM pg_database WHERE datname = current_database())");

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
    void RigaLasciata(const QString& postazione, qint32 processo, const QDateTime& oraRecord = kOra,
                      const QString& identita = QStringLiteral("12345")) {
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
                                                        {"AvvioProcesso", identita}});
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
    // this very program holds it
    EXPECT_EQ(shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t), shell::VitaTitolare::Vivo);
    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
}

using shell::VitaTitolare;

// What the holder record of a process of this machine says: this machine, this start, this namespace.
QString IdentitaQui(qint64 processo, const QString& avvio = QString()) {
    shell::IdentitaProcesso i = shell::IdentitaProcesso::Questa(processo);
    if (!avvio.isEmpty())
        i.avvio = avvio;
    return i.Testo();
}

// What each lock row's holder is judged to be. On SQLite from what this workstation sees of the recorded process:
// gone only on evidence (no such process, a later process under its number, the machine restarted); another
// workstation, another machine of the same name or a record of an earlier version cannot be known. On PostgreSQL
// from the sessions: gone when no session keeps the advisory lock taken under the server's current start; a lock
// taken before the server's last start (a restart ended every session) is judged as on SQLite. A row without
// holder record (another program's) or with a record of an earlier lock is always held.
TEST_P(TitolariBlocchi, ComeSiGiudicaIlTitolareDiUnBlocco) {
    struct Caso {
        const char* nome;
        QString postazione; // empty: no holder record
        qint32 processo;
        QString identita;
        QDateTime oraRecord;
        VitaTitolare sqlite, postgresql;
    };
    const QString qui = QSysInfo::machineHostName();
    const qint32 padre = static_cast<qint32>(::getppid()); // a process that runs as long as this test
    shell::IdentitaProcesso altraMacchina = shell::IdentitaProcesso::Questa(ProcessoInesistente());
    altraMacchina.macchina = QStringLiteral("0123456789abcdef0123456789abcdef");
    shell::IdentitaProcesso riavviata = shell::IdentitaProcesso::Questa(ProcessoInesistente());
    riavviata.avvioMacchina = QStringLiteral("00000000-0000-0000-0000-000000000000");
    // the same holders, their locks taken under the server's current start or under an earlier one
    const QString avvioServer = PostgreSQL() ? shell::AvvioServer(dbProva->db()) : QStringLiteral("1700000000");
    const auto sottoIlServer = [](qint64 processo, const QString& avvio) {
        shell::IdentitaProcesso i = shell::IdentitaProcesso::Questa(processo);
        i.avvioServer = avvio;
        return i.Testo();
    };
    const QString primaDelRiavvio = QString::number(avvioServer.toLongLong() - 3600);
    const Caso casi[] = {
        {"processo finito qui", qui, ProcessoInesistente(), IdentitaQui(ProcessoInesistente(), QStringLiteral("5")),
         kOra, VitaTitolare::Assente, VitaTitolare::Assente},
        {"processo vivo qui", qui, padre, IdentitaQui(padre), kOra, VitaTitolare::Vivo, VitaTitolare::Vivo},
        {"processo vivo qui, sessione finita", qui, padre, sottoIlServer(padre, avvioServer), kOra, VitaTitolare::Vivo,
         VitaTitolare::Assente},
        {"processo vivo qui, server riavviato", qui, padre, sottoIlServer(padre, primaDelRiavvio), kOra,
         VitaTitolare::Vivo, VitaTitolare::Vivo},
        {"numero ripreso da un altro processo", qui, padre, IdentitaQui(padre, QStringLiteral("1")), kOra,
         VitaTitolare::Assente, VitaTitolare::Assente},
        {"macchina riavviata", qui, padre, riavviata.Testo(), kOra, VitaTitolare::Assente, VitaTitolare::Assente},
        {"stesso nome, altra macchina", qui, ProcessoInesistente(), altraMacchina.Testo(), kOra, VitaTitolare::Incerto,
         VitaTitolare::Incerto},
        {"altra postazione", QStringLiteral("altro-pc"), 1234, IdentitaQui(1234), kOra, VitaTitolare::Incerto,
         VitaTitolare::Incerto},
        {"altra postazione, sessione finita", QStringLiteral("altro-pc"), 1234, sottoIlServer(1234, avvioServer), kOra,
         VitaTitolare::Incerto, VitaTitolare::Assente},
        {"altra postazione, server riavviato", QStringLiteral("altro-pc"), 1234, sottoIlServer(1234, primaDelRiavvio),
         kOra, VitaTitolare::Incerto, VitaTitolare::Incerto},
        {"record di una versione precedente", qui, ProcessoInesistente(), QStringLiteral("12345"), kOra,
         VitaTitolare::Incerto, VitaTitolare::Incerto},
        {"record di un blocco precedente", qui, ProcessoInesistente(), QStringLiteral("12345"), kOra.addSecs(-60),
         VitaTitolare::Vivo, VitaTitolare::Vivo},
        {"riga di un altro programma", QString(), 0, QString(), kOra, VitaTitolare::Vivo, VitaTitolare::Vivo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM LockGest"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixBlocchi"));
        RigaLasciata(c.postazione, c.processo, c.oraRecord, c.identita);
        shell::TitolareBlocco t;
        const VitaTitolare atteso = PostgreSQL() ? c.postgresql : c.sqlite;
        EXPECT_EQ(shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t), atteso);
        if (atteso != VitaTitolare::Vivo) {
            EXPECT_EQ(t.utente, QStringLiteral("bianchi"));
            EXPECT_EQ(t.postazione, c.postazione);
            EXPECT_EQ(t.stato, QStringLiteral("7"));
            EXPECT_EQ(t.ora, kOra);
        }
    }
}

// The judgement of a holder process of this workstation's name, from what is seen of it: the cases no database
// can stage (a process hidden from this user, another namespace).
TEST(GiudizioTitolare, SoloLeProveDannoUnTitolareAssente) {
    using shell::IdentitaProcesso;
    using shell::ProcessoVisto;
    const IdentitaProcesso qui{QStringLiteral("m1"), QStringLiteral("b1"), QStringLiteral("pid:[1]"),
                               QStringLiteral("500"), QString()};
    struct Caso {
        const char* nome;
        IdentitaProcesso registrata;
        ProcessoVisto visto;
        const char* avvioVisto;
        VitaTitolare atteso;
    };
    const Caso casi[] = {
        {"vivo", qui, ProcessoVisto::Presente, "500", VitaTitolare::Vivo},
        {"nessun processo", qui, ProcessoVisto::Assente, "", VitaTitolare::Assente},
        {"numero ripreso", qui, ProcessoVisto::Presente, "900", VitaTitolare::Assente},
        {"processo nascosto a questo utente", qui, ProcessoVisto::Presente, "", VitaTitolare::Incerto},
        {"numero non valido", qui, ProcessoVisto::Ignoto, "", VitaTitolare::Incerto},
        {"altro spazio dei processi",
         {"m1", "b1", "pid:[2]", "500", {}},
         ProcessoVisto::Assente,
         "",
         VitaTitolare::Incerto},
        {"macchina riavviata",
         {"m1", "b0", "pid:[1]", "500", {}},
         ProcessoVisto::Presente,
         "500",
         VitaTitolare::Assente},
        {"altra macchina", {"m2", "b1", "pid:[1]", "500", {}}, ProcessoVisto::Assente, "", VitaTitolare::Incerto},
        {"record senza macchina", {"", "", "", "500", {}}, ProcessoVisto::Assente, "", VitaTitolare::Incerto},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(shell::GiudicaProcesso(c.registrata, qui, c.visto, QString::fromLatin1(c.avvioVisto)), c.atteso);
    }
    // the record's text keeps every part, and an earlier version's start alone reads as a record without machine
    const IdentitaProcesso letta = IdentitaProcesso::DaTesto(qui.Testo());
    EXPECT_EQ(letta.Testo(), qui.Testo());
    EXPECT_EQ(IdentitaProcesso::DaTesto(QStringLiteral("12345")).Testo(), QStringLiteral("m=;b=;n=;a=12345"));
}

// On PostgreSQL a lock whose advisory lock another session holds (a live holder that took its lock back) is refused:
// no lock row of this program stays, and the user is told. The judgement itself takes no advisory lock.
TEST_P(TitolariBlocchi, UnBloccoDiSessioneTenutoAltroveRifiutaLaPresa) {
    if (!PostgreSQL())
        GTEST_SKIP() << "solo PostgreSQL";
    const auto [k1, k2] = shell::ChiaveAvviso(QStringLiteral("P"), 2024, 1);
    QSqlQuery terza(dbProva->db());
    ASSERT_TRUE(terza.exec(QStringLiteral("SELECT pg_advisory_lock(%1, %2)").arg(k1).arg(k2)));
    DialoghiDiProva dialoghi;
    QString alias = QStringLiteral("Standard"), utente, gestione = QStringLiteral("P"), varie, stato;
    EXPECT_EQ(shell::BloccaDocumento(QStringLiteral("7"), QStringLiteral("P"), 2024, 1, true, true, alias,
                                     QStringLiteral("Il Preventivo"), utente, gestione, varie, false, QString(), 0, 0,
                                     0, stato),
              shell::EsitoBlocco::InUso);
    EXPECT_EQ(dialoghi->testi(),
              QStringList{QStringLiteral("Il Preventivo è in uso su un'altra postazione\r\nImpossibile effettuare "
                                         "variazioni")});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 0);
    ASSERT_TRUE(terza.exec(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(k1).arg(k2)));
    shell::SbloccaDocumento(nullptr, true);
    shell::TitolareBlocco t;
    auto bianchi = NuovaPostazione(QStringLiteral("bianchi"));

    // a holder with its record: judged from another session, which holds no advisory lock afterwards
    Blocca(1);
    ASSERT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 1);
    Usa(*bianchi);
    EXPECT_EQ(shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t), VitaTitolare::Vivo);
    QSqlQuery propri(bianchi->gc.DatabaseConnessione(bianchi->connessione));
    ASSERT_TRUE(propri.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = "
                                           "pg_backend_pid()")));
    ASSERT_TRUE(propri.next());
    EXPECT_EQ(propri.value(0).toInt(), 0);
    propri.finish();
    Usa(primo);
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
    EXPECT_EQ(shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t), VitaTitolare::Vivo);
    shell::ChiudiRecordsetBlocchi();
    bianchi.reset(); // its connection, and session, end
    EXPECT_TRUE(QTest::qWaitFor(
        [&t] { return shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t) == VitaTitolare::Assente; }, 10000));
}

// The removal takes only the row found: a row another workstation took in the meantime stays. On PostgreSQL it
// takes the advisory lock first, and refuses while another session holds it (the holder came back); the advisory
// lock goes with the takeover's end.
TEST_P(TitolariBlocchi, LaRimozioneTogliSoloLaRigaTrovata) {
    RigaLasciata(QSysInfo::machineHostName(), ProcessoInesistente(), kOra, IdentitaQui(ProcessoInesistente()));
    shell::TitolareBlocco t;
    ASSERT_EQ(shell::StatoTitolare(QStringLiteral("P"), 2024, 1, t), VitaTitolare::Assente);
    shell::TitolareBlocco altro = t;
    altro.ora = kOra.addSecs(5);
    EXPECT_FALSE(shell::PresaBloccoAbbandonato(altro).Rimuovi());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 1);
    if (PostgreSQL()) {
        const auto [k1, k2] = shell::ChiaveAvviso(QStringLiteral("P"), 2024, 1);
        QSqlQuery tornato(dbProva->db());
        ASSERT_TRUE(tornato.exec(QStringLiteral("SELECT pg_advisory_lock(%1, %2)").arg(k1).arg(k2)));
        EXPECT_FALSE(shell::PresaBloccoAbbandonato(t).Rimuovi());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 1);
        ASSERT_TRUE(tornato.exec(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(k1).arg(k2)));
    }
    {
        shell::PresaBloccoAbbandonato presa(t);
        EXPECT_TRUE(presa.Rimuovi());
        if (PostgreSQL()) {
            EXPECT_EQ(Conta(kAvvisiAltrui), 1);
        }
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixBlocchi"), 0);
    if (PostgreSQL()) {
        EXPECT_EQ(Conta(kAvvisiAltrui), 0);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TitolariBlocchi);

} // namespace
