// The database server restarts while workstation "bianchi" (another program on this machine) has quote 1's rows open
// with a quantity changed to 99 in its working copy. This program (user "anna", on the header of the demo company,
// PostgreSQL) never takes bianchi's work for a dead program's: a lock taken before the restart is judged by its
// process or said to be uncertain, bianchi takes its lock back by itself once the server is back, and a takeover
// that bianchi's return overtakes changes nothing.
#include <QProcess>
#include <QTest>
#include <csignal>

#include "FinestraRigheDiProva.h"
#include "ServerFermabile.h"

namespace {

class RiavvioServer : public ServerFermabile<ProvaFinestraRighe> {
protected:
    void TearDown() override {
        if (bianchi && bianchi->state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(bianchi->processId()), SIGCONT);
            bianchi->kill();
            bianchi->waitForFinished(10000);
        }
        ServerFermabile<ProvaFinestraRighe>::TearDown();
    }
    // Workstation bianchi with quote 1's rows open, its program running as a user's does.
    void AvviaBianchi() {
        bianchi = std::make_unique<QProcess>();
        bianchi->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bianchi->start(QStringLiteral(QUOTIX_POSTAZIONE_INTERROTTA),
                       {dbProva->testoConnessione(), QStringLiteral("righe-viva")});
        QByteArray uscita;
        while (!uscita.contains("pronto") && bianchi->waitForReadyRead(60000))
            uscita += bianchi->readAllStandardOutput();
        ASSERT_TRUE(uscita.contains("pronto")) << "la postazione non e' arrivata al punto: " << bianchi->exitCode();
        ASSERT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("bianchi"));
        ASSERT_EQ(AvvisiTenuti(), 1);
    }
    // bianchi's program stopped as a frozen one (it runs again with Riprendi).
    void Sospendi() { ASSERT_EQ(::kill(static_cast<pid_t>(bianchi->processId()), SIGSTOP), 0); }
    void Riprendi() { ASSERT_EQ(::kill(static_cast<pid_t>(bianchi->processId()), SIGCONT), 0); }
    // bianchi takes its lock back by itself: nobody acts on its program.
    bool RipresoDaBianchi() {
        return QTest::qWaitFor([this] { return AvvisiTenuti() == 1; }, 30000);
    }
    QString PrimaRiga(const char* tabella) { return Righe(QString::fromLatin1(tabella)).value(0); }
    // bianchi's lock and work as they were: its row, its working copy, the quote's stored rows.
    void LavoroDiBianchiIntatto() {
        EXPECT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("bianchi"));
        EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 1);
        EXPECT_EQ(PrimaRiga("QuotixDettApp"), QStringLiteral("1:SCR-160:99"));
        EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:6"));
        EXPECT_EQ(testata->FinestraDettaglio(), nullptr);
    }
    QStringList DettiDa(int da) { return pilota->Dialoghi().testi().mid(da); }
    // anna's "Dettaglio" on a holder that cannot be known to run: the question says so, and never that bianchi's
    // program no longer runs; `mentreChiede` runs while it is open, then anna answers "Riporta". The texts shown.
    QStringList Domanda(const std::function<void()>& mentreChiede) {
        const int prima = pilota->Dialoghi().testi().size();
        pilota->Dialoghi().RispondiCon([&mentreChiede](QDialog&) {
            mentreChiede();
            return 1; // "&Riporta"
        });
        pilota->Premi(QStringLiteral("Dettaglio"));
        PilotaFinestra::Attendi();
        const QStringList detti = DettiDa(prima);
        EXPECT_FALSE(detti.isEmpty());
        EXPECT_TRUE(detti.value(0).contains(QStringLiteral("non è possibile sapere se il programma che lo blocca è "
                                                           "ancora in esecuzione")))
            << detti.value(0).toStdString();
        for (const QString& t : detti)
            EXPECT_FALSE(t.contains(QStringLiteral("non è più in esecuzione"))) << t.toStdString();
        return detti;
    }

    std::unique_ptr<QProcess> bianchi;
};

// bianchi's program runs on this machine but cannot act yet when anna asks for the rows just after the restart: its
// process tells that it runs, and the quote is in use. Once running again bianchi takes its lock back by itself; when
// its program is then killed, the lock is known to be abandoned.
TEST_P(RiavvioServer, UnaPostazioneVivaNonSembraFinitaDopoIlRiavvio) {
    ASSERT_NE(Testata(1), nullptr);
    AvviaBianchi();
    Sospendi();
    Ferma();
    Avvia();
    EXPECT_EQ(AvvisiTenuti(), 0);

    int prima = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    QStringList detti = DettiDa(prima);
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("in uso da:\r\nbianchi"))) << detti.first().toStdString();
    LavoroDiBianchiIntatto();

    Riprendi();
    EXPECT_TRUE(RipresoDaBianchi());
    LavoroDiBianchiIntatto();

    bianchi->kill();
    ASSERT_TRUE(bianchi->waitForFinished(10000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return AvvisiTenuti() == 0; }, 10000));
    prima = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(3); // "&Annulla"
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    detti = DettiDa(prima);
    ASSERT_FALSE(detti.isEmpty());
    EXPECT_TRUE(detti.first().contains(QStringLiteral("bloccato da: bianchi"))) << detti.first().toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("non è più in esecuzione"))) << detti.first().toStdString();
    LavoroDiBianchiIntatto();
}

// In the two tests below bianchi is a workstation of another machine, frozen while the server restarts: nothing tells
// whether its program runs.

// While anna's question is open bianchi comes back and takes its lock back by itself: anna's "Riporta" then changes
// nothing, and says so.
TEST_P(RiavvioServer, UnaPresaDuranteLaDomandaNonScavalcaIlTitolareTornato) {
    ASSERT_NE(Testata(1), nullptr);
    AvviaBianchi();
    Esegui("UPDATE QuotixBlocchi SET Postazione = 'altro-pc'");
    Sospendi();
    Ferma();
    Avvia();
    const QStringList detti = Domanda([this] {
        Riprendi();
        EXPECT_TRUE(RipresoDaBianchi());
    });
    ASSERT_EQ(detti.size(), 2) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.last().contains(QStringLiteral("è stato ripreso da un'altra postazione nel frattempo: nulla è "
                                                     "stato cambiato")))
        << detti.last().toStdString();
    LavoroDiBianchiIntatto();
    EXPECT_EQ(AvvisiTenuti(), 1);
}

// anna answers "Riporta" before bianchi comes back: the takeover goes through, bianchi's return finds the quote
// taken and leaves anna's lock alone, and "Chiudi" stores bianchi's rows under anna's lock.
TEST_P(RiavvioServer, UnTitolareTornatoDopoLaPresaNonLaScavalca) {
    ASSERT_NE(Testata(1), nullptr);
    AvviaBianchi();
    Esegui("UPDATE QuotixBlocchi SET Postazione = 'altro-pc'");
    Sospendi();
    Ferma();
    Avvia();
    const QStringList detti = Domanda([] {});
    righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_FALSE(righe.isNull()) << detti.join('|').toStdString();
    Scatta(righe);
    EXPECT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("anna"));
    EXPECT_EQ(PrimaRiga("QuotixDettApp"), QStringLiteral("1:SCR-160:99"));
    Riprendi();
    // bianchi's program finds its session gone and tries to take its lock back: anna's stays
    EXPECT_FALSE(QTest::qWaitFor(
        [this] { return Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString() != QLatin1String("anna"); },
        5000));
    EXPECT_EQ(AvvisiTenuti(), 1); // anna's own session
    Comando("Chiudi");
    EXPECT_TRUE(righe.isNull() || !righe->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:99"));
    EXPECT_EQ(Blocchi(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motori, RiavvioServer, ::testing::Values(Motore::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motore>& i) { return NomeMotore(i.param).toStdString(); });

} // namespace
