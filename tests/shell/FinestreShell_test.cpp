// The shell's window flow: menu commands, opening windows, leaving the header window and closing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>

#include "AperturaFinestre.h"
#include "Chiusura.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FinestraRicerca.h"
#include "FinestreDiProva.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "MenuComandi.h"
#include "OggettiShell.h"
#include "StatoProgramma.h"
#include "frmMsgCom.h"
#include "frmPrincipale.h"

using namespace shell;
using prova::Finestra;

namespace {

// Runs the event loop until the condition holds or the time is up, so that timers can fire inside
// a test. The condition is evaluated once more at the end: a change made by the last round of
// events still counts, and the result says whether the condition holds, not whether time ran out.
bool Attendi(const std::function<bool()>& condizione, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condizione();
}

class FinestreShell : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is static and would still hold the names logged by the previous test.
        prova::scaricate().clear();
        auto& g = globali();
        g.ggMenuClient = &menu;
        // The unique_ptr owns the command object and ggComandiMenu only points at it, so the
        // global has to be set after the object exists and is no longer valid once the object is
        // released.
        oggettiShell().comandiMenu = std::make_unique<scMenuComandiClie>(&menu);
        g.ggComandiMenu = oggettiShell().comandiMenu.get();
        // A reason left over from an earlier test would be given as the answer to a refused "fine"
        // instead of "No Chiudi".
        g.gsMotivoNoChiusura.clear();
        g.gbChiusuraDaMenu = false;
        principale = CaricaPrincipale();
        // The end of the program becomes a counter, so a test can tell whether the closing went
        // all the way. The lambda holds this and must not be called once the fixture is gone.
        ImpostaFineApplicazione([this] { ++fini; });
    }

    // TearDown runs before the fixture's members are destroyed, so the state is reset while the
    // menu, whose address SetUp handed to the shell, still exists.
    void TearDown() override { AzzeraStatoProgramma(); }

    // Registers the window before loading it, so places in the registry follow the order of the
    // calls: the main window has place 0 and the first window loaded here gets 1. The load is
    // called directly, which leaves caricamenti at 1 on return.
    Finestra* Carica(const QString& nome, const QString& titolo = QString(), bool visibile = true) {
        auto* f = new Finestra(nome, titolo);
        finestre().Registra(f);
        f->Carica();
        if (visibile)
            f->show();
        return f;
    }

    // Raises a command on the fake menu as the real one would and returns the handler's answer, so
    // a test goes through the whole path from menu to shell.
    QVariant Comando(const QString& com, const QVariant& param = QVariant(), const QString& chiave = QString()) {
        return menu.SollevaComando(QStringLiteral("menu"), chiave, com, param);
    }

    MenuClientDiProva menu;
    DialoghiDiProva dialoghi;
    frmPrincipale* principale = nullptr;
    int fini = 0;
};

// ---- command words ----

struct CasoParola {
    const char* parola;
    QVariant risposta;
};

class ParoleSemplici : public FinestreShell, public ::testing::WithParamInterface<CasoParola> {};

// Sends each word as written, in capitals and in small letters. Answers are compared as text, so
// the number -1 expected for "esiste" matches "-1".
TEST_P(ParoleSemplici, AnswerWhateverTheLetterCase) {
    globali().gsKeyPrgPrim = QStringLiteral("PRIM");
    globali().gsKeyPrgSec = QStringLiteral("SEC");
    const QString parola = QString::fromUtf8(GetParam().parola);
    for (const QString& scritta : {parola, parola.toUpper(), parola.toLower()})
        EXPECT_EQ(Comando(scritta).toString(), GetParam().risposta.toString()) << scritta.toStdString();
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // The lower-case spelling is the last one sent by the loop, and UltCom keeps a word as it
    // arrived.
    EXPECT_EQ(globali().ggComandiMenu->UltCom(), parola.toLower());
}

// The unknown word "nessuna" gets an empty answer and no dialog, just like the known
// "comandoprgclie", so the answer alone does not tell a caller whether a word exists.
INSTANTIATE_TEST_SUITE_P(Parole, ParoleSemplici,
                         ::testing::Values(CasoParola{"esiste", -1}, CasoParola{"keyprgprim", QStringLiteral("PRIM")},
                                           CasoParola{"keyprgsec", QStringLiteral("SEC")},
                                           CasoParola{"paramprgclie", QStringLiteral("$Default$")},
                                           CasoParola{"comandoprgclie", QString()}, CasoParola{"nessuna", QString()}));

// The text parameter comes from the element at index 1, here "uno", while the list itself stays
// available with its 4 elements. The zeros at indexes 2 and 3 mean no error and no invoices
// waiting, so no dialog gets in the way.
TEST_F(FinestreShell, CommandParameterIsKeptWholeAndAsText) {
    Comando(QStringLiteral("FEAttesa"), QVariantList{QStringLiteral("x"), QStringLiteral("uno"), 0, 0});
    EXPECT_EQ(globali().ggComandiMenu->UltCom(), QStringLiteral("FEAttesa"));
    EXPECT_EQ(globali().ggComandiMenu->UltParam(), QStringLiteral("uno"));
    EXPECT_EQ(globali().ggComandiMenu->UltParamVar().toList().size(), 4);
}

// In both commands index 2 carries the error code. For "FEInvio" index 3 is the error text, or the
// note on invoices not sent, and index 6 the count; for "FEAttesa" index 3 is the count when the
// code is 0 and the error text otherwise.
struct CasoFatture {
    const char* parola;
    QVariantList parametro;
    const char* messaggio; // nullptr: nothing shown
};

class MessaggiFatture : public FinestreShell, public ::testing::WithParamInterface<CasoFatture> {};

// An answer is queued for every case, even the one that shows nothing, where the list of texts
// must stay empty. The command answers an empty text on success and on failure alike, so the
// outcome is visible only in the dialog.
TEST_P(MessaggiFatture, ShowTheMenuReportInTheMessageDialog) {
    dialoghi->Rispondi(1);
    EXPECT_EQ(Comando(QString::fromUtf8(GetParam().parola), GetParam().parametro).toString(), QString());
    const QStringList attesi =
        GetParam().messaggio ? QStringList{QString::fromUtf8(GetParam().messaggio)} : QStringList();
    EXPECT_EQ(dialoghi->testi(), attesi);
}

// The count is printed with a dot between thousands, so 1234 becomes "1.234". Missing elements
// leave their part of the message empty: {0, 0} has neither code nor text and gives "Err:  - ",
// while {0, 0, 0, ""} has a code of 0 but no count and gives "Err: 0 - ".
INSTANTIATE_TEST_SUITE_P(
    Fatture, MessaggiFatture,
    ::testing::Values(
        CasoFatture{"FEInvio", {0, 0, 0, QString(), 0, 0, 1234}, "Inviate 1.234 fatture"},
        CasoFatture{"feinvio",
                    {0, 0, 0, QStringLiteral(" 2 (cliente)"), 0, 0, 5},
                    "Inviate 5 fatture\r\nFatture non inviate per errori 2 (cliente)"},
        CasoFatture{"FEInvio",
                    {0, 0, 17, QStringLiteral("server assente")},
                    "Errore nell'invio delle fatture\r\nErr: 17 - server assente"},
        CasoFatture{"FEAttesa", {0, 0, 0, 0}, nullptr},
        CasoFatture{"feattesa", {0, 0, 0, 3}, "Ci sono 3 fatture in attesa"},
        CasoFatture{"FEAttesa",
                    {0, 0, 4, QStringLiteral("timeout")},
                    "Errore nella richiesta di fatture in attesa\r\nErr: 4 - timeout"},
        // the elements as the command socket carries them: texts
        CasoFatture{"FEInvio",
                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("0"), QString(), QString(), QString(),
                     QStringLiteral("12")},
                    "Inviate 12 fatture"},
        CasoFatture{"FEAttesa",
                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("0"), QStringLiteral("2")},
                    "Ci sono 2 fatture in attesa"},
        // a missing or non-numeric element is a failure, never "Inviate 0 fatture"
        CasoFatture{"FEInvio", {0, 0, 0, QString()}, "Errore nell'invio delle fatture\r\nErr: 0 - "},
        CasoFatture{"FEInvio",
                    {0, 0, QStringLiteral("KO"), QStringLiteral("rete"), 0, 0, 3},
                    "Errore nell'invio delle fatture\r\nErr: KO - rete"},
        CasoFatture{"FEInvio", {0, 0}, "Errore nell'invio delle fatture\r\nErr:  - "},
        CasoFatture{"FEInvio",
                    {0, 0, 0, QString(), 0, 0, QStringLiteral("molte")},
                    "Errore nell'invio delle fatture\r\nErr: 0 - "},
        CasoFatture{"FEAttesa", {0, 0, 0}, "Errore nella richiesta di fatture in attesa\r\nErr: 0 - "},
        CasoFatture{"FEAttesa", {QStringLiteral("x")}, "Errore nella richiesta di fatture in attesa\r\nErr:  - "}));

// "ritornoa": a loaded window named in any case comes back; a blank or unknown name refreshes the visible lookup
// window instead.
TEST_F(FinestreShell, RitornoARefreshesTheLookupWindowUnlessItNamesALoadedWindow) {
    Finestra* testata = Carica(QStringLiteral("frmPrvTest"));
    ::FinestraRicerca ricerca;
    int interrogazioni = 0;
    // The callback only counts and returns an empty query, so each refresh shows up as one more
    // call and no database is needed.
    ricerca.Prepara(QStringLiteral("Ricerca"), nullptr, QString(), [&](const QString&) {
        ++interrogazioni;
        return QSqlQuery();
    });
    ricerca.show();
    globali().ggFormAiuto = &ricerca;
    // No name, a blank one and one that is not loaded must each cause exactly one refresh, hence
    // the count taken again on each round.
    for (const QVariant& nome : {QVariant(), QVariant(QStringLiteral("  ")), QVariant(QStringLiteral("frmAltra"))}) {
        const int prima = interrogazioni;
        EXPECT_EQ(Comando(QStringLiteral("RitornoA"), nome).toString(), QString());
        EXPECT_EQ(interrogazioni, prima + 1) << nome.toString().toStdString();
    }
    const int prima = interrogazioni;
    // Hidden first, so that being visible afterwards proves the command brought it back. The load
    // count staying at 1 shows that it was shown again and not loaded a second time.
    testata->hide();
    EXPECT_EQ(Comando(QStringLiteral("ritornoa"), QStringLiteral("FRMPRVTEST")).toString(), QString());
    EXPECT_EQ(interrogazioni, prima);
    EXPECT_TRUE(testata->isVisible());
    EXPECT_EQ(testata->caricamenti, 1);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    ricerca.hide();
    const int nascosta = interrogazioni;
    Comando(QStringLiteral("ritornoa"));
    EXPECT_EQ(interrogazioni, nascosta); // a hidden lookup window is left alone
    // The lookup window lives on the stack and is destroyed at the end of this body, before
    // TearDown runs, so the global pointer to it has to go first.
    globali().ggFormAiuto = nullptr;
}

// The mode is kept in giRicCodBar between calls: from 0 the first call moves to bar code and the
// second comes back. Starting from 5 gives the by-code text and stores 0, so an unexpected value
// is repaired by one key press.
TEST_F(FinestreShell, F9TogglesTheSearchModeAndAnyOtherModeBecomesByCode) {
    globali().giRicCodBar = 0;
    EXPECT_EQ(CambiaTipoRicerca(), QStringLiteral("Ricerca per Codice a Barre (F9)"));
    EXPECT_EQ(CambiaTipoRicerca(), QStringLiteral("Ricerca per Codice (F9)"));
    globali().giRicCodBar = 5;
    EXPECT_EQ(CambiaTipoRicerca(), QStringLiteral("Ricerca per Codice (F9)"));
    EXPECT_EQ(globali().giRicCodBar, 0);
}

// Two windows are loaded so that a loop stopping at the first one would be caught. The main window
// is in the registry too, and the command has to get past it.
TEST_F(FinestreShell, PrepPassaACallsPassaAOnEveryLoadedWindow) {
    Finestra* a = Carica(QStringLiteral("frmPrvTest"));
    Finestra* b = Carica(QStringLiteral("frmSpeseDoc"));
    Comando(QStringLiteral("preppassaa"));
    EXPECT_EQ(a->passaA, 1);
    EXPECT_EQ(b->passaA, 1);
}

// ---- "fine" and the closing sequence ----

TEST_F(FinestreShell, FineClosesEveryWindowLastLoadedFirstAndAnswersEmpty) {
    Carica(QStringLiteral("frmPrvTest"));
    Carica(QStringLiteral("frmPrvTestLis"));
    // Loaded hidden and last: it must still be unloaded, and before the two visible windows.
    Carica(QStringLiteral("frmInElab"), QString(), false);
    EXPECT_EQ(Comando(QStringLiteral("FINE")).toString(), QString());
    EXPECT_EQ(prova::scaricate(), (QStringList{"frmInElab", "frmPrvTestLis", "frmPrvTest"}));
    // The count includes the main window, which is not a fake and therefore does not appear in the
    // list of unloaded names.
    EXPECT_EQ(finestre().Conta(), 0);
    EXPECT_EQ(fini, 1);
    // The fake menu belongs to the fixture, so its call log can still be read after the shell has
    // released its own objects.
    EXPECT_EQ(menu.chiamateDi(QStringLiteral("Disconnetti")).size(), 1);
    EXPECT_EQ(globali().ggComandiMenu, nullptr);
    EXPECT_EQ(oggettiShell().comandiMenu, nullptr); // released, not only forgotten
    EXPECT_FALSE(globali().gbChiusuraDaMenu);
}

// The first number is set on the header window and the second on the rows window; together they
// choose which child comes forward. With 1 the rows window is meant, unless its own number is 1 or
// 2, which leads on to frmPrvDeLiv or frmGestLivelli; a 2 on the header leads to frmSpeseDoc.
struct CasoFiglia {
    int inDett;
    int inDeLiv;
    const char* mostrata;
};

class FineConFiglia : public FinestreShell, public ::testing::WithParamInterface<CasoFiglia> {};

// Sends "fine" twice with the same windows loaded, first cancelling and then confirming. The
// second request going through shows that a cancelled one leaves nothing behind that blocks a
// later closing.
TEST_P(FineConFiglia, AsksWithTheChildWindowInFrontAndAnnullaClosesNothing) {
    Finestra* testata = Carica(QStringLiteral("frmPrvTest"));
    testata->inDett = GetParam().inDett;
    Finestra* righe = Carica(QStringLiteral("frmPrvDett"), QString(), false);
    righe->inDeLiv = GetParam().inDeLiv;
    // The child windows are loaded hidden, so the visibility check further down can only pass if
    // the shell itself showed the expected one.
    for (const char* nome : {"frmPrvDeLiv", "frmGestLivelli", "frmSpeseDoc"})
        Carica(QString::fromLatin1(nome), QString(), false);

    // Presses the real button at index 1, the cancelling one, and returns the result the dialog
    // set. The cast to a reference throws if any other kind of dialog appears.
    dialoghi->RispondiCon([](QDialog& d) {
        dynamic_cast<frmMsgCom&>(d).ComEsegui[1]->click();
        return d.result();
    });
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QStringLiteral("No Chiudi"));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Richiesta di chiusura del programma")});
    EXPECT_TRUE(prova::scaricate().isEmpty());
    const int pos = finestre().IndiceForm(QString::fromLatin1(GetParam().mostrata));
    EXPECT_TRUE(finestre().Finestra(pos)->isVisible());

    dialoghi->RispondiCon([](QDialog& d) {
        dynamic_cast<frmMsgCom&>(d).ComEsegui[0]->click();
        return d.result();
    });
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QString());
    EXPECT_EQ(finestre().Conta(), 0);
}

INSTANTIATE_TEST_SUITE_P(Figlie, FineConFiglia,
                         ::testing::Values(CasoFiglia{1, -1, "frmPrvDett"}, CasoFiglia{1, 1, "frmPrvDeLiv"},
                                           CasoFiglia{1, 2, "frmGestLivelli"}, CasoFiglia{2, -1, "frmSpeseDoc"}));

// The fake header window starts with inDett at -1, which stands for no child, so the closing goes
// ahead without a question.
TEST_F(FinestreShell, FineWithoutChildWindowAsksNothing) {
    Carica(QStringLiteral("frmPrvTest"));
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QString());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_F(FinestreShell, FineWhileAModalDialogShowsAnswersMascheraModalFromThenOn) {
    Carica(QStringLiteral("frmPrvTest"));
    QVariant risposta;
    // The command is raised from inside the scripted answer, that is while the dialog is still
    // open. The dialog is left only afterwards, by the button at index 0, and the answer is kept
    // in a variable to be checked once it has gone.
    dialoghi->RispondiCon([&](QDialog& d) {
        risposta = Comando(QStringLiteral("fine"));
        dynamic_cast<frmMsgCom&>(d).ComEsegui[0]->click();
        return d.result();
    });
    frmMsgCom::msgCom(QStringLiteral("in attesa"));
    EXPECT_EQ(risposta.toString(), QStringLiteral("Maschera Modal"));
    EXPECT_TRUE(prova::scaricate().isEmpty());
    EXPECT_FALSE(principale->isVisible());

    // A later refusal of another kind still answers the stored reason.
    static_cast<Finestra*>(finestre().Finestra(1))->rifiuta = true;
    // Without a stored reason the same refusal answers "No Chiudi", as the next test shows.
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QStringLiteral("Maschera Modal"));
}

// Closing runs from the last window loaded to the first. frmSpeseDoc goes, frmPrvTestLis refuses
// and frmPrvTest is not reached, so the list holds a single name; a window already closed is not
// brought back by the refusal.
TEST_F(FinestreShell, AWindowThatRefusesStopsTheClosingAndComesForward) {
    Carica(QStringLiteral("frmPrvTest"));
    Finestra* ostinata = Carica(QStringLiteral("frmPrvTestLis"));
    ostinata->rifiuta = true;
    ostinata->hide();
    Carica(QStringLiteral("frmSpeseDoc"));
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QStringLiteral("No Chiudi"));
    EXPECT_EQ(prova::scaricate(), QStringList{QStringLiteral("frmSpeseDoc")});
    EXPECT_TRUE(ostinata->isVisible());
    EXPECT_EQ(fini, 0);
    // The stopped attempt has to set this back to 0, so that the state is the same as before the
    // request.
    EXPECT_EQ(globali().giInChiusura, 0);
}

// The help window is registered between the others but must be unloaded after them. The one
// captioned "Form principale DEL programma" stays because the caption passed in is compared
// without regard to case.
TEST_F(FinestreShell, HelpWindowsCloseAfterTheOthersThroughChiudiAiuto) {
    Carica(QStringLiteral("frmPrvTest"));
    auto* aiuto = new prova::Aiuto(QStringLiteral("frmAiuto"));
    finestre().Registra(aiuto);
    Carica(QStringLiteral("frmSpeseDoc"), QStringLiteral("Form principale DEL programma")); // kept: same caption
    Carica(QStringLiteral("frmPrvTestLis"));
    // Starts at a value other than the expected 0, so the check proves that the call wrote it.
    int indicatore = -1;
    EXPECT_TRUE(ChiudiTutteLeForm(indicatore, principale->windowTitle()));
    EXPECT_EQ(prova::scaricate(), (QStringList{"frmPrvTestLis", "frmPrvTest", "frmAiuto"}));
    EXPECT_EQ(indicatore, 0);
    EXPECT_EQ(finestre().Conta(), 2); // the main window and the one with its caption
}

// With resta set, ChiudiAiuto returns without unloading anything, and the shell has to notice that
// the window is still there. It was never shown by the test, so being visible at the end means the
// shell brought it forward.
TEST_F(FinestreShell, AHelpWindowThatStaysStopsTheClosing) {
    auto* aiuto = new prova::Aiuto(QStringLiteral("frmAiuto"));
    aiuto->resta = true;
    finestre().Registra(aiuto);
    EXPECT_EQ(Comando(QStringLiteral("fine")).toString(), QStringLiteral("No Chiudi"));
    EXPECT_TRUE(aiuto->isVisible());
}

// A main window whose unload fails.
class PrincipaleCheNonSiScarica : public frmPrincipale {
public:
    // The number and the description reach the dialog as "Errore(5): Chiamata non valida"; the
    // third argument does not appear in that text.
    void Scarica() override { throw ErroreEsecuzione(5, QStringLiteral("Chiamata non valida"), QStringLiteral("X")); }
};

TEST_F(FinestreShell, AnErrorUnloadingTheMainWindowIsShownAndTheProgramStaysRunning) {
    // Only the registry is emptied, so that another main window takes the place of the one SetUp made; the menu
    // link and the closing hook stay for the closing under test.
    finestre().Azzera();
    // Deleted only after the registry was emptied, so no entry is left pointing at it. The
    // replacement then has to be put in both places, the registry and ggFormPrincipale.
    delete principale;
    principale = new PrincipaleCheNonSiScarica;
    finestre().Registra(principale);
    globali().ggFormPrincipale = principale;
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(ChiudiMascheraPrg());
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Errore(5): Chiamata non valida")});
    EXPECT_EQ(fini, 0);
    // The menu has been disconnected once even though the program stays running.
    EXPECT_EQ(menu.chiamateDi(QStringLiteral("Disconnetti")).size(), 1);
}

// A visible window makes the close request wait and try again on a timer, here every 100
// milliseconds. Hiding the window is enough to let a later tick finish the closing, which then
// unloads it as well.
TEST_F(FinestreShell, CloseRequestWaitsWhileAWindowHoldsTheProgram) {
    Finestra* righe = Carica(QStringLiteral("frmPrvTest"));
    ChiudiProgrammaPrg(ModoChiusura::DalTimer);
    EXPECT_EQ(principale->oiTmpAttesa, 100);
    // The interval is polled because it may change only once events have been processed; the
    // window must still be visible here, or the closing would go through.
    ASSERT_TRUE(Attendi([&] { return principale->timChiudi->interval() == 100; }));
    EXPECT_TRUE(principale->timChiudi->isActive());
    EXPECT_EQ(fini, 0);
    righe->hide();
    ASSERT_TRUE(Attendi([&] { return fini == 1; }));
    EXPECT_EQ(prova::scaricate(), QStringList{QStringLiteral("frmPrvTest")});
}

// The header window is visible here too, yet it does not hold the program as it does in the test
// before: a failed start closes regardless.
TEST_F(FinestreShell, StartUpFailureClosesOnTheFirstTickWithoutAsking) {
    Carica(QStringLiteral("frmPrvTest"));
    EXPECT_TRUE(AvviaChiusura());
    ASSERT_TRUE(Attendi([&] { return fini == 1; }));
    EXPECT_EQ(finestre().Conta(), 0);
}

// A fatal message files no close request by itself: the timer stays still, and ending the program
// is left to the caller.
TEST_F(FinestreShell, FatalMessageUnloadsTheConnectionWindowAndLeavesTheMainWindowHidden) {
    Carica(QStringLiteral("frmConn"));
    MessaggioFatale(QStringLiteral("Database assente"));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Database assente")});
    EXPECT_FALSE(principale->isVisible());
    EXPECT_EQ(prova::scaricate(), QStringList{QStringLiteral("frmConn")});
    EXPECT_FALSE(principale->timChiudi->isActive());
}

// ---- opening windows ----

class Apertura : public FinestreShell {
protected:
    // Adds a maker for the header window and the launch values of the fake menu to the base
    // set-up, which has to run first because it installs the menu and the main window.
    void SetUp() override {
        FinestreShell::SetUp();
        // The maker reads caricamentoRiesce when it is called, so a test can still change the flag
        // after SetUp. It also records the new window in creata, which staying null proves that
        // nothing was made.
        finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [this] {
            auto* f = new Finestra(QStringLiteral("frmPrvTest"));
            f->caricamentoRiesce = caricamentoRiesce;
            creata = f;
            return f;
        });
        // The name after /F is written in small letters on purpose: it has to find the maker
        // registered as "frmPrvTest".
        menu.parametriLancio.osParam = QStringLiteral("/H aiuto.chm /F frmprvtest");
        menu.parametriLancio.osChiLancia = QStringLiteral("LANCIA");
        menu.parametriLancio.osKeySecLancia = QStringLiteral("SECL");
        menu.parametriLancio.osParamLancia = QStringLiteral("PARL");
    }
    bool caricamentoRiesce = true;
    Finestra* creata = nullptr;
};

// The first round makes the window and the other two must find it, so its place in the registry
// remains 1. The window's own key comes from the command, the other launch members from the menu's
// launch values.
TEST_F(Apertura, TheHeaderWindowOpensWhateverTheCaseAndBlanksWithItsLaunchMembers) {
    for (const char* nome : {"frmprvtest", "  FRMPRVTEST ", "FrmPrvTest"}) {
        SCOPED_TRACE(nome);
        Comando(QStringLiteral("passaa"), QString::fromLatin1(nome), QStringLiteral("CHIAVE"));
        ASSERT_NE(creata, nullptr);
        EXPECT_TRUE(creata->isVisible());
        EXPECT_EQ(creata->osKeySec, QStringLiteral("CHIAVE"));
        EXPECT_EQ(creata->osKeyLancia, QStringLiteral("LANCIA"));
        EXPECT_EQ(creata->osKeySecLancia, QStringLiteral("SECL"));
        EXPECT_EQ(creata->osParamLancia, QStringLiteral("PARL"));
        EXPECT_EQ(creata->osParam.toString(), menu.parametriLancio.osParam);
        EXPECT_EQ(finestre().IndiceForm(QStringLiteral("frmPrvTest")), 1);
    }
    EXPECT_EQ(creata->caricamenti, 1); // later requests found it loaded
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// No name is sent with the command, so the window comes from the /F switch in osParam, while the
// key "K9" still comes from the command itself.
TEST_F(Apertura, AttivaOpensTheWindowNamedBySwitchF) {
    Comando(QStringLiteral("attiva"), QVariant(), QStringLiteral("K9"));
    ASSERT_NE(creata, nullptr);
    EXPECT_EQ(creata->osKeySec, QStringLiteral("K9"));
    EXPECT_EQ(menu.chiamateDi(QStringLiteral("PreparaParametriLancio")).size(), 1);
}

// Tries a name used for a child window, an empty one and the right name with one more character,
// so neither a partial match nor a blank may open anything.
TEST_F(Apertura, AnyOtherNameIsUnknownAndFilesACloseRequest) {
    for (const char* nome : {"frmPrvDett", "", "frmprvtest2"}) {
        // Shown texts add up from round to round, and without this the second round would find two
        // messages.
        dialoghi->Azzera();
        Comando(QStringLiteral("passaa"), QString::fromLatin1(nome));
        EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("La form richiesta e' inesistente")}) << nome;
        EXPECT_TRUE(principale->timChiudi->isActive());
        EXPECT_EQ(principale->oiChiudi, 1);
    }
    EXPECT_EQ(creata, nullptr);
}

// A null maker withdraws the one registered by SetUp: the right name is not enough when there is
// nothing to build the window with.
TEST_F(Apertura, TheHeaderWindowWithoutAMakerIsUnknownToo) {
    finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), nullptr);
    Comando(QStringLiteral("passaa"), QStringLiteral("frmPrvTest"));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("La form richiesta e' inesistente")});
    EXPECT_TRUE(principale->timChiudi->isActive());
    EXPECT_EQ(creata, nullptr);
}

// The load leaves oiLoadOk at -1, and the shell has to react by unloading the new window and
// handing back a null pointer, so that the caller is not left with a window that is gone.
TEST_F(Apertura, AWindowWhoseLoadFailsIsUnloadedAndTheProgramCloses) {
    caricamentoRiesce = false;
    QWidget* f = nullptr;
    EXPECT_FALSE(ApriMaschera(f, QStringLiteral("frmPrvTest"), -1, {}, {}, {}, {}, true));
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(prova::scaricate(), QStringList{QStringLiteral("frmPrvTest")});
    EXPECT_EQ(fini, 1); // nothing held the program: the immediate attempt closed it
}

TEST_F(Apertura, AWindowAlreadyOpenIsActivatedAgainOnlyWithALauncherKey) {
    QWidget* f = nullptr;
    ASSERT_TRUE(ApriMaschera(f, QStringLiteral("frmPrvTest"), -1, QStringLiteral("A"), {}, {}, {}, true));
    auto* testata = static_cast<Finestra*>(f);

    // With an empty launcher key the call succeeds but leaves the open window as it was, still
    // with key "A".
    ASSERT_TRUE(ApriMaschera(f, QStringLiteral("frmprvtest"), 0, QStringLiteral("B"), QString(), {}, {}, true));
    EXPECT_EQ(testata->attivazioni, 0);
    EXPECT_EQ(testata->osKeySec, QStringLiteral("A"));

    // With the launcher key "ALTRO" the same window is activated once and takes the new keys,
    // still without a second load.
    ASSERT_TRUE(ApriMaschera(f, QStringLiteral("frmprvtest"), 0, QStringLiteral("C"), QStringLiteral("ALTRO"),
                             QStringLiteral("S"), QStringLiteral("P"), true));
    EXPECT_EQ(testata->attivazioni, 1);
    EXPECT_EQ(testata->osKeySec, QStringLiteral("C"));
    EXPECT_EQ(testata->osKeyLancia, QStringLiteral("ALTRO"));
    EXPECT_EQ(testata->caricamenti, 1);
}

// A plain QWidget has none of the shell's interfaces, so the launch fails with error 438. The
// report goes to the menu, as the argument at index 2 of InviaComandoMenu, and a close request is
// filed.
TEST_F(Apertura, AWindowWithoutTheLaunchContractIsReportedToTheMenuAndClosesTheProgram) {
    finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmPrvTest"));
        return w;
    });
    QWidget* f = nullptr;
    EXPECT_FALSE(ApriMaschera(f, QStringLiteral("frmPrvTest"), -1, {}, {}, {}, {}, true));
    const auto messaggi = menu.chiamateDi(QStringLiteral("InviaComandoMenu"));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].argomenti.value(2).toString().startsWith(QStringLiteral("Errore(438): ")));
    EXPECT_TRUE(principale->timChiudi->isActive());
    // Deleting a null pointer does nothing, so this holds whether or not the failed call left the
    // window in f.
    delete f;
}

// ---- leaving the header window ----

struct CasoUscita {
    const char* keyLancia;
    bool daMenu;
    // Expected number of calls that give the focus back to the menu; the next field does the same
    // for requests to launch the calling program.
    int restituisci;
    int lanci;
};

class Uscita : public FinestreShell, public ::testing::WithParamInterface<CasoUscita> {};

// Whatever the way out, the window's key is released once, the close request is filed and
// gbChiusuraDaMenu is cleared, so that the flag counts for one exit only.
TEST_P(Uscita, HandsControlBackAndFilesTheCloseRequest) {
    Finestra* testata = Carica(QStringLiteral("frmPrvTest"));
    testata->osKeySec = QStringLiteral("DOC1");
    testata->osKeyLancia = QString::fromLatin1(GetParam().keyLancia);
    testata->osKeySecLancia = QStringLiteral("S");
    testata->osParamLancia = QStringLiteral("P");
    globali().gbChiusuraDaMenu = GetParam().daMenu;
    QWidget* w = testata;
    UscitaMaschera(w, -1);
    EXPECT_EQ(menu.chiamateDi(QStringLiteral("RestituisciFuoco")).size(), GetParam().restituisci);
    const auto lanci = menu.chiamateDi(QStringLiteral("RichiediLancio"));
    ASSERT_EQ(lanci.size(), GetParam().lanci);
    if (!lanci.isEmpty()) {
        // The calling program is launched again with the values it passed when it opened this
        // window: its key, then "S" and "P".
        EXPECT_EQ(lanci[0].argomenti, (QVariantList{QString::fromLatin1(GetParam().keyLancia), "S", "P"}));
    }
    EXPECT_FALSE(globali().gbChiusuraDaMenu);
    EXPECT_TRUE(principale->timChiudi->isActive());
    const auto rilasci = menu.chiamateDi(QStringLiteral("RilasciaChiaveSec"));
    ASSERT_EQ(rilasci.size(), 1);
    EXPECT_EQ(rilasci[0].argomenti.value(0).toString(), QStringLiteral("DOC1"));
}

// With no launcher the focus goes back to the menu. With "PRG7" that program is launched instead,
// unless the closing came from the menu, in which case neither call is made.
INSTANTIATE_TEST_SUITE_P(Uscite, Uscita,
                         ::testing::Values(CasoUscita{"", false, 1, 0}, CasoUscita{"PRG7", false, 0, 1},
                                           CasoUscita{"PRG7", true, 0, 0}));

// The fake's osKeySec is left unset, and there is then no key to give back to the menu.
TEST_F(FinestreShell, ABlankWindowKeyIsNotReleased) {
    Finestra* testata = Carica(QStringLiteral("frmPrvTest"));
    QWidget* w = testata;
    UscitaMaschera(w, -1);
    EXPECT_TRUE(menu.chiamateDi(QStringLiteral("RilasciaChiaveSec")).isEmpty());
}

// The failure is told to the user in a dialog, because the menu that would normally receive the
// message cannot be reached.
TEST_F(FinestreShell, AMenuThatIsGoneIsReportedWhenControlGoesBack) {
    menu.menuAssente = true;
    TornaAlMenuPrg();
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Il menu non è più disponibile")});
}

} // namespace
