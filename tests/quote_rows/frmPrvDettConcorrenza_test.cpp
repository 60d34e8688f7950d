// Several workstations on one quote: a header changed elsewhere is never overwritten, a lock left by a killed
// workstation is recovered from the header window, a failed write-back keeps the rows, closing the header with
// the rows open stores them and the footer, and a killed duplication leaves nothing behind.
#include <QProcess>
#include <QSqlError>
#include <QTest>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "PaginaSchedaTestata.h"
#include "TitolariBlocchi.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

class PiuPostazioni : public ProvaFinestraRighe {
protected:
    void TearDown() override {
        for (auto& p : postazioni)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        ProvaFinestraRighe::TearDown();
    }
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    QString Descrizione() {
        return Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString();
    }
    void TogliGuasto(const QString& tabella, const QString& evento) {
        const QString nome = QStringLiteral("guasto_") + tabella + QLatin1Char('_') + evento;
        dbProva->Esegui(dbProva->motore() == Motore::SQLite
                            ? QStringLiteral("DROP TRIGGER ") + nome
                            : QStringLiteral("DROP TRIGGER ") + nome + QStringLiteral(" ON ") + tabella);
    }
    // Another workstation's program on this database, at the point its `azione` names ("righe", "duplica").
    QProcess* AvviaPostazione(const QString& azione) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(QUOTIX_POSTAZIONE_INTERROTTA), {dbProva->testoConnessione(), azione});
        QByteArray uscita;
        while (!uscita.contains("pronto") && p->waitForReadyRead(60000))
            uscita += p->readAllStandardOutput();
        EXPECT_TRUE(uscita.contains("pronto")) << "la postazione non e' arrivata al punto: " << p->exitCode();
        postazioni.push_back(std::move(p));
        return postazioni.back().get();
    }
    // kill -9: the process ends at once, its database connection with it.
    void Uccidi(QProcess* p) {
        p->kill();
        ASSERT_TRUE(p->waitForFinished(10000));
        AttendiFineSessioni();
    }
    // PostgreSQL ends a killed client's session when it sees the closed connection: a moment later.
    void AttendiFineSessioni() {
        if (dbProva->motore() != Motore::PostgreSQL)
            return;
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return Valore("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                              "(SELECT oid FROM pg_database WHERE datname = current_database())")
                           .toInt() == 0;
            },
            10000));
    }
    // quote 1's first row in a table, "RigDet:Articolo:Qta"
    QString PrimaRiga(const char* tabella) { return Righe(QString::fromLatin1(tabella)).value(0); }
    // The footer as stored, against the stored rows: the goods total is the sum of their totals.
    void PiedeAggiornato() {
        EXPECT_NEAR(Valore("SELECT TotMerce FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toDouble(),
                    Valore("SELECT SUM(ValTotale) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1").toDouble(), 0.005);
    }
    void Fotografie(QWidget& finestra, const QString& nome) {
        QWidget* guidata = pilota->finestra();
        pilota->Usa(&finestra);
        const QSize prima = finestra.size();
        EXPECT_FALSE(pilota->Fotografa(nome).isEmpty());
        for (const QSize s : {QSize(1600, 1000), QSize(1280, 800)}) {
            finestra.resize(s);
            PilotaFinestra::Attendi();
            EXPECT_FALSE(pilota->Fotografa(nome + QStringLiteral("-%1x%2").arg(s.width()).arg(s.height())).isEmpty());
        }
        finestra.resize(prima);
        pilota->Usa(guidata);
    }

    std::vector<std::unique_ptr<QProcess>> postazioni;
};

// Workstation B changes the description of quote 1 while A has its rows open; A changes a quantity and closes:
// the footer A stores is the new one, and B's description stays (A's header is shown afresh).
TEST_P(PiuPostazioni, UnaTestataCambiataAltroveSopravviveAllaChiusuraDelleRighe) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    auto altra = NuovaPostazione(QStringLiteral("bianchi"));
    altra->gc.EseguiSql(altra->connessione, QStringLiteral("UPDATE QuotixTest SET Descrizione = 'Cambiata da Bianchi' "
                                                           "WHERE Anno = 2024 AND NumRif = 1"));
    Scrivi(Campo::Quantita, QStringLiteral("10"));
    Completa();
    Comando("Salva");
    Comando("Chiudi");
    EXPECT_EQ(Descrizione(), QStringLiteral("Cambiata da Bianchi"));
    EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:10"));
    PiedeAggiornato();
    EXPECT_EQ(testata->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Cambiata da Bianchi"));
    EXPECT_TRUE(testata->Scheda()->TestoModifiche().isEmpty());
    EXPECT_EQ(Blocchi(), 0);
}

// The header's own save of a quote changed elsewhere since it was read is refused with a message, and nothing of
// it is written; after "Annulla" the page shows the stored quote and the change saves.
TEST_P(PiuPostazioni, LaTestataNonSovrascriveUnaModificaAltrui) {
    ASSERT_NE(Testata(1), nullptr);
    auto altra = NuovaPostazione(QStringLiteral("bianchi"));
    altra->gc.EseguiSql(altra->connessione, QStringLiteral("UPDATE QuotixTest SET Descrizione = 'Cambiata da Bianchi' "
                                                           "WHERE Anno = 2024 AND NumRif = 1"));
    const QString rifCli = Valore("SELECT RifCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString();
    pilota->Scrivi(QStringLiteral("txt_90"), QStringLiteral("Rif. Anna"));
    const int prima = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    const QStringList detti = pilota->Dialoghi().testi().mid(prima);
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("modificato da un altro utente"))) << detti.first().toStdString();
    EXPECT_EQ(Descrizione(), QStringLiteral("Cambiata da Bianchi"));
    EXPECT_EQ(Valore("SELECT RifCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(), rifCli);
    EXPECT_EQ(testata->txt(CampoTestata::RifCli)->text(), QStringLiteral("Rif. Anna")); // the typing is kept

    pilota->Dialoghi().Rispondi(Msg::Si); // the changes go
    pilota->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(testata->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Cambiata da Bianchi"));
    pilota->Scrivi(QStringLiteral("txt_90"), QStringLiteral("Rif. Anna"));
    pilota->Premi(QStringLiteral("Salva"));
    EXPECT_EQ(Valore("SELECT RifCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
              QStringLiteral("Rif. Anna"));
    EXPECT_EQ(Descrizione(), QStringLiteral("Cambiata da Bianchi"));
}

// A full disk at "Chiudi": one message, the window stays open with the edits in its working copy, the stored rows
// as they were and the quote still locked; once the cause is gone "Chiudi" stores them.
TEST_P(PiuPostazioni, UnaRiscritturaFallitaTieneFinestraEModifiche) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const QStringList memorizzate = Righe(QStringLiteral("QuotixDett"));
    Scrivi(Campo::Quantita, QStringLiteral("10"));
    Completa();
    Comando("Salva");
    IniettaGuasto(*dbProva, QStringLiteral("QuotixDett"), QStringLiteral("INSERT"));
    const int prima = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1);
    Comando("Chiudi");
    ASSERT_EQ(pilota->Dialoghi().testi().size(), prima + 1) << pilota->Dialoghi().testi().join('|').toStdString();
    // the message says what to do here: the edits are kept, "Chiudi" is pressed again once the cause is mended
    const QString detto = pilota->Dialoghi().testi().last();
    EXPECT_TRUE(detto.endsWith(QStringLiteral("\r\nLe modifiche sono conservate: correggere il problema (ad esempio "
                                              "lo spazio su disco) e premere di nuovo \"Chiudi\"")))
        << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("ripristino"))) << detto.toStdString();
    ASSERT_FALSE(righe.isNull());
    EXPECT_TRUE(righe->isVisible());
    EXPECT_EQ(testata->FinestraDettaglio(), righe.data());
    EXPECT_FALSE(testata->isEnabled());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), memorizzate);
    EXPECT_EQ(PrimaRiga("QuotixDettApp"), QStringLiteral("1:SCR-160:10"));
    EXPECT_EQ(Blocchi(), 1);
    Fotografie(*righe, QStringLiteral("frmPrvDett-riscrittura-fallita"));

    TogliGuasto(QStringLiteral("QuotixDett"), QStringLiteral("INSERT"));
    Comando("Chiudi");
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:10"));
    EXPECT_TRUE(Righe(QStringLiteral("QuotixDettApp")).isEmpty());
    PiedeAggiornato();
    EXPECT_EQ(Blocchi(), 0);
    EXPECT_TRUE(testata->isEnabled());
}

// "Chiudi" with nothing to write back, the lock row's deletion refused (a full disk): the window closes, and the same
// running program's next F10 offers the quote back in the words for a lock of its own, never as in use by its own
// user nor as left by a program no longer running; "Sblocca" opens the rows, and "Chiudi" then frees the quote.
TEST_P(PiuPostazioni, UnBloccoNonRilasciatoSiRiprendeAlF10Successivo) {
    ASSERT_NE(ApriConF10(1), nullptr);
    IniettaGuasto(*dbProva, QStringLiteral("LockGest"), QStringLiteral("DELETE"));
    Comando("Chiudi");
    ASSERT_TRUE(righe.isNull() || !righe->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Blocchi(), 1);
    TogliGuasto(QStringLiteral("LockGest"), QStringLiteral("DELETE"));

    const int prima = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1); // "&Sblocca"
    ASSERT_NE(RigheConF10(), nullptr) << pilota->Dialoghi().testi().mid(prima).join('|').toStdString();
    const QStringList detti = pilota->Dialoghi().testi().mid(prima);
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("è rimasto bloccato da questo programma")))
        << detti.first().toStdString();
    for (const char* vietato : {"in uso da", "Interrotti", "non è più in esecuzione"})
        EXPECT_FALSE(detti.first().contains(QString::fromUtf8(vietato))) << detti.first().toStdString();
    EXPECT_EQ(Valore("SELECT Utente FROM LockGest").toString(), QStringLiteral("anna"));
    Fotografie(*testata, QStringLiteral("frmPrvTest-blocco-proprio-ripreso"));
    Comando("Chiudi");
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(Blocchi(), 0);
}

// Closing the header window (its close box) while the rows window is open closes the rows as "Chiudi" does: the
// rows written back, the footer computed and stored, the lock released.
TEST_P(PiuPostazioni, ChiudereLaTestataConLeRigheAperteSalvaRigheEPiede) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Scrivi(Campo::Quantita, QStringLiteral("10"));
    Completa();
    Comando("Salva");
    testata->close();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:10"));
    PiedeAggiornato();
    EXPECT_EQ(Blocchi(), 0);
    EXPECT_EQ(fini, 1); // the program's last window closed: the program ends
    fini = 0;
}

// Workstation B (bianchi) has quote 1's rows open, a quantity changed to 99 in its working copy, and is killed.
// F10 on the header of A tells whose the lock was and takes B's rows back or drops them, as chosen; the rows
// window then opens under A's own lock. A live holder is refused as always.
TEST_P(PiuPostazioni, IlBloccoDiUnaPostazioneUccisaSiRecupera) {
    struct Caso {
        const char* nome;
        int risposta;      // 1 "&Riporta", 2 "&Scarta"
        bool sessione;     // PostgreSQL only: the holder's session ends, the program still runs
        const char* prima; // quote 1's first stored row afterwards
    };
    const Caso casi[] = {
        {"riporta", 1, false, "1:SCR-160:99"},
        {"scarta", 2, false, "1:SCR-160:6"},
        {"sessione", 2, true, "1:SCR-160:6"},
    };
    ASSERT_NE(Testata(1), nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.sessione && dbProva->motore() != Motore::PostgreSQL)
            continue;
        // each case starts from the demo's quantity
        dbProva->Esegui(
            QStringLiteral("UPDATE QuotixDett SET Qta = 6 WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1"));
        QProcess* b = AvviaPostazione(QStringLiteral("righe"));
        ASSERT_EQ(Blocchi(), 1);
        // while it runs, the quote is in use as always
        int detti = pilota->Dialoghi().testi().size();
        pilota->Dialoghi().Rispondi(1);
        pilota->Premi(QStringLiteral("Dettaglio"));
        ASSERT_EQ(pilota->Dialoghi().testi().size(), detti + 1);
        EXPECT_TRUE(pilota->Dialoghi().testi().last().contains(QStringLiteral("in uso da:\r\nbianchi")));
        EXPECT_EQ(testata->FinestraDettaglio(), nullptr);

        if (c.sessione) {
            // only this test's database: the other tests running beside it hold advisory locks of their own
            dbProva->Esegui(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_locks WHERE locktype = "
                                           "'advisory' AND pid <> pg_backend_pid() AND database = (SELECT oid FROM "
                                           "pg_database WHERE datname = current_database())"));
            AttendiFineSessioni();
        } else {
            Uccidi(b);
        }
        detti = pilota->Dialoghi().testi().size();
        pilota->Dialoghi().Rispondi(c.risposta);
        pilota->Premi(QStringLiteral("Dettaglio"));
        PilotaFinestra::Attendi();
        ASSERT_GT(pilota->Dialoghi().testi().size(), detti);
        const QString domanda = pilota->Dialoghi().testi().at(detti);
        EXPECT_TRUE(domanda.contains(QStringLiteral("bloccato da: bianchi"))) << domanda.toStdString();
        EXPECT_TRUE(domanda.contains(QStringLiteral("non è più in esecuzione"))) << domanda.toStdString();
        EXPECT_TRUE(domanda.contains(QStringLiteral("riportarle nel documento o scartarle"))) << domanda.toStdString();
        righe = qobject_cast<frmPrvDett*>(testata->FinestraDettaglio());
        ASSERT_FALSE(righe.isNull()) << pilota->Dialoghi().testi().join('|').toStdString();
        Scatta(righe);
        EXPECT_EQ(PrimaRiga("QuotixDett"), QString::fromLatin1(c.prima));
        EXPECT_EQ(PrimaRiga("QuotixDettApp"), QString::fromLatin1(c.prima));
        EXPECT_EQ(Valore("SELECT Utente FROM LockGest").toString(), QStringLiteral("anna"));
        EXPECT_EQ(Valore("SELECT COUNT(*) FROM LockGest").toInt(), 1);
        if (c.risposta == 1)
            Fotografie(*testata, QStringLiteral("frmPrvTest-blocco-recuperato"));
        Comando("Chiudi");
        EXPECT_EQ(Blocchi(), 0);
        EXPECT_TRUE(Righe(QStringLiteral("QuotixDettApp")).isEmpty());
        if (c.sessione)
            Uccidi(b);
        if (HasFailure())
            return;
    }
}

// On PostgreSQL a live workstation's lock is never offered for recovery: B takes the quote's advisory lock while a
// third session only looks, and A's F10 finds the quote in use. (While another session holds that advisory lock, B is
// refused the lock itself: see the holders' tests.)
TEST_P(PiuPostazioni, IlBloccoDiUnaPostazioneVivaNonSiOffreMai) {
    if (dbProva->motore() != Motore::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL: le sessioni";
    const auto [k1, k2] = shell::ChiaveAvviso(QStringLiteral("P"), 2024, 1);
    ASSERT_NE(Testata(1), nullptr);
    QProcess* b = AvviaPostazione(QStringLiteral("righe"));
    ASSERT_EQ(Blocchi(), 1);
    QSqlQuery terza(dbProva->db());
    ASSERT_TRUE(terza.exec(QStringLiteral("SELECT pg_try_advisory_lock(%1, %2)").arg(k1).arg(k2)) && terza.next());
    EXPECT_FALSE(terza.value(0).toBool());
    terza.finish();
    const int detti = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), detti + 1) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_TRUE(pilota->Dialoghi().testi().last().contains(QStringLiteral("in uso da:\r\nbianchi")))
        << pilota->Dialoghi().testi().last().toStdString();
    EXPECT_EQ(testata->FinestraDettaglio(), nullptr);
    EXPECT_EQ(Valore("SELECT Utente FROM LockGest").toString(), QStringLiteral("bianchi"));
    EXPECT_EQ(PrimaRiga("QuotixDettApp"), QStringLiteral("1:SCR-160:99"));
    Uccidi(b);
}

// "Annulla" at the question keeps the abandoned lock and its working rows as they are.
TEST_P(PiuPostazioni, AnnullaLasciaIlBloccoAbbandonatoComE) {
    ASSERT_NE(Testata(1), nullptr);
    Uccidi(AvviaPostazione(QStringLiteral("righe")));
    pilota->Dialoghi().Rispondi(3);
    pilota->Premi(QStringLiteral("Dettaglio"));
    EXPECT_EQ(testata->FinestraDettaglio(), nullptr);
    EXPECT_EQ(Valore("SELECT Utente FROM LockGest").toString(), QStringLiteral("bianchi"));
    EXPECT_EQ(PrimaRiga("QuotixDettApp"), QStringLiteral("1:SCR-160:99"));
    EXPECT_EQ(PrimaRiga("QuotixDett"), QStringLiteral("1:SCR-160:6"));
}

// A workstation killed in the middle of a duplication, the copied header and rows written but not committed:
// nothing of the copy stays, neither the header nor its rows, expenses or lock.
TEST_P(PiuPostazioni, UnaDuplicazioneInterrottaNonLasciaMezzeCopie) {
    Uccidi(AvviaPostazione(QStringLiteral("duplica")));
    for (const char* tabella : {"QuotixTest", "QuotixDett", "QuotixDettApp", "QuotixSpese", "QuotixLiv"})
        EXPECT_EQ(
            Valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Anno = 2024 AND NumRif = 7").arg(tabella)).toInt(), 0)
            << tabella;
    EXPECT_EQ(Blocchi(), 0);
    EXPECT_EQ(Valore("SELECT COUNT(*) FROM QuotixBlocchi").toInt(), 0);
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")).size(), 3);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiuPostazioni);

} // namespace
