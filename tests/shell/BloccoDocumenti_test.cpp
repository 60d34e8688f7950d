/*
 * Tests the lock on a document, which is one row of table LockGest found by type, year and number.
 * Richiesta holds the arguments of a BloccaDocumento call and receives its answers, while the
 * fixture supplies two workstations, Rossi and Bianchi, on one database and usa() switches between
 * them. The handle of a lock lives in the program-wide gsHandleLock when the alias is "Standard"
 * and in the caller's own alias string otherwise; SbloccaDocumento follows the same split, with a
 * null pointer or the address of that string. Through all the tests runs one rule: a row that
 * belongs to another user is neither changed nor removed.
 */
#include "BloccoDocumenti.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

#include "DialoghiScriptati.h"
#include "ProgrammaDiProva.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "Varianti.h"

namespace {

// The arguments of one BloccaDocumento call, with the values the quote windows pass.
struct Richiesta {
    QString stato = QStringLiteral("0");
    QString tipo = QStringLiteral("P");
    int anno = 2024;
    qint32 numReg = 1;
    bool blocca = true;
    bool messaggio = true;
    // "Standard" leaves the handle in gsHandleLock and this text unchanged. An empty string makes
    // the call write the new handle here, and the same string is needed later for the release.
    QString alias = QStringLiteral("Standard");
    QString descrizione = QStringLiteral("Il Preventivo");
    QString utente;
    QString gestione = QStringLiteral("P");
    // Starts with text so that a test can see a successful lock empty it.
    QString varie = QStringLiteral("resto di una chiamata precedente");
    bool soloControllo = false;
    int stessoUtente = 0;
    QString statoTrovato;

    // Passes the members themselves: after the call alias, utente, gestione, varie and
    // statoTrovato may hold answers, and a second esegui() on the same object starts from them.
    int esegui() {
        return shell::BloccaDocumento(stato, tipo, anno, numReg, blocca, messaggio, alias, descrizione, utente,
                                      gestione, varie, soloControllo, QString(), 0, 0, stessoUtente, statoTrovato);
    }
};

QString messaggioInUso(const QString& utente, qint32 numero = 1) {
    return "Il Preventivo (anno: 2024 - Num.: " + QString::number(numero) + ") è in uso da:\r\n" + utente +
           "\r\nImpossibile effettuare variazioni";
}

class BloccoDocumenti : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        rossi = NuovaPostazione("Rossi");
        bianchi = NuovaPostazione("Bianchi");
        usa(*rossi);
    }
    void TearDown() override {
        // A test that stops early may leave its hook installed, and that hook refers to local
        // variables of the test that no longer exist.
        shell::ImpostaPrimaDellInserimento({});
        ProvaProgramma::TearDown();
        rossi.reset();
        bianchi.reset();
    }

    // Makes the program run as that workstation.
    void usa(Postazione& p) { Usa(p); }

    // A lock row left by another program or an interrupted operation.
    void rigaEsistente(const QString& utente, const QString& gestione, qint32 numReg = 1,
                       const QString& stato = QStringLiteral("7")) {
        // Written with plain SQL, so the program holds no handle on the row. By default Stato "7"
        // and Varie "nota" differ from what Richiesta sends, which lets a test see that the
        // returned values come from the row.
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.prepare("INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato, Gestione, Varie) "
                              "VALUES ('P', 2024, ?, ?, ?, ?, 'nota')"));
        q.addBindValue(numReg);
        q.addBindValue(utente);
        q.addBindValue(stato);
        q.addBindValue(gestione);
        ASSERT_TRUE(q.exec());
    }

    // The users of the lock rows, in key order.
    QStringList utentiBloccati() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Utente FROM LockGest ORDER BY Tipo, Anno, NumReg"));
        QStringList utenti;
        while (q.next())
            utenti << q.value(0).toString();
        return utenti;
    }

    QSqlRecord riga(qint32 numReg = 1) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(
            q.exec("SELECT * FROM LockGest WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = " + QString::number(numReg)));
        EXPECT_TRUE(q.next());
        return q.record();
    }

    std::unique_ptr<Postazione> rossi;
    std::unique_ptr<Postazione> bianchi;
    DialoghiDiProva dialoghi;
};

TEST_P(BloccoDocumenti, LaPresaScriveLaRigaETieneIlRecordsetSuDiEssa) {
    Richiesta r;
    EXPECT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);

    const QSqlRecord rec = riga();
    EXPECT_EQ(rec.value("Utente").toString(), "Rossi");
    EXPECT_EQ(rec.value("Stato").toString(), "0");
    EXPECT_EQ(rec.value("Gestione").toString(), "P");
    EXPECT_EQ(rec.value("Varie").toString(), "");
    EXPECT_EQ(rec.value("PadreAnno").toInt(), 0);
    EXPECT_FALSE(rec.value("Ora").isNull());
    EXPECT_TRUE(r.utente.isEmpty());
    EXPECT_TRUE(r.varie.isEmpty());

    // With the alias "Standard" the handle is found here, and the recordset behind it stands on
    // the new row: reading Utente through it gives "Rossi".
    const QString handle = shell::globali().gsHandleLock;
    ASSERT_FALSE(handle.isEmpty());
    EXPECT_EQ(r.alias, "Standard");
    EXPECT_EQ(shell::RecordsetBlocchi().ValoreCampo(handle, "Utente", TipoValore::Testo).toString(), "Rossi");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(BloccoDocumenti, IlSecondoArrivatoTrovaLaRigaEVedeChiLaTiene) {
    Richiesta r;
    ASSERT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);

    usa(*bianchi);
    Richiesta altra;
    altra.alias.clear(); // the caller's own handle variable
    EXPECT_EQ(altra.esegui(), shell::EsitoBlocco::InUso);
    EXPECT_EQ(dialoghi->testi(), QStringList{messaggioInUso("Rossi")});
    EXPECT_EQ(altra.utente, "Rossi");
    EXPECT_EQ(altra.gestione, "P");
    EXPECT_EQ(altra.statoTrovato, "0");
    EXPECT_FALSE(altra.alias.isEmpty());
    EXPECT_EQ(utentiBloccati(), QStringList{"Rossi"});
}

// Both workstations find no row; the one whose INSERT comes second is refused by the primary key.
TEST_P(BloccoDocumenti, DuePostazioniNelloStessoMomentoUnaSolaVince) {
    Richiesta diBianchi;
    diBianchi.alias.clear();
    // Differs from the expected outcome, so a hook that never ran is noticed.
    int esitoBianchi = -99;
    // The hook runs after Rossi's lookup has found no row and before Rossi's INSERT. It removes
    // itself first, or Bianchi's own call would enter it again; then Bianchi takes the lock
    // completely, and Rossi becomes the current workstation again before his INSERT goes on.
    shell::ImpostaPrimaDellInserimento([&] {
        shell::ImpostaPrimaDellInserimento({});
        usa(*bianchi);
        esitoBianchi = diBianchi.esegui();
        usa(*rossi);
    });

    Richiesta diRossi;
    EXPECT_EQ(diRossi.esegui(), shell::EsitoBlocco::RifiutatoDb);
    EXPECT_EQ(esitoBianchi, shell::EsitoBlocco::Ottenuto);
    EXPECT_EQ(utentiBloccati(), QStringList{"Bianchi"});
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati().first().tipo, "MsgBox");
    EXPECT_EQ(dialoghi->mostrati().first().testo, "Il Preventivo è in uso\r\nImpossibile effettuare variazioni");
    EXPECT_TRUE(dialoghi->mostrati().first().stile & Msg::Critico);

    // The refused attempt owns nothing: releasing it leaves the winner's row.
    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(utentiBloccati(), QStringList{"Bianchi"});
}

TEST_P(BloccoDocumenti, SenzaFlagMessaggioIRifiutiNonMostranoNulla) {
    rigaEsistente("Bianchi", "P");
    Richiesta r;
    r.messaggio = false;
    EXPECT_EQ(r.esegui(), shell::EsitoBlocco::InUso);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Whatever interrupted operation the row's Gestione letter names, the message names no unlock tool: this program has
// none, and offers a lock it left back when the document is opened again.
TEST_P(BloccoDocumenti, IlMessaggioNonNominaStrumentiDiSblocco) {
    qint32 numero = 0;
    for (const char* lettera : {"M", "D", "F", "O", "A", "P", "E", "0", "1", "C", "Z", ""}) {
        SCOPED_TRACE(lettera);
        // Each letter gets its own document number, since the rows of earlier rounds stay in the
        // table and the key allows one row for each document.
        ++numero;
        rigaEsistente("Bianchi", lettera, numero);
        dialoghi->Azzera();
        Richiesta r;
        r.numReg = numero;
        EXPECT_EQ(r.esegui(), shell::EsitoBlocco::InUso);
        EXPECT_EQ(dialoghi->testi(), QStringList{messaggioInUso("Bianchi", numero)});
        EXPECT_EQ(r.gestione, lettera);
        EXPECT_EQ(r.statoTrovato, "7");
        EXPECT_EQ(r.varie, "nota");
    }
}

TEST_P(BloccoDocumenti, IlSoloControlloNonAggiungeENonMostra) {
    Richiesta libero;
    libero.soloControllo = true;
    libero.blocca = false; // the check always looks the row up
    EXPECT_EQ(libero.esegui(), shell::EsitoBlocco::Libero);
    EXPECT_TRUE(utentiBloccati().isEmpty());
    EXPECT_TRUE(shell::RecordsetBlocchi().RecordsetVuoto(shell::globali().gsHandleLock));

    for (const char* titolare : {"Bianchi", "rossi"}) {
        SCOPED_TRACE(titolare);
        // Closes the handle left by the previous check before the rows beneath it are replaced.
        shell::SbloccaDocumento(nullptr, true);
        dbProva->Esegui("DELETE FROM LockGest");
        rigaEsistente(titolare, "P");
        Richiesta r;
        r.soloControllo = true;
        r.stessoUtente = 1;
        // In a check-only call this outcome means that a row was found, not that a lock was taken;
        // utente tells whose it is. It is the same for another user and for the own user, even
        // with stessoUtente at 1.
        EXPECT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);
        EXPECT_EQ(r.utente, titolare);
        EXPECT_TRUE(dialoghi->mostrati().isEmpty());
        EXPECT_EQ(utentiBloccati(), QStringList{titolare});
    }
}

TEST_P(BloccoDocumenti, LaRigaDelloStessoUtenteValeSoloConIlFlagPositivo) {
    // Written in capitals while the workstation is "Rossi": the user is compared without regard to
    // case. Only the flags 1 and 2 then give StessoUtente, without a message; 0 and -1 refuse as
    // for a stranger.
    rigaEsistente("ROSSI", "P");
    const struct {
        int flag;
        int esito;
        bool messaggio;
    } casi[] = {{0, shell::EsitoBlocco::InUso, true},
                {-1, shell::EsitoBlocco::InUso, true},
                {1, shell::EsitoBlocco::StessoUtente, false},
                {2, shell::EsitoBlocco::StessoUtente, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.flag);
        dialoghi->Azzera();
        Richiesta r;
        r.stessoUtente = c.flag;
        EXPECT_EQ(r.esegui(), c.esito);
        EXPECT_EQ(dialoghi->testi(), c.messaggio ? QStringList{messaggioInUso("ROSSI")} : QStringList{});
    }
    EXPECT_EQ(utentiBloccati(), QStringList{"ROSSI"});
}

TEST_P(BloccoDocumenti, LAliasStandardInOgniMaiuscolaUsaLaManigliaDelModulo) {
    Richiesta r;
    r.alias = "standard";
    ASSERT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);
    EXPECT_EQ(r.alias, "standard");
    EXPECT_FALSE(shell::globali().gsHandleLock.isEmpty());

    shell::SbloccaDocumento(nullptr, true);
    Richiesta propria;
    propria.alias.clear();
    ASSERT_EQ(propria.esegui(), shell::EsitoBlocco::Ottenuto);
    EXPECT_FALSE(propria.alias.isEmpty());
    EXPECT_TRUE(shell::globali().gsHandleLock.isEmpty());
    // A handle of the caller's own is released through its address, so that the call can empty the
    // string as well as delete the row.
    shell::SbloccaDocumento(&propria.alias, true);
    EXPECT_TRUE(propria.alias.isEmpty());
    EXPECT_TRUE(utentiBloccati().isEmpty());
}

TEST_P(BloccoDocumenti, LAggiornamentoRiscriveLoStatoDellaRigaTenuta) {
    Richiesta r;
    ASSERT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);
    Richiesta stato;
    // Turns the call into a rewrite of Stato on the row already held. Type, year and number are
    // emptied below to show that the row is found through the handle and not through them.
    stato.blocca = false;
    stato.stato = "7";
    stato.tipo.clear();
    stato.anno = 0;
    stato.numReg = 0;
    EXPECT_EQ(stato.esegui(), shell::EsitoBlocco::Ottenuto);
    EXPECT_EQ(riga().value("Stato").toString(), "7");
}

// The row under the handle was taken over by another workstation (removed as abandoned, then locked again): the state
// rewrite leaves that row as it is, answers "in use" and says who holds the document now; the lock is lost, and
// every later rewrite refuses without touching the row.
TEST_P(BloccoDocumenti, LAggiornamentoNonToccaUnaRigaCheNonESua) {
    Richiesta r;
    ASSERT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);
    dbProva->Esegui("DELETE FROM LockGest");
    rigaEsistente("Bianchi", "P", 1, "0");
    Richiesta stato;
    stato.blocca = false;
    stato.stato = "B";
    EXPECT_EQ(stato.esegui(), shell::EsitoBlocco::InUso);
    EXPECT_EQ(riga().value("Utente").toString(), "Bianchi");
    EXPECT_EQ(riga().value("Stato").toString(), "0");
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().contains("ora è in uso da:\r\nBianchi"))
        << dialoghi->testi().first().toStdString();
    EXPECT_TRUE(shell::BloccoPerso());
    EXPECT_EQ(stato.esegui(), shell::EsitoBlocco::InUso);
    EXPECT_EQ(riga().value("Stato").toString(), "0");
}

TEST_P(BloccoDocumenti, GliErroriDelDatabaseRispondonoTreConIlMessaggioDErrore) {
    Richiesta senzaBlocco; // update with no lock held: the handle is unknown
    senzaBlocco.blocca = false;
    EXPECT_EQ(senzaBlocco.esegui(), shell::EsitoBlocco::Errore);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati().first().testo.startsWith("Errore("));

    dialoghi->Azzera();
    // Now the lookup itself fails. The outcome is Errore with or without the message flag; the
    // flag only decides whether the box is shown.
    dbProva->Esegui("DROP TABLE LockGest");
    Richiesta r;
    EXPECT_EQ(r.esegui(), shell::EsitoBlocco::Errore);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati().first().tipo, "MsgBox");
    EXPECT_TRUE(dialoghi->mostrati().first().testo.startsWith("Errore(3000): "));

    dialoghi->Azzera();
    r.messaggio = false;
    EXPECT_EQ(r.esegui(), shell::EsitoBlocco::Errore);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(BloccoDocumenti, LoSbloccoCancellaLaRigaPresaEChiudeLaManiglia) {
    Richiesta r;
    ASSERT_EQ(r.esegui(), shell::EsitoBlocco::Ottenuto);
    // With false the row is deleted but the handle stays open; the call with true further down
    // also closes it and empties gsHandleLock.
    shell::SbloccaDocumento(nullptr, false);
    EXPECT_TRUE(utentiBloccati().isEmpty());
    EXPECT_FALSE(shell::globali().gsHandleLock.isEmpty());

    shell::SbloccaDocumento(nullptr, true);
    EXPECT_TRUE(shell::globali().gsHandleLock.isEmpty());
    // Nothing held: nothing happens, and a second release is as quiet.
    shell::SbloccaDocumento(nullptr, true);
    QString vuoto;
    shell::SbloccaDocumento(&vuoto, true);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(BloccoDocumenti, LoSbloccoNonTogliMaiLaRigaDiUnAltro) {
    // Both calls of this test find Bianchi's row and neither takes it. The release must go by what
    // was taken, not by the row the lookup found.
    rigaEsistente("Bianchi", "P");
    Richiesta rifiutata;
    ASSERT_EQ(rifiutata.esegui(), shell::EsitoBlocco::InUso);
    shell::SbloccaDocumento(nullptr, false);
    EXPECT_EQ(utentiBloccati(), QStringList{"Bianchi"});

    Richiesta controllo;
    controllo.soloControllo = true;
    ASSERT_EQ(controllo.esegui(), shell::EsitoBlocco::Ottenuto);
    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(utentiBloccati(), QStringList{"Bianchi"});
}

// Our row was removed by the unlock utility and another workstation took the document meanwhile.
TEST_P(BloccoDocumenti, LoSbloccoNonTogliLaRigaCheHaPresoIlPostoDellaNostra) {
    Richiesta nostra;
    ASSERT_EQ(nostra.esegui(), shell::EsitoBlocco::Ottenuto);
    dbProva->Esegui("DELETE FROM LockGest");
    // The new row has the same type, year and number as the one taken before, so the key alone
    // cannot tell them apart; here the user differs.
    rigaEsistente("Bianchi", "P");

    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(utentiBloccati(), QStringList{"Bianchi"});
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(BloccoDocumenti);

} // namespace
