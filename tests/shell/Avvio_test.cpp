// The whole start-up on the demo company, its error regions and the closing that follows, the zoom factors and
// the splitting of switch "P".
#include "Avvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "AiutiDecodifiche.h"
#include "AreaLavoro.h"
#include "Chiusura.h"
#include "ContestoSuite.h"
#include "DittaDemoDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FinestreDiProva.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "MenuClientFile.h"
#include "ParametriDitta.h"
#include "PercorsiSistema.h"
#include "RegistroFinestre.h"
#include "Schema.h"
#include "Schermo.h"
#include "StatoProgramma.h"
#include "UtilGenerali.h"
#include "frmConn.h"

namespace {

// ASSERT_TRUE leaves only this function, so a failed open marks the test as failed while the
// caller goes on. Truncate drops earlier content, and the QFile destructor closes the file, so the
// whole text is on disk before the caller hands the path to the program.
void Scrivi(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo.toUtf8());
}

// Returned by reference, so that the hook can increment it and the Ambiente constructor can set it
// back to 0. The static outlives each test in the process; without that reset the counts of
// several start-ups would add up.
int& letture() {
    static int n = 0;
    return n;
}

// A menu whose launch parameters cannot be read: the link is there, but the program was not launched by it.
class MenuSenzaLancio : public MenuClientDiProva {
public:
    // Connecting still works as in the base class, so start-up passes the link and stops where it
    // reads the launch parameters. MenuSparito throws the same error number from another call and
    // gets another message: the region is chosen by where the error arises, not by its number
    // alone.
    ParametriLancioMenu ParametriLancio() const override {
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, QStringLiteral("Parametri non disponibili"));
    }
};

// The program-wide objects of one start-up, and what remains of them after the closing sequence.
class Ambiente {
public:
    // Puts test doubles where start-up looks for its collaborators, so it must run before
    // AvvioProgramma. The menu is kept by reference and captured through this: it must outlive the
    // object, and the object must not move. The values below lead to a successful start once
    // NomeDBCorv names a database; this constructor leaves that parameter to the fixture or the
    // test.
    explicit Ambiente(MenuClientDiProva& menu) : m_menu(menu) {
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(m_cartella.isValid());
        PercorsiSistema::ImpostaCartellaSistema(m_cartella.filePath(QStringLiteral("etc")));
        // 1600 x 1200 is twice 800 x 600 in both directions, which gives the factor 2 expected
        // later in gdRisVidMsgCom.
        shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1600, 1200)));
        // The program receives a pointer to a menu owned by the test, so it must not delete it.
        shell::ImpostaFabbricaMenuClient([this] { return &m_menu; });
        // Stands in for the real end of the application: the closing can run to its last step and
        // the test process goes on. AttendiFine and the destructor both read this flag.
        shell::ImpostaFineApplicazione([this] { finito = true; });
        // The key is the name given after /F on the command line. A name with no factory, such as
        // frmAltro in a later test, ends in the message about a form that does not exist.
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmprvtest"), [] {
            return new prova::Finestra(QStringLiteral("frmPrvTest"), QStringLiteral("Preventivi"));
        });
        // The reset at the end forgets the hook with the rest of the program's state.
        shell::AggiungiDopoParametriDitta([] { ++letture(); });
        // Clears what earlier tests counted. The test of the whole start-up then expects exactly
        // 1, that is, one run of the hook for one start.
        letture() = 0;
        ini = m_cartella.filePath(QStringLiteral("brenvo.ini"));
        // The checks find these values again: BeepCome arrives unchanged as "800;100", the
        // lower-case "s" of LisSpostaCurs becomes true, and Generale=0 leaves the zoom to the
        // screen's factor. There is no line for gbLisClickNoSel, which stays false.
        Scrivi(ini, QStringLiteral("[Parametri Generali]\nNumIni=0\nOrdIniDBase=\nBeepCome=800;100\n"
                                   "[Config]\nLisSpostaCurs=s\n[Risoluzione Video]\nGenerale=0\n"));
        // The program learns the place of its INI from the menu, not from the command line. The
        // error case "ini" overwrites this field with a path that does not exist.
        m_menu.fileIniProgramma = ini;
        m_menu.dataLavoro = QDate(2024, 3, 15);
        // Used in two ways: the /H part gives gsFileHelp the value "aiuto/indice.html", and the
        // whole string reaches the first window unchanged as osParam.
        m_menu.parametriLancio.osParam = QStringLiteral("/H aiuto/indice.html /F frmprvtest");
        m_menu.parametriLancio.osChiLancia = QStringLiteral("PRG1");
        m_menu.parametriLancio.osKeySecLancia = QStringLiteral("SEC1");
        m_menu.parametriLancio.osParamLancia = QStringLiteral("PAR1");
        // Menu parameters are text whatever type the program needs: "3" ends as the number 3 in
        // giNumDecQta. VersMenu decides the form of the "AddSeg" command, and Mag.KeyRicDDT must
        // hold a number, since an empty text there stops the start with error 13.
        for (const auto& [nome, valore] :
             std::initializer_list<std::pair<const char*, const char*>>{{"DescCorv", "Ditta di prova"},
                                                                        {"Mag.NumDecQta", "3"},
                                                                        {"Mag.KeyRicDDT", "1"},
                                                                        {"Mag.GesArtFor", "S"},
                                                                        {"Mag.GesTaglie", "N"},
                                                                        {"Login", "mario"},
                                                                        {"VersMenu", "1.07"},
                                                                        {"Versione", "2.5"},
                                                                        {"DataVersione", "01/02/2024"}})
            m_menu.ImpostaParametro(QLatin1String(nome), QLatin1String(valore));
        // Personal parameters are filed by group: "Tutti" holds the first two, while "Preventivi"
        // holds the description that ends in gsDescPersTest1.
        m_menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("DataMinima"), QStringLiteral("01/01/2000"));
        m_menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("ArrUnitIntermedio"), QStringLiteral("s"));
        m_menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DescPersTest1"),
                                   QStringLiteral("Cantiere"));
        // The two answers are chained. "Quotix:1" comes back first and is sent on as the second
        // value of "AddSeg"; with a 1.07 menu the answer "SEG27" then replaces it in
        // gsRispostaMenu.
        m_menu.RispondiComando(QStringLiteral("PrepProcCorr"), QStringLiteral("Quotix:1"));
        m_menu.RispondiComando(QStringLiteral("AddSeg"), QStringLiteral("SEG27"));
        // The value of /P is one argument with blanks inside: "Quotix chiave due" gives the name
        // "Quotix" and the rest "chiave due". A test that needs another command line calls
        // ImpostaRigaComando again before AvvioProgramma, and the later call counts.
        shell::ImpostaRigaComando({QStringLiteral("/M"), QStringLiteral("menu"), QStringLiteral("/P"),
                                   QStringLiteral("Quotix chiave due"), QStringLiteral("/F"),
                                   QStringLiteral("frmprvtest")});
    }

    // After a successful start the program is still running, so its objects and windows are
    // released here. When the closing has run to its end, finito is true and that part is skipped.
    // What follows is done in both cases, so that the next test starts from a clean state.
    ~Ambiente() {
        if (!finito) {
            shell::RilasciaOggetti();
            for (QWidget* f : shell::finestre().Finestre())
                delete f;
        }
        shell::frmConn::Scarica();
        AzzeraStatoProgramma();
        // The menu link's maker, the screen and the system folder are kept outside the program's state.
        shell::ImpostaFabbricaMenuClient(nullptr);
        // Without this the next test would still measure its zoom against this test's fake screen.
        shell::ImpostaSchermo(nullptr);
        PercorsiSistema::ImpostaCartellaSistema(QString());
    }

    // Lets the closing timer run until the application would end (a guard, not a timing).
    bool AttendiFine() {
        // The closing ends through a timer, and timers fire only while events are processed, so a
        // plain wait would never see finito change. Each pass handles events for at most 50 ms;
        // after 10000 ms the loop gives up and returns false, so a closing that never ends fails
        // the test and does not hang it.
        QElapsedTimer t;
        t.start();
        while (!finito && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return finito;
    }

    // Gives null when the form is not loaded, which is what the failure tests look for, and also
    // when the loaded window is of another class. The pointer is only borrowed: the window is
    // deleted by the closing or by the destructor above.
    prova::Finestra* Testata() const {
        const int i = shell::finestre().IndiceForm(QStringLiteral("frmprvtest"));
        return i < 0 ? nullptr : dynamic_cast<prova::Finestra*>(shell::finestre().Finestra(i));
    }

    QString ini;
    // True only after the end-of-application callback has run. The destructor relies on it to know
    // whether the program's objects still have to be released.
    bool finito = false;
    // Tests queue their answers with Rispondi before the start and afterwards read what was shown
    // through mostrati() or testi().
    DialoghiDiProva dialoghi;

private:
    MenuClientDiProva& m_menu;
    // Holds the INI and the system folder. As a member it is removed only after the destructor
    // body has run, so the files exist for as long as the program may use them.
    QTemporaryDir m_cartella;
};

// Runs its tests on the demo company once for each database engine, which GetParam() names. The
// menu points to the test database by default; a test that wants a failing or different one
// overwrites NomeDBCorv before it calls AvvioProgramma.
class AvvioSuDitta : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the lines below would use dbProva although it may not have been prepared.
        if (IsSkipped() || HasFailure())
            return;
        ambiente = std::make_unique<Ambiente>(menu);
        menu.ImpostaParametro(QStringLiteral("NomeDBCorv"), dbProva->testoConnessione());
    }
    void TearDown() override {
        // The program's objects, windows and connection window go first, while the test database
        // is still there; only then does the base class tear its part down.
        ambiente.reset();
        ProvaSuDatabase::TearDown();
    }

    // Declared before ambiente, hence destroyed after it: Ambiente keeps a reference to this menu
    // and its factory returns its address.
    MenuClientDiProva menu;
    std::unique_ptr<Ambiente> ambiente;
};

// The successful road from the command line to the first window, in a single start. ASSERT is used
// where a later line dereferences a pointer or indexes a list, so that a failure is reported and
// does not crash the run.
TEST_P(AvvioSuDitta, LaStradaInteraApreLaPrimaFinestraConIDatiDelMenu) {
    shell::AvvioProgramma(shell::NumeroProgramma);
    const auto& g = shell::globali();

    // Command line and menu link.
    EXPECT_EQ(g.gsDimIcone, "p");
    EXPECT_EQ(shell::EsitoUscita(), 0);
    EXPECT_EQ(g.gsSwitchM, "menu");
    EXPECT_EQ(g.gsNomePrg, "Quotix");
    EXPECT_EQ(g.gsParamPrg, "chiave due");
    // The suite context: working mode, the menu link, handed to the lookup component.
    ASSERT_NE(g.ggContesto, nullptr);
    EXPECT_TRUE(g.ggContesto->ModoContesto());
    EXPECT_EQ(g.ggContesto->MenuClientContesto(), &menu);
    ASSERT_NE(g.ggAiutoDecod, nullptr);
    EXPECT_EQ(g.ggAiutoDecod->Contesto(), g.ggContesto);
    ASSERT_EQ(menu.chiamateDi("Connetti").size(), 1);
    EXPECT_EQ(menu.chiamateDi("Connetti")[0].argomenti,
              (QVariantList{QStringLiteral("menu"), QStringLiteral("Quotix"), QStringLiteral("chiave due")}));
    EXPECT_EQ(g.gsFileHelp, "aiuto/indice.html");
    EXPECT_EQ(g.gsIniTerminale, ambiente->ini);
    EXPECT_EQ(g.gsNomeDb, dbProva->testoConnessione());

    // The company database: the primary connection, its database object and workspace 0.
    ASSERT_FALSE(g.gsConnPrimaria.isEmpty());
    EXPECT_FALSE(g.gsConnPrimaria.startsWith("Err:"));
    EXPECT_TRUE(g.ggDbDao.isOpen());
    // Opening and cancelling at once tries workspace 0 without leaving work pending on it. An
    // error from either call would arrive as an exception.
    EXPECT_NO_THROW({
        AreaLavoro::Avvia(0);
        AreaLavoro::Annulla(0);
    });
    ASSERT_NE(shell::frmConn::Istanza(), nullptr);
    EXPECT_TRUE(shell::frmConn::Istanza()->isVisible());
    EXPECT_EQ(shell::frmConn::Istanza()->windowTitle(), "Connessione primaria al database");
    // The number comes from the menu's Versione parameter, "2.5", with the word put in front of
    // it.
    EXPECT_EQ(shell::frmConn::Istanza()->labVersione->text(), "Versione 2.5");

    // The document-type definition.
    EXPECT_EQ(g.gsTabTesta, "QuotixTest");
    EXPECT_EQ(g.gsTabDett, "QuotixDett");
    EXPECT_EQ(g.gsTabLiv, "QuotixLiv");
    EXPECT_EQ(g.gsTabSpese, "QuotixSpese");
    EXPECT_EQ(g.gsTabDettApp, "QuotixDettApp");
    EXPECT_EQ(g.gsTabLivApp, "QuotixLivApp");
    EXPECT_EQ(g.gsTabNumer, "NumerPrev");
    EXPECT_EQ(g.gsTipoDoc, "P");
    EXPECT_EQ(g.gsDescDoc, "Il Preventivo");
    EXPECT_TRUE(g.gsTabAgg1.isEmpty());

    // Company settings, read from the menu and the demo company's currencies, then the hooks.
    EXPECT_EQ(g.gdDataLavoro, QDate(2024, 3, 15));
    EXPECT_EQ(g.gsDescDitta, "Ditta di prova");
    EXPECT_EQ(g.giNumDecQta, 3);
    // The menu gives only Mag.NumDecQta, and the second quantity has the same 3 decimals.
    EXPECT_EQ(g.giNumDecQtaBis, 3);
    EXPECT_EQ(g.gsMonetaDitta, "Euro");
    EXPECT_EQ(g.giNumDecLire, 0);
    EXPECT_EQ(g.giNumDecEuro, 2);
    // The company's currency is the Euro, so its decimals (2, not the 0 of the lira) and, on the
    // next line, its input mask are those of the Euro.
    EXPECT_EQ(g.giNumDecMonDitta, 2);
    EXPECT_EQ(g.gsMascMonDittaIns, g.gsMascEuroIns);
    EXPECT_EQ(g.glColoreFocus, 0xFFFF80L);
    EXPECT_EQ(g.gsFormatoData, "dd/mm/yyyy");
    EXPECT_EQ(letture(), 1);
    EXPECT_EQ(ggUtil().ColoreErrore(), 255);

    // Program parameters.
    EXPECT_EQ(g.giRicCodBar, 1);
    EXPECT_EQ(g.gsGesArtFor, "S");
    EXPECT_EQ(g.gsDescPersTest1, "Cantiere");
    // The menu holds a lower-case "s" for ArrUnitIntermedio, and it counts as yes.
    EXPECT_TRUE(g.gbArrUnitIntermedio);
    EXPECT_EQ(g.gsSezLettFile, "LettArtDafile");
    EXPECT_EQ(g.gsLogin, "mario");
    EXPECT_EQ(g.gsBeepCome, "800;100");
    EXPECT_TRUE(g.gbLisSpostaCurs);
    EXPECT_FALSE(g.gbLisClickNoSel);
    EXPECT_EQ(g.gsDataMinima, "01/01/2000");

    // Zoom: every key absent, the general factor 0: the screen's factor (1600 x 1200 against 800 x 600).
    EXPECT_EQ(g.gdRisVidGenerale, 0);
    EXPECT_EQ(g.gdRisVidMsgCom, 2);

    // The lookup component is set up.
    EXPECT_NE(g.ggAiutoDecod, nullptr);
    EXPECT_NE(g.ggFormAiuto, nullptr);

    // Registration with a 1.07 menu: "AddSeg" carries (27, previous answer) and its answer is kept.
    ASSERT_EQ(menu.chiamateDi("InviaComandoMenu").size(), 2);
    // "AddSeg" is the second command of the start, hence index 1. In each recorded call the
    // command name is argument 0 and its data argument 2; with this menu version the data is
    // itself a list, which the size check below protects before it is indexed.
    const QVariantList addSeg = menu.chiamateDi("InviaComandoMenu")[1].argomenti;
    EXPECT_EQ(addSeg[0].toString(), "AddSeg");
    const QVariantList p = addSeg[2].toList();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].toLongLong(), 27);
    EXPECT_EQ(p[1].toString(), "Quotix:1");
    EXPECT_EQ(g.gsRispostaMenu, "SEG27");

    // The first window, with its five launch members.
    prova::Finestra* testata = ambiente->Testata();
    ASSERT_NE(testata, nullptr);
    EXPECT_EQ(testata->caricamenti, 1);
    // This one comes from the rest of switch /P on the command line; the other four members come
    // from the menu's launch parameters.
    EXPECT_EQ(testata->osKeySec, "chiave due");
    EXPECT_EQ(testata->osKeyLancia, "PRG1");
    EXPECT_EQ(testata->osKeySecLancia, "SEC1");
    EXPECT_EQ(testata->osParamLancia, "PAR1");
    EXPECT_EQ(testata->osParam.toString(), "/H aiuto/indice.html /F frmprvtest");
    EXPECT_TRUE(ambiente->dialoghi->mostrati().isEmpty());
    // A successful start shows no dialog and leaves the program running, so the release is left to
    // the Ambiente destructor.
    EXPECT_FALSE(ambiente->finito);
}

TEST_P(AvvioSuDitta, UnMenuPrecedenteAlla107RiceveSoloIlNumeroENeIgnoraLaRisposta) {
    // 1.06 is below 1.07, so argument 2 of "AddSeg" is the bare number 27 and not a list. The
    // answer "SEG27" is still prepared, yet gsRispostaMenu must keep the earlier "Quotix:1".
    menu.ImpostaParametro(QStringLiteral("VersMenu"), QStringLiteral("1.06"));
    shell::AvvioProgramma(shell::NumeroProgramma);
    const auto chiamate = menu.chiamateDi("InviaComandoMenu");
    ASSERT_EQ(chiamate.size(), 2);
    EXPECT_EQ(chiamate[1].argomenti[2].toLongLong(), 27);
    EXPECT_EQ(shell::globali().gsRispostaMenu, "Quotix:1");
}

TEST_P(AvvioSuDitta, UnPercorsoDelMenuConLeVirgoletteArrivaInteroAlMenu) {
    // The path holds both a blank and double quotes. The same text must arrive in gsSwitchM and as
    // the first argument of Connetti; if it were cut at a quote, the program would ask for another
    // menu file.
    const QString percorso = QStringLiteral("/home/ufficio/menu \"prova\".ini");
    shell::ImpostaRigaComando({QStringLiteral("/M"), percorso, QStringLiteral("/P"), QStringLiteral("Quotix chiave"),
                               QStringLiteral("/F"), QStringLiteral("frmprvtest")});
    shell::AvvioProgramma(shell::NumeroProgramma);
    EXPECT_EQ(shell::globali().gsSwitchM, percorso);
    ASSERT_EQ(menu.chiamateDi("Connetti").size(), 1);
    EXPECT_EQ(menu.chiamateDi("Connetti")[0].argomenti.value(0).toString(), percorso);
    EXPECT_NE(ambiente->Testata(), nullptr);
}

// A damaged company file takes the repair road: the offer to recover it, then the end of the program with a
// failure status, whether the recovery is tried (and cannot be done) or refused.
TEST_P(AvvioSuDitta, UnFileDellaDittaDanneggiatoOffreIlRecupero) {
    if (GetParam() != Motore::SQLite)
        GTEST_SKIP() << "un database PostgreSQL non è un file";
    QTemporaryDir cartella;
    // Four rounds: two answers, each with an empty file and with 6000 bytes that are no database.
    // The size and the answer are part of the file name, so no round finds the file of another.
    for (const int risposta : {Msg::Ok, Msg::Annulla}) {
        for (const QByteArray& contenuto : {QByteArray(), QByteArray(6000, 'x')}) {
            SCOPED_TRACE(testing::Message() << contenuto.size() << " risposta " << risposta);
            const QString percorso =
                cartella.filePath(QStringLiteral("ditta%1-%2.db").arg(contenuto.size()).arg(risposta));
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
            f.close();
            menu.ImpostaParametro(QStringLiteral("NomeDBCorv"), percorso);
            // Answers are used in the order they are queued. The first one is for the offer to
            // recover; only Ok leads to a second dialog, which needs its own answer. That is why
            // two texts are expected after Ok and one after Annulla.
            ambiente->dialoghi->Rispondi(risposta);
            if (risposta == Msg::Ok)
                ambiente->dialoghi->Rispondi(Msg::Ok); // the failed recovery, told
            shell::AvvioProgramma(shell::NumeroProgramma);
            const QStringList testi = ambiente->dialoghi->testi();
            ASSERT_EQ(testi.size(), risposta == Msg::Ok ? 2 : 1) << testi.join('|').toStdString();
            EXPECT_EQ(testi[0], QStringLiteral("Errore nell'apertura del database ") + percorso +
                                    QStringLiteral("\r\nVuoi tentare di recuperarlo"));
            if (risposta == Msg::Ok) {
                EXPECT_TRUE(testi[1].startsWith(QStringLiteral("Il recupero del database ") + percorso +
                                                QStringLiteral(" non è riuscito: il file non è stato modificato.")))
                    << testi[1].toStdString();
            }
            // The file must come back byte for byte as it was written, also when the recovery was
            // tried, since the message promises that it was not modified.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), contenuto);
            f.close();
            EXPECT_TRUE(ambiente->AttendiFine());
            EXPECT_EQ(shell::EsitoUscita(), 1);
            EXPECT_EQ(ambiente->Testata(), nullptr);
            // Each round ends the program, so the next needs a new environment. The old one must
            // be destroyed before the new one is built: with the assignment alone the new
            // constructor would run first, and the old destructor would then reset the factories,
            // the screen and the state just set.
            ambiente.reset();
            ambiente = std::make_unique<Ambiente>(menu);
        }
    }
}

// A menu file that names no company: the user is told so, not given the connection's own error.
TEST_P(AvvioSuDitta, UnMenuSenzaDittaLoDiceEChiude) {
    menu.ImpostaParametro(QStringLiteral("NomeDBCorv"), QString());
    // The message quotes the path given after /M, so the test uses one that is easy to recognise.
    // The menu is still the test double, and no such file is read.
    shell::ImpostaRigaComando(
        {QStringLiteral("/M"), QStringLiteral("/menu/quotix.ini"), QStringLiteral("/P"), QStringLiteral("Quotix")});
    shell::AvvioProgramma(shell::NumeroProgramma);
    const QStringList testi = ambiente->dialoghi->testi();
    ASSERT_EQ(testi.size(), 1) << testi.join('|').toStdString();
    EXPECT_EQ(testi[0], QStringLiteral("Il file del menu /menu/quotix.ini non indica il database della ditta.\r\n"
                                       "Indicare la ditta nel menu e rieseguire il programma."));
    EXPECT_TRUE(ambiente->AttendiFine());
    EXPECT_EQ(shell::EsitoUscita(), 1);
    EXPECT_EQ(ambiente->Testata(), nullptr);
}

TEST_P(AvvioSuDitta, UnaPrimaFinestraSconosciutaChiudeIlProgrammaConIlSuoMessaggio) {
    // No factory is registered for frmAltro, while the menu and the database are in order. The
    // start therefore gets as far as the first window and fails there.
    shell::ImpostaRigaComando({QStringLiteral("/M"), QStringLiteral("menu"), QStringLiteral("/P"),
                               QStringLiteral("Quotix"), QStringLiteral("/F"), QStringLiteral("frmAltro")});
    ambiente->dialoghi->Rispondi(Msg::Ok);
    shell::AvvioProgramma(shell::NumeroProgramma);
    // contains() on a string list compares whole strings: one of the messages must be exactly this
    // text, not just include it.
    EXPECT_TRUE(ambiente->dialoghi->testi().contains("La form richiesta e' inesistente"));
    EXPECT_TRUE(ambiente->AttendiFine());
    EXPECT_EQ(shell::EsitoUscita(), 1);
    EXPECT_EQ(ambiente->Testata(), nullptr);
}

TEST_P(AvvioSuDitta, UnDatabaseInesistenteChiudeDopoIlSoloMessaggioDellErrore) {
    menu.ImpostaParametro(QStringLiteral("NomeDBCorv"), QStringLiteral("/percorso/inesistente/ditta.db"));
    shell::AvvioProgramma(shell::NumeroProgramma);
    // A failed connection leaves its error in gsConnPrimaria as text that begins with "Err:",
    // followed by the number, here 3024. The dialog must show the same number to the user.
    EXPECT_TRUE(shell::globali().gsConnPrimaria.startsWith("Err: 3024"));
    ASSERT_EQ(ambiente->dialoghi->mostrati().size(), 1);
    EXPECT_EQ(ambiente->dialoghi->mostrati()[0].tipo, "Modale");
    EXPECT_TRUE(ambiente->dialoghi->mostrati()[0].testo.contains("3024"));
    EXPECT_TRUE(ambiente->AttendiFine());
    EXPECT_EQ(menu.chiamateDi("InviaComandoMenu").size(), 1); // no "AddSeg"
    EXPECT_EQ(ambiente->Testata(), nullptr);
}

TEST_P(AvvioSuDitta, UnUtenteRifiutatoDalServerChiudeSullaStradaErr) {
    if (GetParam() != Motore::PostgreSQL)
        GTEST_SKIP() << "un file SQLite non ha utenti";
    QString testo = dbProva->testoConnessione();
    // Only the user is replaced, up to the next semicolon. The rest of the connection text stays
    // that of the working test database, so the refusal concerns the user and not the server or
    // the database name.
    testo.replace(QRegularExpression(QStringLiteral("UID=[^;]*")), QStringLiteral("UID=utente_inesistente"));
    menu.ImpostaParametro(QStringLiteral("NomeDBCorv"), testo);
    shell::AvvioProgramma(shell::NumeroProgramma);
    EXPECT_TRUE(shell::globali().gsConnPrimaria.startsWith("Err: "));
    EXPECT_TRUE(ambiente->AttendiFine());
    EXPECT_EQ(ambiente->Testata(), nullptr);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AvvioSuDitta);

// The error regions: each failure shows its region's message, and the closing follows without "AddSeg" and
// without the first window.
struct CasoRegione {
    // Becomes part of the test's name, so it may hold only characters that GoogleTest accepts
    // there. The test body also compares it with "ini" to prepare that case.
    const char* nome;
    // A function and not a ready menu: the parameters of the suite are shared and constant, while
    // each test needs a fresh menu of its own that it can change.
    std::function<std::unique_ptr<MenuClientDiProva>()> menu;
    QString tipo;  // "Modale" for the message dialog, "MsgBox" for the system message box
    QString testo; // the beginning of the message
    // Compared only when tipo is "MsgBox"; the "Modale" cases carry 0 here.
    int stile;     // the message box's style
};

class RegioniErrore : public ::testing::TestWithParam<CasoRegione> {};

TEST_P(RegioniErrore, MostraIlMessaggioDellaRegioneEChiude) {
    const CasoRegione& caso = GetParam();
    std::unique_ptr<MenuClientDiProva> menu = caso.menu();
    // Declared after the menu, so it is destroyed first, while the menu it refers to still exists.
    Ambiente ambiente(*menu);
    // This path leads to no database. A case that slipped past its own region would show the
    // connection error, and the check on the message would fail.
    menu->ImpostaParametro(QStringLiteral("NomeDBCorv"), QStringLiteral("/nessuno/ditta.db"));
    // Has to follow the Ambiente constructor, which writes a valid INI path into the menu. The
    // same change made in the case's menu function would be overwritten.
    if (QString(caso.nome) == "ini")
        menu->fileIniProgramma = QStringLiteral("/nessuna/cartella/brenvo.ini");
    shell::AvvioProgramma(shell::NumeroProgramma);

    ASSERT_EQ(ambiente.dialoghi->mostrati().size(), 1);
    const auto& m = ambiente.dialoghi->mostrati()[0];
    EXPECT_EQ(m.tipo, caso.tipo);
    EXPECT_TRUE(m.testo.startsWith(caso.testo)) << m.testo.toStdString();
    if (caso.tipo == "MsgBox") {
        EXPECT_EQ(m.stile, caso.stile);
    }
    EXPECT_TRUE(ambiente.AttendiFine());
    EXPECT_EQ(shell::EsitoUscita(), 1);
    EXPECT_EQ(ambiente.Testata(), nullptr);
    // A failure early in the start may leave no command at all, and the loop is then empty; what
    // counts is that none of those sent is "AddSeg".
    for (const auto& c : menu->chiamateDi("InviaComandoMenu"))
        EXPECT_NE(c.argomenti[0].toString(), "AddSeg");
}

// A menu that is gone by the time the program INI is asked for.
class MenuSparito : public MenuClientDiProva {
public:
    // The link and the launch parameters work as usual, so the error arises only when the program
    // asks for its INI, and it is told in a system message box.
    QString FileIniProgramma() override {
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, QStringLiteral("Menu non disponibile"));
    }
};

std::unique_ptr<MenuClientDiProva> MenuSenzaConnessione() {
    auto m = std::make_unique<MenuClientDiProva>();
    m->connettiFallisce = true;
    return m;
}

// "menu" and "menuSparito" expect the same text; only the kind of dialog, and with it the style,
// tells their two regions apart. The text is matched from its beginning, so a case need not give
// the whole message.
INSTANTIATE_TEST_SUITE_P(
    Avvio, RegioniErrore,
    ::testing::Values(
        CasoRegione{"menu", MenuSenzaConnessione, "Modale",
                    "Il menu principale non è in esecuzione\r\nQuesto programma non può essere eseguito autonomamente",
                    0},
        CasoRegione{"lancio", [] { return std::unique_ptr<MenuClientDiProva>(new MenuSenzaLancio); }, "Modale",
                    "Problemi col collegamento col menù\r\nForse questo programma non è stato lanciato correttamente",
                    0},
        CasoRegione{"menuSparito", [] { return std::unique_ptr<MenuClientDiProva>(new MenuSparito); }, "MsgBox",
                    "Il menu principale non è in esecuzione\r\nQuesto programma non può essere eseguito autonomamente",
                    Msg::Critico},
        CasoRegione{"ini", [] { return std::make_unique<MenuClientDiProva>(); }, "MsgBox",
                    "File di inizializzazione non trovato\no con informazioni non corrette.", Msg::Critico}),
    [](const ::testing::TestParamInfo<CasoRegione>& i) { return std::string(i.param.nome); });

// A menu parameter file overwritten by other data: the message says it cannot be read (not that the program INI
// is missing), and the program ends with a failure status.
TEST(AvvioFileMenu, UnFileDelMenuDanneggiatoNonSiPuoLeggere) {
    MenuClientDiProva nessuno;
    Ambiente ambiente(nessuno);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("menu.ini"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The start of the file looks like a normal INI, then 64 zero bytes take the place of the
    // value. The file can therefore be found and opened, and the failure comes from its content.
    f.write(QByteArray("[Menu]\nFileIniProgramma=") + QByteArray(64, '\0'));
    f.close();
    MenuClientFile menu;
    // Must come after ambiente, whose constructor installs its own factory. From here on the start
    // uses the file-based link, and the menu called nessuno only serves to build the environment.
    shell::ImpostaFabbricaMenuClient([&menu] { return &menu; });
    shell::ImpostaRigaComando({QStringLiteral("/M"), percorso, QStringLiteral("/P"), QStringLiteral("Quotix")});
    shell::AvvioProgramma(shell::NumeroProgramma);
    ASSERT_EQ(ambiente.dialoghi->mostrati().size(), 1);
    EXPECT_EQ(ambiente.dialoghi->mostrati()[0].testo,
              QStringLiteral("Impossibile leggere il file dei parametri del menu ") + percorso +
                  QStringLiteral("\r\nSistemare e rieseguire"));
    EXPECT_TRUE(ambiente.AttendiFine());
    EXPECT_EQ(shell::EsitoUscita(), 1);
    EXPECT_EQ(ambiente.Testata(), nullptr);
}

// Region 3 on an error inside the program's own initialisation: the generic message, then the closing.
class AvvioRegione3 : public AvvioSuDitta {};

TEST_P(AvvioRegione3, UnParametroNonNumericoDaIlMessaggioGenerico) {
    // An empty text is not a number, so the conversion fails with error 13. The menu link and the
    // database are in order, which leaves the error to the generic message.
    menu.ImpostaParametro(QStringLiteral("Mag.KeyRicDDT"), QString());
    shell::AvvioProgramma(shell::NumeroProgramma);
    ASSERT_EQ(ambiente->dialoghi->mostrati().size(), 1);
    const auto& m = ambiente->dialoghi->mostrati()[0];
    EXPECT_EQ(m.tipo, "MsgBox");
    EXPECT_EQ(m.stile, Msg::OkSolo);
    // Number and closing sentence are fixed, while the description of the error stands between
    // them; checking the two ends keeps the test free of its wording.
    EXPECT_TRUE(m.testo.startsWith("Errore (13): ")) << m.testo.toStdString();
    EXPECT_TRUE(m.testo.endsWith("\r\nProbabilmente il menù non è stato avviato correttamente"));
    EXPECT_TRUE(ambiente->AttendiFine());
    EXPECT_EQ(ambiente->Testata(), nullptr);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AvvioRegione3);

// The zoom factors, read from the program INI.
struct CasoZoom {
    const char* nome;
    // Lines placed under [Risoluzione Video]. Decimals are written with a comma: "PersBase=0,8" is
    // read as 0.8.
    QString sezione;
    double generale, base, stampa, aiuto, msgCom;
};

class FattoriZoom : public ::testing::TestWithParam<CasoZoom> {};

TEST_P(FattoriZoom, SeguonoLeChiaviEIlRipiegoSulloSchermo) {
    const CasoZoom& c = GetParam();
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("brenvo.ini"));
    Scrivi(ini, QStringLiteral("[Risoluzione Video]\n") + c.sezione);
    // CalcolaFattoriZoom takes the INI path and the screen from program-wide state, so both must
    // be set before the call; no start-up is needed.
    shell::globali().gsIniTerminale = ini;
    shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1200, 900))); // factor 1,5
    shell::CalcolaFattoriZoom();
    const auto& g = shell::globali();
    EXPECT_DOUBLE_EQ(g.gdRisVidGenerale, c.generale);
    EXPECT_DOUBLE_EQ(g.gdRisVidBase, c.base);
    EXPECT_DOUBLE_EQ(g.gdRisVidStampa, c.stampa);
    EXPECT_DOUBLE_EQ(g.gdRisVidHelp, c.aiuto);
    EXPECT_DOUBLE_EQ(g.gdRisVidMsgCom, c.msgCom);
    shell::ImpostaSchermo(nullptr);
    // This suite has no Ambiente to clean up after it. Without the fresh Globali the INI path and
    // the factors would reach the next test.
    shell::globali() = shell::Globali{};
}

// The fake screen gives 1200 / 800 = 900 / 600 = 1.5. With no keys print, help and messages take
// 1.5; with Generale=-2 they take the base factor 0.8, but fall back to 1.5 when the base is -2 as
// well. With Generale=-1 they are -1 unless their own key says otherwise: StaVid=1,2 gives 1.2,
// Help=0 gives 1.5, and MsgCom=-2 gives -1, the base value of that case.
INSTANTIATE_TEST_SUITE_P(
    Avvio, FattoriZoom,
    ::testing::Values(CasoZoom{"perFinestra", "Generale=-2\nPersBase=0,8\n", -2, 0.8, 0.8, 0.8, 0.8},
                      CasoZoom{"automatico", "", 0, 0, 1.5, 1.5, 1.5},
                      CasoZoom{"spento", "Generale=-1\n", -1, -1, -1, -1, -1},
                      CasoZoom{"chiaviProprie", "Generale=-1\nStaVid=1,2\nHelp=0\nMsgCom=-2\n", -1, -1, 1.2, 1.5, -1},
                      CasoZoom{"baseAncheMenoDue", "Generale=-2\nPersBase=-2\n", -2, -2, 1.5, 1.5, 1.5}),
    [](const ::testing::TestParamInfo<CasoZoom>& i) { return std::string(i.param.nome); });

// Switch "P" as the command line carries it: the name up to the first blank, the rest after it.
struct CasoSwitchP {
    QStringList argomenti;
    QString nome, resto;
};

class SwitchP : public ::testing::TestWithParam<CasoSwitchP> {};

TEST_P(SwitchP, SiDivideAlPrimoBlank) {
    const CasoSwitchP& c = GetParam();
    QString nome, resto;
    // Takes the road through one text line: the arguments are joined, P is looked up in the line
    // and its value is trimmed, so that the first blank left is the one after the name.
    // DividiSwitchP then fills its last two arguments.
    const QString valore =
        ggUtil().ParametroRiga(shell::ComponiRigaComando(c.argomenti), QStringLiteral("P")).trimmed();
    shell::DividiSwitchP(valore, nome, resto);
    EXPECT_EQ(nome, c.nome);
    EXPECT_EQ(resto, c.resto);
}

// A slash inside a value does not start a new switch: "Quotix /x" keeps "/x" as the rest, and
// "/demo" is the value of /M. A separate "/F" does end the value of /P. With no /P at all both
// parts are empty.
INSTANTIATE_TEST_SUITE_P(
    Avvio, SwitchP,
    ::testing::Values(CasoSwitchP{{"/M", "/home/menu.ini", "/P", "Quotix chiave seconda"}, "Quotix", "chiave seconda"},
                      CasoSwitchP{{"/P", "Quotix", "/F", "frmprvtest"}, "Quotix", ""},
                      CasoSwitchP{{"/M", "/demo", "/P", "Quotix /x"}, "Quotix", "/x"},
                      CasoSwitchP{{"/M", "menu"}, "", ""}));

// The switches are read from the argument list: a menu path holding a double quote is found whole.
TEST(SwitchArgomenti, UnValoreConLeVirgoletteRestaIntero) {
    // Holds several cases at once: the letter of a switch matches in either case, a value that
    // begins with a slash is still a value, "Quotix" and "chiave" are joined by a blank up to the
    // next switch, and of two /M the first counts, so "secondo" is ignored.
    const QStringList argomenti{QStringLiteral("/M"),         QStringLiteral("/home/a \"b\"/menu.ini"),
                                QStringLiteral("/p"),         QStringLiteral("Quotix"),
                                QStringLiteral("chiave"),     QStringLiteral("/F"),
                                QStringLiteral("frmprvtest"), QStringLiteral("/M"),
                                QStringLiteral("secondo")};
    EXPECT_EQ(shell::ValoreSwitch(argomenti, QStringLiteral("m")), QStringLiteral("/home/a \"b\"/menu.ini"));
    EXPECT_EQ(shell::ValoreSwitch(argomenti, QStringLiteral("P")), QStringLiteral("Quotix chiave"));
    EXPECT_EQ(shell::ValoreSwitch(argomenti, QStringLiteral("F")), QStringLiteral("frmprvtest"));
    EXPECT_EQ(shell::ValoreSwitch(argomenti, QStringLiteral("I")), QString());
    // A switch without a value gives the same empty text as an absent one, so the caller cannot
    // tell the two apart from the result.
    EXPECT_EQ(shell::ValoreSwitch({QStringLiteral("/M")}, QStringLiteral("M")), QString());
}

} // namespace
