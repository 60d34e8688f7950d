/*
 * Runs the menu client that works from an ini file against real files, processes and local sockets
 * in a temporary folder. Connetti comes first: until it succeeds, reads raise an error. After
 * that, parameters, dates, user and launch settings are read from the file's sections, programs
 * are started with an argument list, and commands from other processes arrive on a socket and are
 * raised as the EseguiComando signal. The last tests call the static helpers of the socket service
 * directly: how a command's parameter is built and which private folder is accepted.
 */
#include "MenuClientFile.h"
#include "MenuClientServizio.h"

#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FileIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// Several tests depend on details of this text. The program's ini path is relative, so it must be
// resolved; ScoZona is present but empty, unlike a missing key; the TastiCtrl keys include a
// negative number; the Lancio.K7 section leaves out osTipoForm. Changing one of these changes what
// the tests prove.
const QByteArray kMenu = "; menu di prova\n"
                         "[Menu]\n"
                         "FileIniProgramma=ini/brenvo.ini\n"
                         "DataLavoro=2024-03-15\n"
                         "NomeUtente=mrossi\n"
                         "[Parametri]\n"
                         "DescCorv=Ditta Prova\n"
                         "PwdDbCorv=segreta\n"
                         "[Mag]\n"
                         "NumDecQta=3\n"
                         "[Personal.Tutti]\n"
                         "DataMinima=01/01/2000\n"
                         "[Personal.Preventivi]\n"
                         "ScoZona=\n"
                         "[TastiCtrl]\n"
                         "65=1\n"
                         "-66=Dtesto\n"
                         "[Lancio.K7]\n"
                         "osParam=/F frmprvtest\n"
                         "osChiLancia=Ordini\n";

// Waits (running the event loop) until `fatto` holds or a few seconds have passed.
bool Attendi(const std::function<bool()>& fatto) {
    // The 10000 ms are a ceiling, not a delay: the wait ends as soon as the condition holds. On
    // timeout it returns false, so the callers assert on the result before reading what they
    // waited for.
    return QTest::qWaitFor(fatto, 10000);
}

// Each test gets its own folder, its own copy of the menu file and an unconnected client. Members
// are destroyed in reverse order, so m_menu goes while m_dir and the files in it still exist: keep
// m_dir declared first.
class MenuClientFileProva : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(FileMenu());
        // A fatal failure here keeps the test body from running, so no test works on a missing
        // menu file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kMenu);
        f.close();
        // The file starts readable by its owner alone, the state that the test on written
        // parameters expects to find again after the client has rewritten it.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    QString FileMenu() const { return m_dir.filePath(QStringLiteral("menu.ini")); }

    void Connetti() { m_menu.Connetti(FileMenu(), QStringLiteral("Quotix"), QStringLiteral("A B")); }

    // A program that writes the arguments it received, one a line, into `uscita`.
    QString ProgrammaCheScrive(const QString& uscita) const {
        const QString percorso = m_dir.filePath(QStringLiteral("programma.sh"));
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to a .tmp file and then renames it, so a test that waits for `uscita`
        // to exist never reads half of it. The quoted "$@" keeps an argument with spaces whole:
        // "2024 15" gives one line, not two.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + uscita.toUtf8() + ".tmp\"\nmv \"" +
                uscita.toUtf8() + ".tmp\" \"" + uscita.toUtf8() + "\"\n");
        // Closing flushes the text to disk; the script must be complete and no longer open for
        // writing when it is started.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return percorso;
    }

    QStringList Righe(const QString& percorso) const {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The script ends every line with a newline, so "a\nb\n" splits into "a", "b" and an empty
        // last piece, dropped here. split returns at least one piece, so this holds for an empty
        // file too.
        righe.removeLast();
        return righe;
    }

    QTemporaryDir m_dir;
    MenuClientFile m_menu;
};

TEST_F(MenuClientFileProva, NoMenuWhenTheIdentifierIsBlankOrTheFileCannotBeRead) {
    // A null identifier, one of blanks only, a missing file and a folder in place of a file all
    // count as "no menu" and give the same error number.
    for (const QString& id :
         {QString(), QStringLiteral("   "), m_dir.filePath(QStringLiteral("manca.ini")), m_dir.path()}) {
        MenuClientFile menu;
        try {
            menu.Connetti(id, QStringLiteral("Quotix"), QString());
            ADD_FAILURE() << "no error for " << id.toStdString();
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), NumeriErroreMenu::MenuNonInEsecuzione) << id.toStdString();
        }
        // A failed Connetti must leave the client unconnected, so a later read raises an error
        // instead of answering with a default.
        EXPECT_THROW(menu.LeggiParametro(QStringLiteral("DescCorv")), ErroreEsecuzione);
    }
}

// A parameter file that is there but damaged says that it cannot be read, naming it; nothing is answered.
TEST_F(MenuClientFileProva, ADamagedParameterFileCannotBeRead) {
    // Four kinds of damage: NUL bytes after valid lines, a UTF-8 sequence cut after its first
    // byte, keys without the [Menu] section, and an empty file.
    const std::pair<const char*, QByteArray> casi[] = {
        {"binario", QByteArray("[Menu]\nFileIniProgramma=brenvo.ini\n") + QByteArray(4, '\0')},
        {"utf8", QByteArray("[Menu]\nNomeUtente=Ros\xC3\n")},
        {"senzaMenu", QByteArray("FileIniProgramma=brenvo.ini\nDataLavoro=20/05/2024\n")},
        {"vuoto", QByteArray()},
    };
    for (const auto& [nome, contenuto] : casi) {
        SCOPED_TRACE(nome);
        const QString percorso = m_dir.filePath(QString::fromLatin1(nome) + QStringLiteral(".ini"));
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        f.close();
        MenuClientFile menu;
        try {
            menu.Connetti(percorso, QStringLiteral("Quotix"), QString());
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreEsecuzione& e) {
            // The number differs from the one for a missing file, so the caller can tell "no menu"
            // from "a menu file that cannot be read". The message carries the full path.
            EXPECT_EQ(e.numero(), NumeriErrore::AccessoPercorso);
            EXPECT_EQ(e.descrizione(),
                      QStringLiteral("Impossibile leggere il file dei parametri del menu ") + percorso);
        }
        EXPECT_THROW(menu.FileIniProgramma(), ErroreEsecuzione);
    }
}

TEST_F(MenuClientFileProva, NothingIsAnsweredBeforeConnetti) {
    EXPECT_THROW(m_menu.LeggiParametro(QStringLiteral("DescCorv")), ErroreEsecuzione);
    EXPECT_THROW(m_menu.RestituisciFuoco(QStringLiteral("Tutti")), ErroreEsecuzione);
}

// `nome` holds UTF-8 bytes, since the personal names contain "§"; the test decodes it with
// fromUtf8.
struct CasoParametro {
    const char* nome;
    QVariant atteso;
};

class ParametriFileMenu : public MenuClientFileProva, public ::testing::WithParamInterface<CasoParametro> {};

TEST_P(ParametriFileMenu, CompanyAndPersonalParametersWithDefaultsAndTheNotSetMarker) {
    Connetti();
    // Each case passes the same default, so the result shows its source: "DEF" when a company
    // parameter is missing, the marker when a personal one is, and the file's value otherwise.
    EXPECT_EQ(m_menu.LeggiParametro(QString::fromUtf8(GetParam().nome), QStringLiteral("DEF")), GetParam().atteso);
}

// A name with a dot is looked up in the section before the dot, one without in [Parametri]. The
// literals are split after \xA7 because a hex escape takes in every hex digit that follows: joined
// to "DataMinima" it would swallow "Da" as well.
INSTANTIATE_TEST_SUITE_P(Casi, ParametriFileMenu,
                         ::testing::Values(CasoParametro{"DescCorv", QStringLiteral("Ditta Prova")},
                                           CasoParametro{"Mag.NumDecQta", QStringLiteral("3")},
                                           CasoParametro{"MAG.numdecqta", QStringLiteral("3")},
                                           CasoParametro{"Mag.Assente", QStringLiteral("DEF")},
                                           CasoParametro{"Assente", QStringLiteral("DEF")},
                                           CasoParametro{"Personal.Tutti.\xC2\xA7"
                                                         "DataMinima",
                                                         QStringLiteral("01/01/2000")},
                                           CasoParametro{"Personal.Tutti.\xC2\xA7"
                                                         "Assente",
                                                         QStringLiteral("§ç~$!^")},
                                           // a personal parameter set empty is empty, not "not set"
                                           CasoParametro{"Personal.Preventivi.\xC2\xA7"
                                                         "ScoZona",
                                                         QString()}));

TEST_F(MenuClientFileProva, WrittenParametersLandInTheirSectionAndTheFileStaysOwnerOnly) {
    Connetti();
    // Three shapes of name go to three places: "Pdf.Cartella" creates key Cartella in a new
    // section Pdf, a name without a dot goes to [Parametri], and a personal name goes to
    // [Personal.Tutti].
    m_menu.ScriviParametro(QStringLiteral("Pdf.Cartella"), QString(), QStringLiteral("/tmp/pdf"));
    m_menu.ScriviParametro(QStringLiteral("DescCorv"), QString(), QStringLiteral("Nuova Ditta"));
    m_menu.ScriviParametro(NomeParPersonale(QStringLiteral("Tutti"), QStringLiteral("Massimizzato")), QString(),
                           QStringLiteral("tutti"));

    // The check reads through a separate FileIni, so it sees what reached the disk and not what
    // the client may remember. NumDecQta, which nobody wrote, has to survive the rewriting.
    FileIni file(FileMenu());
    EXPECT_EQ(file.Leggi(QStringLiteral("Pdf"), QStringLiteral("Cartella")), QStringLiteral("/tmp/pdf"));
    EXPECT_EQ(file.Leggi(QStringLiteral("Parametri"), QStringLiteral("DescCorv")), QStringLiteral("Nuova Ditta"));
    EXPECT_EQ(file.Leggi(QStringLiteral("Personal.Tutti"), QStringLiteral("Massimizzato")), QStringLiteral("tutti"));
    EXPECT_EQ(file.Leggi(QStringLiteral("Mag"), QStringLiteral("NumDecQta")), QStringLiteral("3"));
    EXPECT_EQ(m_menu.LeggiParametro(QStringLiteral("pdf.cartella")), QVariant(QStringLiteral("/tmp/pdf")));
    const auto altri = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(FileMenu()) & altri);
}

TEST_F(MenuClientFileProva, ProgramIniWorkingDateUserAndWorkstationComeFromTheFile) {
    Connetti();
    // A relative path is taken from the folder of the menu file, not from the current directory;
    // the absolute one written further down comes back unchanged.
    EXPECT_EQ(m_menu.FileIniProgramma(), m_dir.filePath(QStringLiteral("ini/brenvo.ini")));
    EXPECT_EQ(m_menu.DataLavoro(), QDate(2024, 3, 15));
    EXPECT_EQ(m_menu.NomeUtente(), QStringLiteral("mrossi"));
    EXPECT_FALSE(m_menu.NomeTerminale().isEmpty());

    // The file is changed here behind the connected client. The answers that follow show that it
    // picks up the new values without a second Connetti.
    FileIni file(FileMenu());
    file.Scrivi(QStringLiteral("Menu"), QStringLiteral("FileIniProgramma"), QStringLiteral("/etc/x/brenvo.ini"));
    file.Scrivi(QStringLiteral("Menu"), QStringLiteral("NomeUtente"), QString());
    // The working date is accepted in two forms, year first as in 2024-03-15 and day first as in
    // 31/12/2023.
    file.Scrivi(QStringLiteral("Menu"), QStringLiteral("DataLavoro"), QStringLiteral("31/12/2023"));
    EXPECT_EQ(m_menu.FileIniProgramma(), QStringLiteral("/etc/x/brenvo.ini"));
    EXPECT_FALSE(m_menu.NomeUtente().isEmpty()) << "blank: the system user";
    EXPECT_EQ(m_menu.DataLavoro(), QDate(2023, 12, 31));

    file.Scrivi(QStringLiteral("Menu"), QStringLiteral("DataLavoro"), QString());
    EXPECT_EQ(m_menu.DataLavoro(), QDate::currentDate());
    // A blank date means today, but a date that does not exist is an error: falling back to today
    // would hide the mistake in the file.
    file.Scrivi(QStringLiteral("Menu"), QStringLiteral("DataLavoro"), QStringLiteral("31/02/2023"));
    try {
        m_menu.DataLavoro();
        FAIL() << "an impossible date must raise";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::TipoNonCorrispondente);
    }
    // With the section gone after connecting, the path is simply empty, whereas Connetti refuses a
    // file that lacks [Menu] from the start.
    file.CancellaSezione(QStringLiteral("Menu"));
    EXPECT_TRUE(m_menu.FileIniProgramma().isEmpty());
}

TEST_F(MenuClientFileProva, MenuCommandsAreAnsweredAndMsgBoxGoesThroughTheDialogs) {
    DialoghiDiProva dialoghi;
    Connetti();
    EXPECT_TRUE(m_menu.InviaComandoMenu(QStringLiteral("PrepProcCorr"), QStringLiteral("Tutti"))
                    .toString()
                    .startsWith(QStringLiteral("Quotix:")));
    // The number may come as the first element of a list or on its own: both forms give "SEG27",
    // and the command name matches in any case.
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("AddSeg"), QStringLiteral("Tutti"),
                                      QVariantList{27, QStringLiteral("Quotix:1")}),
              QVariant(QStringLiteral("SEG27")));
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("addseg"), QStringLiteral("Tutti"), 27),
              QVariant(QStringLiteral("SEG27")));
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("TastiCtrl"), QStringLiteral("Tutti"), 65),
              QVariant(QStringLiteral("1")));
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("TastiCtrl"), QStringLiteral("Tutti"), -66),
              QVariant(QStringLiteral("Dtesto")));
    // A key that is not in [TastiCtrl] answers with an empty string, not with an invalid QVariant.
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("TastiCtrl"), QStringLiteral("Tutti"), 67), QVariant(QString()));
    // Nothing has been launched yet, and the answer is 1. Later tests get 2 after a failed launch
    // and 3 after a program has started.
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("Partito"), QStringLiteral("Tutti"), QStringLiteral("PrnDoc")),
              QVariant(1));

    m_menu.InviaComandoMenu(QStringLiteral("MsgBox"), QStringLiteral("Tutti"), QStringLiteral("Errore(5): prova"));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].tipo, QStringLiteral("MsgBox"));
    EXPECT_EQ(dialoghi->mostrati()[0].testo, QStringLiteral("Errore(5): prova"));
}

TEST_F(MenuClientFileProva, PreparaParametriLancioLoadsTheWindowKeysLaunchParameters) {
    MenuClientFile menu(ParametriLancioMenu{QStringLiteral("/H aiuto.chm"), {}, {}, {}, QStringLiteral("1")});
    menu.Connetti(FileMenu(), QStringLiteral("Quotix"), QString());
    // An unknown window key answers 0 and leaves the parameters given to the constructor in place.
    // A known one, found in any case ("k7" for Lancio.K7), answers -1 and replaces them.
    EXPECT_EQ(menu.PreparaParametriLancio(QStringLiteral("Assente")), QVariant(0));
    EXPECT_EQ(menu.ParametriLancio().osParam, QStringLiteral("/H aiuto.chm"));
    EXPECT_EQ(menu.PreparaParametriLancio(QStringLiteral("k7")), QVariant(-1));
    EXPECT_EQ(menu.ParametriLancio().osParam, QStringLiteral("/F frmprvtest"));
    EXPECT_EQ(menu.ParametriLancio().osChiLancia, QStringLiteral("Ordini"));
    // The section has no osTipoForm, so the field is empty after loading.
    EXPECT_TRUE(menu.ParametriLancio().osTipoForm.isEmpty());
}

TEST(MenuClientFileLancio, LaunchParametersFromTheCommandLine) {
    // A switch takes the whole next element as its value, even one that starts with a slash as "/F
    // frmprvtest /RO" does, and "/lp" is recognised in lower case. The closing "/LT" has nothing
    // after it.
    const auto p = MenuClientFile::LancioDaArgomenti(
        {QStringLiteral("quotix"), QStringLiteral("/M"), QStringLiteral("m.ini"), QStringLiteral("/lp"),
         QStringLiteral("/F frmprvtest /RO"), QStringLiteral("/LC"), QStringLiteral("Ordini"), QStringLiteral("/LS"),
         QStringLiteral("2024 15"), QStringLiteral("/LT")});
    EXPECT_EQ(p.osParam, QStringLiteral("/F frmprvtest /RO"));
    EXPECT_EQ(p.osChiLancia, QStringLiteral("Ordini"));
    EXPECT_EQ(p.osKeySecLancia, QStringLiteral("2024 15"));
    EXPECT_TRUE(p.osParamLancia.isEmpty());
    EXPECT_TRUE(p.osTipoForm.isEmpty()) << "a switch without a value is ignored";
}

TEST_F(MenuClientFileProva, RichiediLancioPassesAnArgumentListThatNoShellInterprets) {
    const QString uscita = m_dir.filePath(QStringLiteral("argomenti.txt"));
    const QString trappola = m_dir.filePath(QStringLiteral("trappola"));
    FileIni(FileMenu()).Scrivi(QStringLiteral("Programmi"), QStringLiteral("Ordini"), ProgrammaCheScrive(uscita));
    Connetti();
    // Through a shell, either the ";" or the "$(...)" would create the file `trappola`. Spaces and
    // quotes are there to show that the text is neither split nor stripped.
    const QString parametro =
        QStringLiteral("a b; touch ") + trappola + QStringLiteral(" $(touch ") + trappola + QStringLiteral(") 'c'");

    m_menu.RichiediLancio(QStringLiteral("Ordini"), QStringLiteral("2024 15"), parametro);

    ASSERT_TRUE(Attendi([&] { return QFile::exists(uscita); }));
    // The two keys travel as one argument after /P, joined by a space: "Ordini" and "2024 15" give
    // "Ordini 2024 15". /LC carries the program name that was given to Connetti.
    EXPECT_EQ(Righe(uscita),
              (QStringList{QStringLiteral("/M"), FileMenu(), QStringLiteral("/P"), QStringLiteral("Ordini 2024 15"),
                           QStringLiteral("/LC"), QStringLiteral("Quotix"), QStringLiteral("/LP"), parametro}));
    EXPECT_FALSE(QFile::exists(trappola));
}

TEST_F(MenuClientFileProva, AProgramThatIsNotConfiguredIsAFailedLaunch) {
    Connetti();
    EXPECT_THROW(m_menu.RichiediLancio(QStringLiteral("Sconosciuto"), QString(), QString()), ErroreEsecuzione);
    // The failure is reported three ways: the exception, a text left in the shared value
    // RisUltPrgLanc, and the answer 2 to Partito for that name.
    EXPECT_FALSE(m_menu.LeggiValoreCondiviso(QStringLiteral("RisUltPrgLanc")).toString().isEmpty());
    EXPECT_EQ(
        m_menu.InviaComandoMenu(QStringLiteral("Partito"), QStringLiteral("Tutti"), QStringLiteral("Sconosciuto")),
        QVariant(2));
}

TEST_F(MenuClientFileProva, ClosingATransferWritesTheValuesAndStartsThePrimaryKeysProgram) {
    const QString uscita = m_dir.filePath(QStringLiteral("argomenti.txt"));
    FileIni(FileMenu()).Scrivi(QStringLiteral("Programmi"), QStringLiteral("PrnDoc"), ProgrammaCheScrive(uscita));
    Connetti();
    // While closing the transfer the client asks the program which keys to launch. The first
    // answer, "PrnDoc", also selects the entry in [Programmi]; together they become the argument
    // "PrnDoc SPre".
    QObject::connect(&m_menu, &MenuClient::EseguiComando,
                     [](const QString&, const QString&, const QString& comando, const QVariant&, QVariant& risposta) {
                         if (comando == QStringLiteral("keyprgprim"))
                             risposta = QStringLiteral("PrnDoc");
                         else if (comando == QStringLiteral("keyprgsec"))
                             risposta = QStringLiteral("SPre");
                     });

    m_menu.ScriviValoreCondiviso(QStringLiteral("PrnDocProgramma"), 12, -1, QStringLiteral("QuotixA B"));
    m_menu.ScriviValoreCondiviso(QStringLiteral("PrnDocTipoStampa"), 12, -1, 2);
    // The tag names both the section that receives the values, [Valori.SelezioneDaFile], and the
    // /LV argument, which tells the started program where to find them. The section can be read as
    // soon as this call returns; the program's own output has to be waited for.
    m_menu.ChiudiInvioValori(QStringLiteral("Tutti"), QStringLiteral("SelezioneDaFile"));

    FileIni file(FileMenu());
    EXPECT_EQ(file.Leggi(QStringLiteral("Valori.SelezioneDaFile"), QStringLiteral("PrnDocProgramma")),
              QStringLiteral("QuotixA B"));
    // The value went in as the number 2 and comes back as text, since the ini file keeps only
    // strings.
    EXPECT_EQ(file.Leggi(QStringLiteral("Valori.SelezioneDaFile"), QStringLiteral("PrnDocTipoStampa")),
              QStringLiteral("2"));
    ASSERT_TRUE(Attendi([&] { return QFile::exists(uscita); }));
    EXPECT_EQ(Righe(uscita),
              (QStringList{QStringLiteral("/M"), FileMenu(), QStringLiteral("/P"), QStringLiteral("PrnDoc SPre"),
                           QStringLiteral("/LC"), QStringLiteral("Quotix"), QStringLiteral("/LV"),
                           QStringLiteral("SelezioneDaFile")}));
    EXPECT_TRUE(m_menu.LeggiValoreCondiviso(QStringLiteral("RisUltPrgLanc")).toString().isEmpty());
    // the print routine polls another tag than the one launched: it gets the last start's state
    EXPECT_EQ(m_menu.InviaComandoMenu(QStringLiteral("Partito"), QStringLiteral("Tutti"), QStringLiteral("PrnBis")),
              QVariant(3));
}

TEST_F(MenuClientFileProva, AnotherProcessRaisesEseguiComandoThroughTheLocalSocket) {
    Connetti();
    const QString percorso = m_menu.PercorsoServizioComandi();
    ASSERT_FALSE(percorso.isEmpty());
    const auto altri =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The folder is checked rather than the socket file: without any right on it, other users
    // cannot reach what is inside.
    EXPECT_FALSE(QFileInfo(QFileInfo(percorso).absolutePath()).permissions() & altri);

    QStringList ricevuti;
    QObject::connect(&m_menu, &MenuClient::EseguiComando,
                     [&](const QString& id, const QString& chiave, const QString& comando, const QVariant& param,
                         QVariant& risposta) {
                         ricevuti << id << chiave << comando << param.toString();
                         risposta = QStringLiteral("No Chiudi");
                     });
    QLocalSocket client;
    client.connectToServer(percorso);
    // One request is one line: identifier, key, command and parameter, separated by tabs. The
    // answer is one line too.
    client.write("menu\tK1\tfine\tparam\n");
    // Client and service share this thread, so the wait has to run the event loop; a blocking read
    // would keep the service from ever answering.
    ASSERT_TRUE(Attendi([&] { return client.canReadLine(); }));
    EXPECT_EQ(client.readLine(), QByteArray("No Chiudi\n"));
    EXPECT_EQ(ricevuti, (QStringList{QStringLiteral("menu"), QStringLiteral("K1"), QStringLiteral("fine"),
                                     QStringLiteral("param")}));

    m_menu.Disconnetti();
    // After Disconnetti the client no longer gives the path, which is why the test checks the
    // socket file through the copy taken earlier.
    EXPECT_TRUE(m_menu.PercorsoServizioComandi().isEmpty());
    EXPECT_FALSE(QFile::exists(percorso));
}

// A client that hangs up while the command's dialog is open: its answer is dropped and the service goes on.
TEST_F(MenuClientFileProva, AClientThatHangsUpDuringTheCommandGetsNoAnswerAndTheServiceGoesOn) {
    Connetti();
    const QString percorso = m_menu.PercorsoServizioComandi();
    ASSERT_FALSE(percorso.isEmpty());
    // Held by a pointer so that the slot can destroy it in the middle of its own command.
    auto client = std::make_unique<QLocalSocket>();
    QObject::connect(&m_menu, &MenuClient::EseguiComando,
                     [&](const QString&, const QString&, const QString& comando, const QVariant&, QVariant& risposta) {
                         // The test on `client` lets this branch run once; the second client's
                         // "esiste" goes straight to the answer.
                         if (comando == QLatin1String("fine") && client) {
                             client.reset();
                             // a dialog the user keeps open a while, on purpose a fixed time: its own event
                             // loop, in which the hang-up arrives and the connection is deleted
                             QEventLoop dialogo;
                             QTimer::singleShot(300, &dialogo, &QEventLoop::quit);
                             dialogo.exec();
                             // A nested loop may leave deleteLater requests pending. Forcing them
                             // here makes sure the connection is gone while the slot is still
                             // running, so the service returns to a request whose socket no longer
                             // exists.
                             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                         }
                         risposta = QStringLiteral("No Chiudi");
                     });
    client->connectToServer(percorso);
    ASSERT_TRUE(client->waitForConnected(2000));
    client->write("menu\tK1\tfine\n");
    // Pushes the request out now, before the slot that it triggers destroys this socket.
    client->flush();
    ASSERT_TRUE(Attendi([&] { return !client; }));

    QLocalSocket altro;
    altro.connectToServer(percorso);
    altro.write("menu\tK2\tesiste\n");
    // An answer to a second client proves that the lost one did not stop the service.
    ASSERT_TRUE(Attendi([&] { return altro.canReadLine(); }));
    EXPECT_EQ(altro.readLine(), QByteArray("No Chiudi\n"));
}

TEST(MenuClientServizioParametro, EveryElementAfterTheCommandIsCarried) {
    const auto campi = [](const char* riga) { return QString::fromUtf8(riga).split(QLatin1Char('\t')); };
    // The shape depends on how many fields follow the command: none gives an invalid QVariant, one
    // gives a plain string, more give a list. Empty fields stay in the list, so the "12" below
    // keeps its seventh place.
    EXPECT_FALSE(MenuClientServizio::ParametroComando(campi("m\tK\tfine")).isValid());
    EXPECT_EQ(MenuClientServizio::ParametroComando(campi("m\tK\tpassaa\tfrmprvtest")),
              QVariant(QStringLiteral("frmprvtest")));
    EXPECT_EQ(MenuClientServizio::ParametroComando(campi("m\tK\tFEInvio\ta\tb\t0\t\t\t\t12")).toList(),
              (QVariantList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("0"), QString(), QString(),
                            QString(), QStringLiteral("12")}));
}

// The private folder is judged before anything is changed: a symlink planted under its name is refused and
// its target keeps its permissions; our own folder left open is closed to others.
TEST(MenuClientServizioCartella, APlantedSymlinkIsRefusedWithoutTouchingItsTarget) {
    QTemporaryDir base;
    // The folder is looked up under XDG_RUNTIME_DIR, so the variable points at the temporary
    // folder during the test and is put back at the end.
    const QByteArray vecchio = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", base.path().toUtf8());
    // This must match the name the service builds, with the effective user id in it; otherwise the
    // link would stand where nobody looks.
    const QString cartella = base.filePath(QStringLiteral("quotix-") + QString::number(geteuid()));
    const QString bersaglio = base.filePath(QStringLiteral("altrui"));
    ASSERT_TRUE(QDir().mkdir(bersaglio));
    const auto aperti = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(bersaglio, aperti));
    ASSERT_TRUE(QFile::link(bersaglio, cartella));

    EXPECT_TRUE(MenuClientServizio::CartellaPrivata().isEmpty());
    // permissions() also reports what the current user may do, in the User bits. They are not part
    // of `aperti`, so they are masked out before comparing.
    EXPECT_EQ(QFileInfo(bersaglio).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), aperti);

    // This removes the link and not the folder it points to, freeing the name for a real folder.
    ASSERT_TRUE(QFile::remove(cartella));
    ASSERT_TRUE(QDir().mkdir(cartella));
    ASSERT_TRUE(QFile::setPermissions(cartella, aperti));
    // A real folder of the same user is accepted although it was left open to others, and its
    // permissions are narrowed in the process.
    EXPECT_EQ(MenuClientServizio::CartellaPrivata(), cartella);
    EXPECT_FALSE(QFileInfo(cartella).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup));
    // qgetenv gives an empty array for an unset variable, so an empty saved value is put back by
    // unsetting it.
    if (vecchio.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", vecchio);
}

} // namespace
