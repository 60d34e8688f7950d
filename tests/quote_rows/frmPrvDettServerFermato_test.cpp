// The database server stops and starts again while the rows window of quote 1 is open (F10 on the header of the
// demo company, on PostgreSQL): every message is Italian, the next command reconnects and takes back the quote's
// lock, a quote taken meanwhile by another workstation is never written over, and with the server down every
// window still closes without losing anything stored.
#include <QSqlError>
#include <QSqlQuery>

#include "FinestraRigheDiProva.h"
#include "Globali.h"
#include "ProcessoFermo.h"
#include "ServerFermabile.h"
#include "SorveglianzaAttese.h"
#include "TitolariBlocchi.h"

namespace {

class ServerFermato : public ServerFermabile<ProvaFinestraRighe> {
protected:
    QStringList RigheDi(const char* tabella) {
        QSqlQuery q(dbProva->db());
        QStringList r;
        if (q.exec(QStringLiteral("SELECT RigDet, Articolo, Qta FROM %1 WHERE Anno = 2024 AND NumRif = 1 ORDER BY "
                                  "RigDet")
                       .arg(QString::fromLatin1(tabella))))
            while (q.next())
                r << QStringLiteral("%1:%2:%3")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toString())
                         .arg(q.value(2).toDouble());
        return r;
    }
    // The texts shown since `da`.
    QStringList DettiDa(int da) { return pilota->Dialoghi().testi().mid(da); }
    static void TuttiInItaliano(const QStringList& detti) {
        for (const QString& t : detti)
            for (const char* inglese : {"FATAL", "terminating", "server closed", "connection", "(57P01)"})
                EXPECT_FALSE(t.contains(QLatin1String(inglese), Qt::CaseInsensitive)) << t.toStdString();
    }
    // Quote 1's rows window on F10, its first row's quantity changed to 10 and saved into the working copy.
    void RigaCambiata() {
        ASSERT_NE(ApriConF10(1), nullptr);
        memorizzate = RigheDi("QuotixDett");
        ASSERT_EQ(memorizzate.value(0), QStringLiteral("1:SCR-160:6"));
        Scrivi(Campo::Quantita, QStringLiteral("10"));
        Completa();
        Comando("Salva");
        ASSERT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));
        ASSERT_EQ(AvvisiTenuti(), 1);
    }
    // With the quote's lock taken back: a click on another row says nothing, and "Chiudi" carries the changed row
    // into the quote and releases the lock.
    void ProseguitoSiRiporta() {
        const int dopo = pilota->Dialoghi().testi().size();
        ClickRiga(2);
        EXPECT_TRUE(DettiDa(dopo).isEmpty()) << DettiDa(dopo).join('|').toStdString();
        Comando("Chiudi");
        EXPECT_TRUE(righe.isNull() || !righe->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
        EXPECT_EQ(RigheDi("QuotixDett").value(0), QStringLiteral("1:SCR-160:10"));
        EXPECT_TRUE(RigheDi("QuotixDettApp").isEmpty());
        EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 0);
    }
    void Fotografie(QWidget& finestra, const QString& nome) {
        FotografaAlleMisure(finestra, nome, NomeMotore(GetParam()),
                            {finestra.size(), QSize(1600, 1000), QSize(1280, 800)});
    }

    QStringList memorizzate;
};

// Stopped while the rows are open: the click on another row meets the server down and says so once, in Italian;
// nothing stored changes, and the grid and the boxes show the same row. Started again: the program takes the quote's
// lock back by itself, with no command (another workstation finds it in use again); the next click says nothing,
// and "Chiudi" carries the rows into the quote.
TEST_P(ServerFermato, DopoIlRiavvioIlBloccoSiRiprendeDaSe) {
    RigaCambiata();
    Ferma();
    const int prima = pilota->Dialoghi().testi().size();
    ClickRiga(2);
    const QStringList detti = DettiDa(prima);
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("Il server del database non risponde")))
        << detti.join('|').toStdString();
    TuttiInItaliano(detti);
    const QTableView* griglia = righe->dbgRiga();
    const int rigaGriglia = griglia->currentIndex().row();
    ASSERT_GE(rigaGriglia, 0);
    // the grid's rows are the quote's rows in order: the boxes show the one the grid marks, and marks alone
    EXPECT_EQ(righe->txt(Campo::Articolo)->text(), memorizzate.value(rigaGriglia).section(QLatin1Char(':'), 1, 1));
    const QModelIndexList segnate = griglia->selectionModel()->selectedRows();
    ASSERT_EQ(segnate.size(), 1);
    EXPECT_EQ(segnate.first().row(), rigaGriglia);
    Fotografie(*righe, QStringLiteral("frmPrvDett-server-fermo"));

    Avvia();
    EXPECT_EQ(RigheDi("QuotixDett"), memorizzate);
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return AvvisiTenuti() == 1; }, 20000));
    ProseguitoSiRiporta();
    EXPECT_TRUE(testata->isEnabled());
}

// With the server down "Chiudi" closes the rows window: the user is told that the rows were not carried into the
// quote, and the stored rows, the working copy and the lock row stay as they were. With the server back, F10
// offers the working copy back, and "Riporta" brings the change into the rows window and then into the quote.
TEST_P(ServerFermato, ConIlServerFermoLeRigheSiChiudonoEPoiSiRecuperano) {
    RigaCambiata();
    Ferma();
    const int prima = pilota->Dialoghi().testi().size();
    Comando("Chiudi");
    const QStringList detti = DettiDa(prima);
    ASSERT_TRUE(righe.isNull() || !righe->isVisible()) << detti.join('|').toStdString();
    ASSERT_FALSE(detti.isEmpty());
    EXPECT_TRUE(detti.last().startsWith(QStringLiteral("Connessione al database interrotta: le righe modificate non "
                                                       "sono state riportate nel preventivo")))
        << detti.join('|').toStdString();
    TuttiInItaliano(detti);
    EXPECT_TRUE(testata->isEnabled());
    Fotografie(*testata, QStringLiteral("frmPrvTest-server-fermato"));

    Avvia();
    EXPECT_EQ(RigheDi("QuotixDett"), memorizzate);
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("anna"));

    const int riavvio = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1); // "&Riporta"
    ASSERT_NE(RigheConF10(), nullptr) << DettiDa(riavvio).join('|').toStdString();
    const QStringList domanda = DettiDa(riavvio);
    ASSERT_FALSE(domanda.isEmpty());
    EXPECT_TRUE(domanda.first().contains(QStringLiteral("riportarle nel documento o scartarle")))
        << domanda.first().toStdString();
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));
    Comando("Chiudi");
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(RigheDi("QuotixDett").value(0), QStringLiteral("1:SCR-160:10"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 0);
}

// With the server down both windows close by their close boxes, the rows first, then the header: the program
// ends, and what was stored (the quote's rows, the working copy, the lock row) is found as it was once the server
// is back.
TEST_P(ServerFermato, ConIlServerFermoSiChiudonoLeFinestreDalBordo) {
    RigaCambiata();
    Ferma();
    righe->close();
    PilotaFinestra::Attendi();
    ASSERT_TRUE(righe.isNull() || !righe->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
    testata->close();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(testata.isNull() || !testata->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(fini, 1);
    fini = 0;
    TuttiInItaliano(pilota->Dialoghi().testi());
    Avvia();
    EXPECT_EQ(RigheDi("QuotixDett"), memorizzate);
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 1);
}

// While the server was down, workstation "bianchi" took the quote as abandoned: its own lock row and advisory lock,
// its own working copy. This program's next command finds the lock lost and says so; "Chiudi" then closes without
// writing anything over bianchi's work.
TEST_P(ServerFermato, UnPreventivoRipresoAltroveNonSiSovrascrive) {
    RigaCambiata();
    Ferma();
    Avvia();
    const auto [k1, k2] = shell::ChiaveAvviso(QStringLiteral("P"), 2024, 1);
    dbProva->Esegui(QStringLiteral("DELETE FROM QuotixBlocchi"));
    dbProva->Esegui(QStringLiteral("DELETE FROM LockGest"));
    dbProva->Esegui(QStringLiteral("INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato, Ora, Gestione) VALUES "
                                   "('P', 2024, 1, 'bianchi', '7', '2024-05-20 10:00:00', 'P')"));
    dbProva->Esegui(QStringLiteral("SELECT pg_advisory_lock(%1, %2)").arg(k1).arg(k2));
    dbProva->Esegui(
        QStringLiteral("UPDATE QuotixDettApp SET Qta = 77 WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1"));

    const int prima = pilota->Dialoghi().testi().size();
    ClickRiga(2);
    ClickRiga(1);
    const QStringList detti = DettiDa(prima);
    const auto detto = [&detti](const QString& testo) {
        return std::any_of(detti.begin(), detti.end(), [&testo](const QString& t) { return t.contains(testo); });
    };
    EXPECT_TRUE(detto(QStringLiteral("è stato ripreso da un'altra postazione mentre la connessione al database era "
                                     "interrotta: ora è in uso da:\r\nbianchi")))
        << detti.join('|').toStdString();
    TuttiInItaliano(detti);

    // a row saved now would go into bianchi's working copy: refused
    const int salva = pilota->Dialoghi().testi().size();
    Scrivi(Campo::Quantita, QStringLiteral("12"));
    Completa();
    Comando("Salva");
    EXPECT_TRUE(DettiDa(salva).join('|').contains(QStringLiteral("le righe non si possono più modificare")))
        << DettiDa(salva).join('|').toStdString();
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:77"));

    pilota->Dialoghi().Rispondi(Msg::No); // the row shown is not kept
    const int chiusura = pilota->Dialoghi().testi().size();
    Comando("Chiudi");
    EXPECT_TRUE(righe.isNull() || !righe->isVisible()) << DettiDa(chiusura).join('|').toStdString();
    EXPECT_EQ(RigheDi("QuotixDett"), memorizzate);
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:77"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("bianchi"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 1);
    EXPECT_TRUE(testata->isEnabled());
    dbProva->Esegui(QStringLiteral("SELECT pg_advisory_unlock(%1, %2)").arg(k1).arg(k2));
}

// The server's process serving this program hangs while the host still answers (stopped): a click on another row
// waits no longer than the watch's limits and says once, in Italian, that the connection was lost; the window goes
// on. Once the process is gone the program takes the quote's lock back by itself, and "Chiudi" carries the rows
// into the quote.
TEST_P(ServerFermato, UnProcessoDelServerBloccatoNonFermaLaFinestra) {
    using namespace std::chrono_literals;
    RigaCambiata();
    const SorveglianzaAttese::Limiti limiti = SorveglianzaAttese::ImpostaLimiti({1500ms, 1000ms});
    QSqlQuery q(QSqlDatabase::database(shell::globali().gsConnPrimaria));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next());
    const int pid = q.value(0).toInt();
    q.finish();
    QStringList detti;
    {
        ProcessoFermo fermo(pid);
        QUOTIX_RICHIEDE_PROCESSO_FERMO(fermo);
        const int prima = pilota->Dialoghi().testi().size();
        ClickRiga(2);
        detti = DettiDa(prima);
        Fotografie(*righe, QStringLiteral("frmPrvDett-processo-bloccato"));
    }
    SorveglianzaAttese::ImpostaLimiti(limiti);
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("Connessione al database interrotta: ")))
        << detti.first().toStdString();
    TuttiInItaliano(detti);
    EXPECT_EQ(RigheDi("QuotixDett"), memorizzate);
    EXPECT_EQ(RigheDi("QuotixDettApp").value(0), QStringLiteral("1:SCR-160:10"));

    // the lock was never another workstation's: nothing more is said while it is taken back
    EXPECT_TRUE(QTest::qWaitFor([this] { return AvvisiTenuti() == 1; }, 20000));
    ProseguitoSiRiporta();
}

INSTANTIATE_TEST_SUITE_P(Motori, ServerFermato, ::testing::Values(Motore::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motore>& i) { return NomeMotore(i.param).toStdString(); });

} // namespace
