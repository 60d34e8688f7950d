/*
 * Checks the two halves of a document print: launching it, which queues a job row in DocDaElab and
 * hands values to the menu, and waiting for the launched program to report itself started.
 * Scripted menu answers and dialog replies take the place of the menu and the user, and both
 * fixtures install their menu in the shared globals before any call. The halves are tied by
 * gsKeyPrgPrim: the launch writes it and the wait polls the program it names. Launch tests also
 * need a database, while wait tests run without one.
 */
#include "StampaDocumenti.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

#include "DialoghiScriptati.h"
#include "ProgrammaDiProva.h"
#include "Globali.h"
#include "MenuClientDiProva.h"

namespace {

// The menu test double with answers that change from call to call: the running check and "Partito".
class MenuConSequenze : public MenuClientDiProva {
public:
    std::deque<QVariant> inEsecuzione; // answers to the running check, then false
    std::deque<QVariant> partito;      // answers to "Partito", then the last one again

    // The base call is kept for its record, which the tests read through chiamateDi, and its own
    // answer is dropped. With {true, "-1"} queued, three calls answer true, "-1" and false.
    QVariant ValoreMenu(const QString& nome, int tipo) override {
        MenuClientDiProva::ValoreMenu(nome, tipo);
        if (inEsecuzione.empty())
            return false;
        QVariant v = inEsecuzione.front();
        inEsecuzione.pop_front();
        return v;
    }
    // Neither the command nor the recipient is looked at, so any command sent takes the next
    // answer.
    QVariant InviaComandoMenu(const QString& comando, const QString& destinatario,
                              const QVariant& parametro = QVariant()) override {
        MenuClientDiProva::InviaComandoMenu(comando, destinatario, parametro);
        if (partito.empty())
            return QVariant();
        QVariant v = partito.front();
        // The last answer stays queued: {1, 1, 3} gives 1, 1, 3, 3 and so on, and {1} keeps a wait
        // going until its limit.
        if (partito.size() > 1)
            partito.pop_front();
        return v;
    }
    int sondaggi() const { return int(chiamateDi("InviaComandoMenu").size()); }
};

// These texts are compared whole, line break included. The first two differ only in the ending,
// which tells a refusal from a request to close the program and continue.
const QString kInEsecuzioneRifiuto = "Programma di stampa già in esecuzione\r\nChiuderlo e poi rilanciare la stampa";
const QString kInEsecuzioneAttesa = "Programma di stampa già in esecuzione\r\nChiuderlo e poi premere continua";
const QString kDomandaLavori = "(DocDaElab) Risultano delle stampe non ancora concluse. Confermi la cancellazione "
                               "di queste stampe?";

// ---- launch -------------------------------------------------------------------------------------------------

class LancioStampa : public ProvaProgramma {
protected:
    // A skip or fatal failure in the base SetUp only returns from that function, hence the check
    // before going on. Both keys are emptied so that finding them filled later proves that the
    // launch wrote them.
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        menu.nomeUtente = "Rossi";
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        g.gsKeyPrgPrim.clear();
        g.gsKeyPrgSec.clear();
    }

    // The quote print as the header window asks for it.
    int lancia(bool attendi = false, int anno = 2024, qint32 numero = 7) {
        // The two lists pair up by position: PrnDocProgramma receives "Quotix27 A" and
        // PrnDocTipoStampa receives 1.
        return shell::LanciaStampaDoc("PrnDoc", "SPre", "Quotix", "27 A", {"PrnDocProgramma", "PrnDocTipoStampa"},
                                      {QString("Quotix27 A"), 1}, true, anno, numero, "SPre", attendi);
    }
    // Seeds a job that the launch counts as not concluded; DataOraEvas is left unset. ASSERT needs
    // a void function and leaves only this helper, so the calling test goes on after a failure
    // here.
    void lavoro(const QString& utente, const QString& programma, int anno, qint32 numero) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(
            q.prepare("INSERT INTO DocDaElab (Utente, Programma, Anno, NumReg, Comando) VALUES (?, ?, ?, ?, 'S')"));
        for (const QVariant& v : {QVariant(utente), QVariant(programma), QVariant(anno), QVariant(numero)})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec());
    }
    // Every job row as "user|program|year|number", in insertion order.
    QStringList lavori() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Utente, Programma, Anno, NumReg FROM DocDaElab ORDER BY Id"));
        QStringList righe;
        while (q.next())
            righe << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString()}
                         .join('|');
        return righe;
    }
    // The hand-over counts as done at ChiudiInvioValori, the call that closes the sending; values
    // written without it would not count.
    bool valoriConsegnati() const { return !menu.chiamateDi("ChiudiInvioValori").isEmpty(); }

    MenuConSequenze menu;
    DialoghiDiProva dialoghi;
};

// The plain path: one check, no dialog, one row with its DataOraEvas filled in, then the values in
// list order and a single closing call.
TEST_P(LancioStampa, SenzaLavoriApertiAccodaEConsegnaIValori) {
    EXPECT_EQ(lancia(), 0);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    EXPECT_EQ(lavori(), QStringList{"Rossi|Quotix27 A|2024|7"});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT Comando, DataOraEvas FROM DocDaElab") && q.next());
    EXPECT_EQ(q.value(0).toString(), "S");
    EXPECT_FALSE(q.value(1).isNull());

    const auto controllo = menu.chiamateDi("ValoreMenu");
    ASSERT_EQ(controllo.size(), 1);
    // The key joins the primary and secondary program names with a tilde: PrnDoc and SPre give
    // "PrnDoc~SPre".
    EXPECT_EQ(controllo.first().argomenti, (QVariantList{"menuprginesec|PrnDoc~SPre", 12}));
    const auto valori = menu.chiamateDi("ScriviValoreCondiviso");
    ASSERT_EQ(valori.size(), 2);
    EXPECT_EQ(valori[0].argomenti, (QVariantList{"PrnDocProgramma", 12, -1, QString("Quotix27 A")}));
    EXPECT_EQ(valori[1].argomenti, (QVariantList{"PrnDocTipoStampa", 12, -1, 1}));
    const auto invio = menu.chiamateDi("ChiudiInvioValori");
    ASSERT_EQ(invio.size(), 1);
    EXPECT_EQ(invio.first().argomenti, (QVariantList{"Tutti", "SelezioneDaFile"}));
    EXPECT_EQ(shell::globali().gsKeyPrgPrim, "PrnDoc");
    EXPECT_EQ(shell::globali().gsKeyPrgSec, "SPre");
}

// A refusal leaves the queue and the shared values alone, yet the two program keys are already set
// by then.
TEST_P(LancioStampa, ProgrammaGiaInEsecuzioneSenzaAttesaRifiutaSenzaToccareNulla) {
    menu.inEsecuzione = {true};
    EXPECT_EQ(lancia(false), -1);
    EXPECT_EQ(dialoghi->testi(), QStringList{kInEsecuzioneRifiuto});
    EXPECT_TRUE(lavori().isEmpty());
    EXPECT_TRUE(menu.chiamateDi("ScriviValoreCondiviso").isEmpty());
    EXPECT_FALSE(valoriConsegnati());
    EXPECT_EQ(shell::globali().gsKeyPrgPrim, "PrnDoc");
    EXPECT_EQ(shell::globali().gsKeyPrgSec, "SPre");
}

TEST_P(LancioStampa, ConAttesaRichiedeLaChiusuraFinoAQuandoIlProgrammaNonGiraPiu) {
    // The string "-1" must count as running just like true. Two positive checks bring two
    // messages, each answered 1, and the third check finds the queue empty, gets false and lets
    // the launch through.
    menu.inEsecuzione = {true, QString("-1")};
    dialoghi->Rispondi(1);
    dialoghi->Rispondi(1);
    EXPECT_EQ(lancia(true), 0);
    EXPECT_EQ(dialoghi->testi(), (QStringList{kInEsecuzioneAttesa, kInEsecuzioneAttesa}));
    EXPECT_EQ(menu.chiamateDi("ValoreMenu").size(), 3);
    EXPECT_EQ(lavori().size(), 1);
    EXPECT_TRUE(valoriConsegnati());
}

// A message that could not be shown answers 0: the check must not spin without the user.
TEST_P(LancioStampa, ConAttesaUnMessaggioNonMostratoFermaIlLancio) {
    // Three answers keep the script finite: a launch that ignored the reply would show three
    // messages and fail the comparison instead of looping forever.
    menu.inEsecuzione = {true, true, true};
    EXPECT_EQ(lancia(true), -1); // the script has no answer: the dialog answers 0
    EXPECT_EQ(dialoghi->testi(), QStringList{kInEsecuzioneAttesa});
    EXPECT_TRUE(lavori().isEmpty());
    EXPECT_FALSE(valoriConsegnati());
}

TEST_P(LancioStampa, ILavoriApertiSiCancellanoSoloConIlSi) {
    // Each of these rows differs from the launch in one respect, the user, the program or the
    // year, so none may be deleted.
    const QStringList altri = {"Bianchi|Quotix27 A|2024|1", "Rossi|Altro|2024|2", "Rossi|Quotix27 A|2023|3"};
    const struct {
        int risposta;
        int esito;
    } casi[] = {{2, -1}, {0, -1}, {1, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta);
        dbProva->Esegui("DELETE FROM DocDaElab");
        lavoro("Rossi", "Quotix27 A", 2024, 4);
        for (const QString& a : altri) {
            const QStringList p = a.split('|');
            lavoro(p[0], p[1], p[2].toInt(), p[3].toInt());
        }
        // The user name is matched without regard to case, and the job number plays no part:
        // answer 1 removes jobs 4 and 5 although the launch is for 7. That leaves the three others
        // plus the new row, while a refusal keeps all five.
        lavoro("rossi", "Quotix27 A", 2024, 5);
        // Calls and dialogs of the previous case would otherwise be counted again in this one.
        menu.AzzeraChiamate();
        dialoghi->Azzera();
        dialoghi->Rispondi(c.risposta);

        EXPECT_EQ(lancia(), c.esito);
        EXPECT_EQ(dialoghi->testi(), QStringList{kDomandaLavori});
        if (c.esito == 0) {
            EXPECT_EQ(lavori(), altri + QStringList{"Rossi|Quotix27 A|2024|7"});
            EXPECT_TRUE(valoriConsegnati());
        } else {
            EXPECT_EQ(lavori().size(), 5);
            EXPECT_FALSE(valoriConsegnati());
        }
    }
}

TEST_P(LancioStampa, UnErroreDelDatabaseRispondeMenoUnoConIlMessaggio) {
    // Without the table the launch's own SQL fails. Only the start of the message is compared,
    // leaving the error's wording open.
    dbProva->Esegui("DROP TABLE DocDaElab");
    EXPECT_EQ(lancia(), -1);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().startsWith("(Lancio Stampa Doc) Errore n°3000 :"));
    EXPECT_FALSE(valoriConsegnati());
}

// TEST_P bodies run only for an instantiated suite, so the name here must follow the fixture's.
QUOTIX_SU_ENTRAMBI_I_MOTORI(LancioStampa);

// ---- wait ---------------------------------------------------------------------------------------------------

class AttesaStampa : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        g.gsKeyPrgPrim = "PrnDoc"; // as the launch left it
    }
    // The menu is a member and dies with the fixture, so the global pointer must not outlive it.
    // The ini path is cleared because it points into a temporary folder.
    void TearDown() override {
        shell::globali().ggMenuClient = nullptr;
        shell::globali().gsIniTerminale.clear();
        shell::globali().gsIniComune.clear();
    }

    MenuConSequenze menu;
    DialoghiDiProva dialoghi;
};

TEST_F(AttesaStampa, UnLancioFallitoDalMenuRispondeMenoUnoSenzaAttendere) {
    // An error text in this shared value ends the wait before the first poll, hence zero polls
    // below.
    menu.valoriCondivisi.insert("RisUltPrgLanc", "Errore 53");
    EXPECT_EQ(shell::AttendiStampaDoc(200), -1);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Non è stato possibile lanciare in esecuzione il programma di stampa"});
    EXPECT_EQ(menu.sondaggi(), 0);
}

TEST_F(AttesaStampa, PartitoSondaIlProgrammaLanciato) {
    // 1 means keep waiting and 3 means started, so the wait ends at the third poll. The polled
    // name comes from gsKeyPrgPrim.
    menu.partito = {1, 1, 3};
    EXPECT_EQ(shell::AttendiStampaDoc(5000), 0);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    const auto sonde = menu.chiamateDi("InviaComandoMenu");
    ASSERT_EQ(sonde.size(), 3);
    for (const auto& s : sonde)
        EXPECT_EQ(s.argomenti, (QVariantList{"Partito", "Tutti", "PrnDoc"}));
}

TEST_F(AttesaStampa, UnFallimentoRiportatoRispondeSubitoMenoUno) {
    // 2 ends the wait at the first poll, long before the limit.
    menu.partito = {2};
    EXPECT_EQ(shell::AttendiStampaDoc(5000), -1);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Il programma di stampa non è partito correttamente"});
    EXPECT_EQ(menu.sondaggi(), 1);
}

// The limit running out is a failure, and the windows stay alive while the menu is polled.
TEST_F(AttesaStampa, IlTempoScadutoEUnFallimentoEGliEventiContinuano) {
    menu.partito = {1};
    bool eventoServito = false;
    // This timer can fire only if the wait itself processes events, since nothing else here runs
    // an event loop.
    QTimer::singleShot(20, [&] { eventoServito = true; });
    EXPECT_EQ(shell::AttendiStampaDoc(350), -1);
    EXPECT_TRUE(eventoServito);
    EXPECT_GT(menu.sondaggi(), 1);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Il programma di stampa è in debug o ha dei problemi a partire"});
}

TEST_F(AttesaStampa, UnErroreDelMenuRispondeMenoUnoEDiceIlPasso) {
    menu.menuAssente = true;
    EXPECT_EQ(shell::AttendiStampaDoc(200), -1);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().startsWith("(PostLancioStampaDoc) Errore n°429 :"));
    // The step named is the check of the launch result, which comes before polling.
    EXPECT_TRUE(dialoghi->testi().first().endsWith(" in: controllo se il lancio è avvenuto correttamente"));
}

TEST_F(AttesaStampa, IlLimiteVieneDallIniConUnMinimoDiUnSecondo) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString ini = cartella.filePath("brenvo.ini");
    shell::globali().gsIniTerminale = ini;
    const struct {
        const char* valore; // nullptr: key missing
        // A missing key gives 10, a comma works as decimal separator ("2,5" is 2.5), and anything
        // below one second is raised to 1. Text that is no number also ends at 1, not at the
        // default.
        double secondi;
    } casi[] = {{nullptr, 10}, {"30", 30}, {"2,5", 2.5}, {"0", 1}, {"-4", 1}, {"0,5", 1}, {"dieci", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore ? c.valore : "(assente)");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Base]\r\n");
        if (c.valore)
            f.write(QByteArray("TempoMaxCarStampa=") + c.valore + "\r\n");
        // Closing flushes the buffered text, so the limit is read from the complete file.
        f.close();
        EXPECT_DOUBLE_EQ(shell::LimiteAttesaStampa(), c.secondi);
    }
}

} // namespace
