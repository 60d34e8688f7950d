/*
 * Checks how the program finds, assigns, checks and restores its printer, working against a
 * scripted set of printers. The fixture reads the program's printer list before a third printer is
 * installed, so the tests can compare a printer known since the start with one that came later.
 * The first successful assignment of a listed printer is the turning point: giStampanteCambiata
 * becomes 1, and from then on a printer outside the list can no longer be reached. The tests
 * without the fixture cover text parsing, session names, network names and the missing-default
 * notice, and put back the globals they change.
 */
#include "CorvaneUtilStampe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "FileIni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "OpzioniStampa.h"
#include "StampantiDiProva.h"

using namespace printing;

namespace {

// A workstation with "Ufficio" (the system default) and "Etichette" installed when the program starts, and
// "Magazzino" installed afterwards.
class UtilStampe : public ::testing::Test {
protected:
    // The flag is a global that outlives a test, so it is zeroed before and after each one.
    void SetUp() override {
        giStampanteCambiata() = 0;
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Aggiungi(QStringLiteral("Etichette"), QStringLiteral("Zebra"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        // Asking for the list here fixes it at two printers. If "Magazzino" were added before this
        // line it would belong to the start list, and the tests on later printers would prove
        // nothing.
        ASSERT_EQ(stampantiProgramma().Printers().size(), 2);
        stampanti.Aggiungi(QStringLiteral("Magazzino"));
    }
    // An answer left in the queue means an expected dialog did not appear; an unanswered one means
    // a dialog came up that the test did not foresee.
    void TearDown() override {
        giStampanteCambiata() = 0;
        EXPECT_TRUE(dialoghi->codaVuota());
        EXPECT_EQ(dialoghi->senzaRisposta(), 0);
    }

    StampantiDiProva stampanti;
    DialoghiDiProva dialoghi;
};

TEST_F(UtilStampe, TheDefaultPrinterAmongThoseKnownSinceStart) {
    // The missing name starts as "x" so that the blank found below can only come from the
    // function.
    QString nome, mancante = QStringLiteral("x"), porta;
    const auto s = StampantePredefinita(nome, mancante, porta);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->DeviceName, QStringLiteral("Ufficio"));
    EXPECT_EQ(nome, QStringLiteral("Ufficio"));
    EXPECT_TRUE(mancante.isEmpty());
    EXPECT_EQ(porta, QStringLiteral("cups:Ufficio"));
}

TEST_F(UtilStampe, ADefaultInstalledAfterStartIsMissing) {
    stampanti.Predefinita(QStringLiteral("Magazzino"));
    QString nome, mancante, porta;
    // No printer is returned, the name stays blank and the second output carries "Magazzino". That
    // output tells a default the program cannot see from having no default at all.
    EXPECT_FALSE(StampantePredefinita(nome, mancante, porta).has_value());
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_EQ(mancante, QStringLiteral("Magazzino"));
}

TEST_F(UtilStampe, NoDefaultPrinterGivesThreeBlanks) {
    stampanti.Predefinita(QString());
    // Filled beforehand, so a function that returned without writing its outputs would fail here.
    QString nome = QStringLiteral("a"), mancante = QStringLiteral("b"), porta = QStringLiteral("c");
    EXPECT_FALSE(StampantePredefinita(nome, mancante, porta).has_value());
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_TRUE(mancante.isEmpty());
    EXPECT_TRUE(porta.isEmpty());
}

TEST_F(UtilStampe, APrinterOfTheStartListIsAssignedAndThenOutsidersFailAtOnce) {
    OpzioniStampa opzioni;
    opzioni.osNomeStampante = QStringLiteral("ETICHETTE"); // names ignore case
    EXPECT_TRUE(ImpostaStampante(opzioni, 0));
    EXPECT_EQ(giStampanteCambiata(), 1);
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Etichette"));
    // A listed printer is assigned directly, so no earlier default has to be remembered in
    // StampanteDefOri. The next test shows the case where it is.
    EXPECT_FALSE(opzioni.ovLeggiPar(QStringLiteral("StampanteDefOri")).isValid());

    // Once a printer has been assigned, the detour through the program's own default is closed.
    // The failure leaves that default unset and "Etichette" still current.
    opzioni.osNomeStampante = QStringLiteral("Magazzino");
    EXPECT_FALSE(ImpostaStampante(opzioni, 0));
    EXPECT_TRUE(stampantiProgramma().DevicePropria().isEmpty());
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Etichette"));
}

TEST_F(UtilStampe, APrinterInstalledAfterStartIsReachedAsTheProgramsDefaultWhileNoneWasAssigned) {
    OpzioniStampa opzioni;
    opzioni.osNomeStampante = QStringLiteral("Magazzino");
    EXPECT_TRUE(ImpostaStampante(opzioni, 0));
    // The default being replaced is noted in the options. giStampanteCambiata stays 0 below
    // because this route changes the program's default and assigns no printer.
    EXPECT_EQ(opzioni.ovLeggiPar(QStringLiteral("StampanteDefOri")).toString(), QStringLiteral("Ufficio"));
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Magazzino"));
    EXPECT_EQ(giStampanteCambiata(), 0);
    // The system's own default is never rewritten.
    EXPECT_EQ(stampanti.sistema().Predefinita(), QStringLiteral("Ufficio"));
}

TEST_F(UtilStampe, ABlankPrinterNameMeansTheCurrentPrinter) {
    OpzioniStampa opzioni;
    EXPECT_TRUE(ImpostaStampante(opzioni, 0));
    EXPECT_EQ(giStampanteCambiata(), 0);
    EXPECT_TRUE(VerificaStampante(QString(), 1, QString()));
}

TEST_F(UtilStampe, TheCheckLeavesTheDefaultAsItFoundIt) {
    // "magazzino" is outside the start list, yet the check succeeds without a dialog. No program
    // default may remain afterwards, or a mere check would redirect later prints.
    EXPECT_TRUE(VerificaStampante(QStringLiteral("magazzino"), 1, QString()));
    EXPECT_TRUE(stampantiProgramma().DevicePropria().isEmpty());
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Ufficio"));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_F(UtilStampe, AfterAnAssignmentTheCheckOfAnOutsiderWarns) {
    OpzioniStampa opzioni;
    opzioni.osNomeStampante = QStringLiteral("Etichette");
    ASSERT_TRUE(ImpostaStampante(opzioni, 0));
    dialoghi->Rispondi(1);
    // The third argument is the printer the message names as the one that will be used instead.
    EXPECT_FALSE(VerificaStampante(QStringLiteral("Magazzino"), 1, QStringLiteral("Ufficio")));
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_EQ(dialoghi->testi().constFirst(),
              QStringLiteral("Impossibile impostare la stampante predefinita\r\nLa stampa verrà fatta su Ufficio\r\n"
                             "per stampare su Magazzino uscire dal programma e rientrare"));
}

TEST_F(UtilStampe, APrinterWithoutAPortIsNeverMadeTheDefault) {
    stampanti.Aggiungi(QStringLiteral("Rotta"), QStringLiteral("Generic"), QStringLiteral(""));
    EXPECT_FALSE(ImpostaPredefWindows(QStringLiteral("Rotta")));
    EXPECT_FALSE(ImpostaPredefWindows(QString()));
    // Refused requests must leave the program's own default untouched.
    EXPECT_TRUE(stampantiProgramma().DevicePropria().isEmpty());
}

TEST_F(UtilStampe, RestoringTheDefaultOnlyAfterAnAssignment) {
    QString nome, mancante, porta;
    // Nothing has been assigned yet, so the call returns with the name still blank. After the
    // assignment below, the same call fills it and makes "Ufficio" current again.
    RipristinaStampantePredef(nome, mancante, porta);
    EXPECT_TRUE(nome.isEmpty());
    OpzioniStampa opzioni;
    opzioni.osNomeStampante = QStringLiteral("Etichette");
    ASSERT_TRUE(ImpostaStampante(opzioni, 0));
    RipristinaStampantePredef(nome, mancante, porta);
    EXPECT_EQ(nome, QStringLiteral("Ufficio"));
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Ufficio"));
}

TEST_F(UtilStampe, TheListSkipsBlankNamesAndKeepsTheOthersAsTheyAre) {
    stampanti.Aggiungi(QStringLiteral("   "));
    stampanti.Aggiungi(QStringLiteral(" Ufficio 2 "));
    QStringList nomi, porte;
    ElencoStampanti(nomi, porte);
    // "Magazzino" appears although it came after the start list was read. A name of three spaces
    // is dropped, but the spaces around "Ufficio 2" survive, because the name must still match the
    // system's.
    EXPECT_EQ(nomi, QStringList({QStringLiteral("Ufficio"), QStringLiteral("Etichette"), QStringLiteral("Magazzino"),
                                 QStringLiteral(" Ufficio 2 ")}));
    // The two lists run in parallel: the port at index 2 belongs to the name at index 2.
    ASSERT_EQ(porte.size(), nomi.size());
    EXPECT_EQ(porte[2], QStringLiteral("cups:Magazzino"));
}

TEST(SeparaDriverPorta, DriverAndPortOfAProfileValue) {
    const struct {
        const char* valore;
        const char* driver;
        const char* porta;
    } casi[] = {{"winspool,Ne00:,15,45", "winspool", "Ne00:"},
                {"winspool,LPT1:", "winspool", ""},
                {"winspool", "", ""},
                {"", "", ""},
                {",cups:x,", "", "cups:x"}};
    for (const auto& c : casi) {
        // The port is the text between the first and second comma: "winspool,Ne00:,15,45" gives
        // "Ne00:", while "winspool,LPT1:" gives a blank because no second comma closes it. The "?"
        // shows that both outputs are written even when blank.
        QString driver = QStringLiteral("?"), porta = QStringLiteral("?");
        SeparaDriverPorta(QString::fromLatin1(c.valore), driver, porta);
        EXPECT_EQ(driver, QString::fromLatin1(c.driver)) << c.valore;
        EXPECT_EQ(porta, QString::fromLatin1(c.porta)) << c.valore;
    }
}

TEST(StampanteSessione, WithoutAPatternNoPrinterBelongsToAnotherSession) {
    EXPECT_FALSE(StampanteAltraSessione(QStringLiteral("HP (da 3)"), 2));
    EXPECT_EQ(NomeStampanteSessione(QStringLiteral("HP (da 3)")), QStringLiteral("HP (da 3)"));
    gsModelloStampSessione() = QStringLiteral("(da %§)");
    glSessione() = 2;
    // With glSessione at 2, a name carrying 3 belongs to another session, and case is ignored. A
    // name carrying 2 does not, and with 1 as second argument even the 3 gives false.
    EXPECT_TRUE(StampanteAltraSessione(QStringLiteral("HP (DA 3)"), 2));
    EXPECT_FALSE(StampanteAltraSessione(QStringLiteral("HP (da 2)"), 2));
    EXPECT_FALSE(StampanteAltraSessione(QStringLiteral("HP (da 3)"), 1));
    // The session's own number is turned back into the pattern's placeholder, so the name no
    // longer depends on the session.
    EXPECT_EQ(NomeStampanteSessione(QStringLiteral("HP (da 2)")), QStringLiteral("HP (da %§)"));
    gsModelloStampSessione().clear();
    glSessione() = 0;
}

TEST(StampanteDiRete, BackslashNamesOnAnNtSystemOnly) {
    MenuClientDiProva menu;
    auto& g = shell::globali();
    MenuClient* prima = g.ggMenuClient;
    // The menu client lives on this test's stack, so the earlier pointer must return to the global
    // before the test ends.
    g.ggMenuClient = &menu;
    menu.ImpostaParametro(QStringLiteral("OSPlatform"), QStringLiteral("2"));
    EXPECT_TRUE(StampanteDiRete({QStringLiteral("\\\\server\\hp"), QString(), QString()}));
    EXPECT_FALSE(StampanteDiRete({QStringLiteral("hp"), QString(), QString()}));
    menu.ImpostaParametro(QStringLiteral("OSPlatform"), QStringLiteral("1"));
    EXPECT_FALSE(StampanteDiRete({QStringLiteral("\\\\server\\hp"), QString(), QString()}));
    g.ggMenuClient = prima;
}

TEST(AvvisoPredefAssente, TellsAndBlanksTheSavedPrinterOfThePrint) {
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("brenvo.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ListaPrev]\nNomeStampante=Ufficio\nNomePorta=cups:Ufficio\n");
    f.close();
    auto& g = shell::globali();
    const QString prima = g.gsIniTerminale;
    g.gsIniTerminale = ini;
    DialoghiDiProva dialoghi;
    dialoghi->Rispondi(1);
    AvvisoPredefAssente(QStringLiteral("NomeStampante"), QStringLiteral("Magazzino"), QStringLiteral("ListaPrev"));
    // Put back before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave the global pointing into a deleted folder.
    g.gsIniTerminale = prima;
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_EQ(dialoghi->testi().constFirst(),
              QStringLiteral("Nella lista delle stampanti non è disponibile la stampante predefinita Magazzino\r\n"
                             "Uscire dal programma e rientrare per avere impostato la stampante predefinita"));
    // The file is read as raw text: the printer's key must still be there with an empty value, and
    // the port's key must be unchanged.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("NomeStampante=\n")) ||
                testo.contains(QStringLiteral("NomeStampante=\r\n")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("NomePorta=cups:Ufficio")));
}

} // namespace
