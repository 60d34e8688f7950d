// Finding the program INI, choosing the second INI, confirming the parameters, and the kinds of database names.
#include "ApriDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Avvio.h"
#include "Chiusura.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "PercorsiSistema.h"
#include "RegistroFinestre.h"
#include "StatoProgramma.h"
#include "frmConn.h"

namespace {

// Creates the missing parent folders, so a test can name a path such as "switch/brenvo.ini"
// directly. A failed ASSERT leaves only this helper, not the test that called it.
void Scrivi(const QString& percorso, const QString& testo) {
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo.toUtf8());
}

// A small SQLite company file (an empty file is no database to the program).
void CreaDatabase(const QString& percorso) {
    {
        // The inner block destroys the handle before removeDatabase is called; with a copy still
        // alive Qt warns that the connection is in use.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crea-ditta"));
        d.setDatabaseName(percorso);
        ASSERT_TRUE(d.open());
        // SQLite writes nothing to a new file until something is stored in it, so the table is
        // what makes this a real database.
        QSqlQuery(d).exec(QStringLiteral("CREATE TABLE Prova (Codice VARCHAR(10))"));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crea-ditta"));
}

// The test cluster's connect text for `utente`, without a password; empty (test skipped) without a cluster.
QString TestoPostgres(const QString& utente) {
    // A missing host or a missing user gives an empty text, the sign that SENZA_CLUSTER_SALTA
    // looks for.
    if (qEnvironmentVariable("QUOTIX_PG_HOST").isEmpty() || utente.isEmpty())
        return QString();
    return QStringLiteral("PG;HOST=%1;PORT=%2;DATABASE=%3;UID=%4")
        .arg(qEnvironmentVariable("QUOTIX_PG_HOST"), qEnvironmentVariable("QUOTIX_PG_PORT"),
             qEnvironmentVariable("QUOTIX_PG_DB"), utente);
}

// Has to be a macro: FAIL and GTEST_SKIP return from the function they stand in, and that must be
// the test itself. In CI a missing cluster is a failure, so these tests cannot drop out unnoticed.
#define SENZA_CLUSTER_SALTA(testo)                                                                                     \
    if ((testo).isEmpty()) {                                                                                           \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                       \
            FAIL() << "in CI il cluster PostgreSQL di prova è obbligatorio";                                           \
        GTEST_SKIP() << "nessun cluster PostgreSQL di prova";                                                          \
    }

// Gives each test its own folder, a menu double that records calls, scripted dialogs and a small
// company file already set as gsNomeDb. Tests that need an INI write it themselves.
class ProvaIni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        // Moves the system folder into the temporary one, so the search does not depend on INI
        // files installed on the machine.
        PercorsiSistema::ImpostaCartellaSistema(Percorso("etc"));
        auto& g = shell::globali();
        // The global state keeps the address of a fixture member, which is valid only while the
        // test runs.
        g.ggMenuClient = &menu;
        db = Percorso("ditta.db");
        CreaDatabase(db);
        g.gsNomeDb = db;
    }
    void TearDown() override {
        // The form and the program state are global and would carry over into the next test. They
        // are cleared here, while menu and gestore still exist.
        shell::frmConn::Scarica();
        AzzeraStatoProgramma();
        PercorsiSistema::ImpostaCartellaSistema(QString());
    }
    QString Percorso(const QString& nome) const { return cartella.filePath(nome); }

    // Declared first and so destroyed last: the folder is deleted only after gestore is gone.
    QTemporaryDir cartella;
    MenuClientDiProva menu;
    GestConnessioni gestore;
    DialoghiDiProva dialoghi;
    QString db;
    // Filled by ApriDatabase with the name of the opened connection; it stays empty when the
    // program stops.
    QString connessione;
};

// Where the program INI is found, in order: switch "I", the installation file, then the system folder.
struct CasoRicerca {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* nome;
    // These say which files are written to disk. The paths in the command line and in the
    // installation file are given in every case, even when the file is missing.
    bool switchEsiste, installazioneEsiste, sistemaEsiste;
    QString atteso; // "switch", "installazione", "sistema" or blank
};

class RicercaIni : public ProvaIni, public ::testing::WithParamInterface<CasoRicerca> {};

TEST_P(RicercaIni, SegueLOrdineEIgnoraIFileMancanti) {
    const CasoRicerca& c = GetParam();
    const QString daSwitch = Percorso("switch/brenvo.ini");
    const QString daInstallazione = Percorso("installazione/brenvo.ini");
    if (c.switchEsiste)
        Scrivi(daSwitch, "[Parametri Generali]\n");
    if (c.installazioneEsiste)
        Scrivi(daInstallazione, "[Parametri Generali]\n");
    if (c.sistemaEsiste)
        Scrivi(Percorso("etc/brenvo.ini"), "[Parametri Generali]\n");
    // The entry IniPrincipale is present even if its file is not, so the search must check the
    // file and not just the entry.
    Scrivi(PercorsiSistema::FileInstallazione(), "[Setup]\nIniPrincipale=" + daInstallazione + "\n");
    const QString riga = shell::ComponiRigaComando({"/M", "menu", "/I", daSwitch});
    const QString trovato = shell::TrovaIniProgramma("brenvo.ini", riga, PercorsiSistema::FileInstallazione());
    // Turns the short name of the case into the full path expected; the blank name stands for
    // nothing found.
    const QMap<QString, QString> attesi{{"switch", daSwitch},
                                        {"installazione", daInstallazione},
                                        {"sistema", Percorso("etc/brenvo.ini")},
                                        {"", QString()}};
    EXPECT_EQ(trovato, attesi.value(c.atteso));
}

// In the case switchMancante the switch names a file that is not there, and the search has to go
// on to the installation file instead of stopping.
INSTANTIATE_TEST_SUITE_P(ApriDatabase, RicercaIni,
                         ::testing::Values(CasoRicerca{"switch", true, true, true, "switch"},
                                           CasoRicerca{"switchMancante", false, true, true, "installazione"},
                                           CasoRicerca{"soloSistema", false, false, true, "sistema"},
                                           CasoRicerca{"nessuno", false, false, false, ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProvaIni, SenzaIniDelProgrammaSiFermaERilasciaIlProgramma) {
    // Answers are queued before the call, and the dialogs then take them in order.
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(shell::ApriDatabase("brenvo.ini", gestore, connessione, PercorsiSistema::FileInstallazione()), -1);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].testo, "File ini non trovato\r\nSistemare e rieseguire");
    EXPECT_EQ(dialoghi->mostrati()[0].stile, Msg::Critico);
    // Stopping also has to tell the menu, exactly once, that the program lets go.
    EXPECT_EQ(menu.chiamateDi("Disconnetti").size(), 1);
}

TEST_F(ProvaIni, UnIniDelMenuInesistenteNonFaCercareENonHaSecondoIni) {
    // A path already set by the menu is taken as it is. The good INI in the system folder is not
    // used, and the message is the one about the second INI rather than "File ini non trovato".
    shell::globali().gsIniTerminale = Percorso("manca.ini");
    Scrivi(Percorso("etc/brenvo.ini"), "[Parametri Generali]\nOrdIniDBase=\n");
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(shell::ApriDatabase("brenvo.ini", gestore, connessione, PercorsiSistema::FileInstallazione()), -1);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_EQ(dialoghi->testi()[0], "File di inizializzazione non trovato\no con informazioni non corrette.\n"
                                    "Correggere e rieseguire il programma.");
}

TEST_F(ProvaIni, IlTestoDellaSceltaElencaLeVociConIlBlankDelSegno) {
    Scrivi(Percorso("p.ini"), "[Lista File Ini]\nOrdIniDBase1=/a.ini\nOrdIniDBase2=/b.ini\n");
    // Entry 3 has no key in the file but is still listed, with nothing after the arrow. The blank
    // before each positive number is the place of its sign, which is why the range reads "da 0 a
    // 3".
    EXPECT_EQ(shell::TestoSceltaIni(3, Percorso("p.ini")),
              "Numero di ini scelto\r\n(da 0 a  3)\r\n 1 -> /a.ini\r\n 2 -> /b.ini\r\n 3 -> ");
}

// The second INI chosen in the input box "Scelta dell'INI".
struct CasoScelta {
    const char* nome;
    QString risposta;
    QString secondoIni;
};

// Runs ApriDatabase once for each answer to the input box, on the same INI.
class SceltaIni : public ProvaIni, public ::testing::WithParamInterface<CasoScelta> {};

TEST_P(SceltaIni, LaSceltaDaIlSecondoIniOppureQuelloGenerale) {
    const QString ini = Percorso("brenvo.ini");
    // NumIni says 2, yet the file also has the key OrdIniDBase5. An answer of 5 gives /cinque.ini,
    // so the key decides and not the count; an answer of 3 has no key and falls back to
    // OrdIniDBase, /generale.ini.
    Scrivi(ini, "[Parametri Generali]\nNumIni=2\nOrdIniDBase=/generale.ini\n"
                "[Lista File Ini]\nOrdIniDBase1=/uno.ini\nOrdIniDBase2=/due.ini\nOrdIniDBase5=/cinque.ini\n");
    shell::globali().gsIniTerminale = ini;
    dialoghi->RispondiTesto(GetParam().risposta);
    // Even an empty or unusable answer does not stop the program: the general INI is used and the
    // connection is opened. The company comes from gsNomeDb, so the chosen INI files need not
    // exist here.
    EXPECT_EQ(shell::ApriDatabase("brenvo.ini", gestore, connessione, QString()), 0);
    EXPECT_EQ(shell::globali().gsIniComune, GetParam().secondoIni);
    ASSERT_GE(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].tipo, "InputBox");
    EXPECT_EQ(dialoghi->mostrati()[0].titolo, "Scelta dell'INI");
    EXPECT_TRUE(gestore.EsisteConnessione(connessione));
}

INSTANTIATE_TEST_SUITE_P(
    ApriDatabase, SceltaIni,
    ::testing::Values(CasoScelta{"prima", "1", "/uno.ini"}, CasoScelta{"oltreIlConteggio", "5", "/cinque.ini"},
                      CasoScelta{"senzaChiave", "3", "/generale.ini"}, CasoScelta{"annullata", "", "/generale.ini"},
                      CasoScelta{"nonNumero", "abc", "/generale.ini"}, CasoScelta{"enorme", "999999", "/generale.ini"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProvaIni, LaConfermaRifiutataRipeteLaSceltaENonMostraLaPassword) {
    const QString ini = Percorso("brenvo.ini");
    Scrivi(
        ini,
        "[Parametri Generali]\nNumIni=1\nOrdIniDBase=/g.ini\nVisParam=db1\n[Lista File Ini]\nOrdIniDBase1=/uno.ini\n");
    auto& g = shell::globali();
    g.gsIniTerminale = ini;
    // The password is put in the connect text so that the check on the dialogs further down has
    // something to look for.
    g.gsConnectDb = "SQLITE;DATABASE=" + db + ";PWD=segreto";
    // First round: 0 takes the general INI /g.ini, and No rejects the parameters shown. Second
    // round: 1 takes /uno.ini, and Si accepts it.
    dialoghi->RispondiTesto("0");
    dialoghi->Rispondi(Msg::No);
    dialoghi->RispondiTesto("1");
    dialoghi->Rispondi(Msg::Si);
    EXPECT_EQ(shell::ApriDatabase("brenvo.ini", gestore, connessione, QString()), 0);
    QStringList tipi;
    for (const auto& m : dialoghi->mostrati())
        tipi << m.tipo;
    // The rejection has to lead back to the input box, not only to the confirmation.
    EXPECT_EQ(tipi, (QStringList{"InputBox", "MsgBox", "InputBox", "MsgBox"}));
    // The second dialog belongs to the first round, so it still shows /g.ini.
    EXPECT_TRUE(dialoghi->mostrati()[1].testo.startsWith("Parametri letti:\r\nFile dei parametri: /g.ini\r\n"));
    EXPECT_FALSE(dialoghi->testi().join("|").contains("segreto"));
    EXPECT_EQ(g.gsIniComune, "/uno.ini");
    EXPECT_TRUE(gestore.EsisteConnessione(connessione));
    // The form must stay loaded after a successful opening; TearDown unloads it.
    ASSERT_NE(shell::frmConn::Istanza(), nullptr);
    EXPECT_EQ(shell::frmConn::Istanza()->windowTitle(), "Connessione primaria al database");
}

TEST_F(ProvaIni, LaConfermaAnnullataFermaIlProgramma) {
    const QString ini = Percorso("brenvo.ini");
    // Without NumIni there is no choice to make, so the confirmation asked for by VisParam is the
    // only dialog and one answer is enough.
    Scrivi(ini, "[Parametri Generali]\nOrdIniDBase=\nVisParam=TUTTO\n");
    shell::globali().gsIniTerminale = ini;
    dialoghi->Rispondi(Msg::Annulla);
    // Cancel differs from No: it ends the program with -1 instead of asking again, and no
    // connection name is left.
    EXPECT_EQ(shell::ApriDatabase("brenvo.ini", gestore, connessione, QString()), -1);
    EXPECT_TRUE(connessione.isEmpty());
    EXPECT_EQ(menu.chiamateDi("Disconnetti").size(), 1);
}

TEST_F(ProvaIni, UnFileInesistenteDaErrConIlNumeroEMostraLErrore) {
    // The result is either the name of a connection or a text that begins with "Err:" and carries
    // the error number. Callers must look at the prefix before they use it as a name.
    EXPECT_EQ(shell::ApriConnessioneDb(gestore, Percorso("manca.db"), "pw", QString()), "Err: 3024");
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].tipo, "Modale");
    // A file is not an SQL source: only its password is handed over.
    EXPECT_EQ(gestore.LeggiProprieta("DbAccPWD").toString(), "***");
    EXPECT_TRUE(gestore.LeggiProprieta("DbSqlPubUID").toString().isEmpty());
}

// A bare name such as "fontedati" counts as an ODBC source. The result of the call is ignored,
// because the test looks only at the order in which the menu is read.
TEST_F(ProvaIni, UnaFonteDatiSenzaLoginChiedeLaPasswordPrimaDelleCredenziali) {
    menu.ImpostaParametro("SqlPwd", "pw");
    shell::ApriConnessioneDb(gestore, "fontedati", QString(), QString());
    QStringList letti;
    for (const auto& c : menu.chiamateDi("LeggiParametro"))
        letti << c.argomenti[0].toString();
    // Stops the test if there are fewer reads, so the comparison below always has its four
    // entries.
    ASSERT_GE(letti.size(), 4);
    // The first read finds no login, so ChiediPwdSql comes next. SqlLogin is then read again, so
    // that a login set in the meantime counts, and SqlPwd follows.
    EXPECT_EQ(letti.mid(0, 4), (QStringList{"SqlLogin", "ChiediPwdSql", "SqlLogin", "SqlPwd"}));
    // The property shows asterisks in place of the password: it tells that one was given, not
    // which.
    EXPECT_EQ(gestore.LeggiProprieta("DbSqlPubPWD").toString(), "***");
}

// A PostgreSQL text without a password: the menu's SQL login reaches the server, or else the company database's
// password (a trusting cluster only shows what the connection was given).
TEST_F(ProvaIni, UnTestoPostgresSenzaPasswordPrendeQuellaDelMenu) {
    const QString testo = TestoPostgres(qEnvironmentVariable("QUOTIX_PG_USER"));
    SENZA_CLUSTER_SALTA(testo);
    menu.ImpostaParametro("SqlLogin", qEnvironmentVariable("QUOTIX_PG_USER"));
    menu.ImpostaParametro("SqlPwd", "pwSql");
    const QString nome = shell::ApriConnessioneDb(gestore, testo, "pwDitta", QString());
    // An "Err:" text names no connection, so asking for its password would make no sense.
    ASSERT_FALSE(nome.startsWith("Err:")) << nome.toStdString();
    // Both passwords are available here, and the menu's wins over the one of the company database.
    EXPECT_EQ(gestore.DatabaseConnessione(nome).password(), "pwSql");

    // A second manager starts without the connection opened by the first. With SqlPwd cleared, the
    // company's password is the one left to use.
    GestConnessioni altro;
    menu.ImpostaParametro("SqlPwd", QString());
    const QString secondo = shell::ApriConnessioneDb(altro, testo, "pwDitta", QString());
    ASSERT_FALSE(secondo.startsWith("Err:")) << secondo.toStdString();
    EXPECT_EQ(altro.DatabaseConnessione(secondo).password(), "pwDitta");
}

// On a cluster that asks for passwords: the menu's "SqlPwd" opens; a wrong one answers "Err: 3031" with its message.
TEST_F(ProvaIni, UnClusterConPasswordAccettaQuellaDelMenuERifiutaLaSbagliataCol3031) {
    // This variable names a user who must give a password, unlike QUOTIX_PG_USER in the test
    // above.
    const QString testo = TestoPostgres(qEnvironmentVariable("QUOTIX_PG_UTENTE_PWD"));
    SENZA_CLUSTER_SALTA(testo);
    menu.ImpostaParametro("SqlLogin", qEnvironmentVariable("QUOTIX_PG_UTENTE_PWD"));
    menu.ImpostaParametro("SqlPwd", qEnvironmentVariable("QUOTIX_PG_PASSWORD_PWD"));
    const QString nome = shell::ApriConnessioneDb(gestore, testo, QString(), QString());
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_FALSE(nome.startsWith("Err:")) << nome.toStdString();

    GestConnessioni altro;
    menu.ImpostaParametro("SqlPwd", "sbagliata");
    // Answers the message box about the wrong password, which is shown before the call returns.
    dialoghi->Rispondi(1);
    EXPECT_EQ(shell::ApriConnessioneDb(altro, testo, QString(), QString()), "Err: 3031");
    // The whole list is compared, so a second message would fail the test.
    EXPECT_EQ(dialoghi->testi(), QStringList{"Password non valida per questo database"});
}

// A damaged company file is not answered "Err:": the error goes up to the repair offer.
TEST_F(ProvaIni, UnFileDanneggiatoSaleAlChiamanteCol3343) {
    Scrivi(Percorso("vuoto.db"), QString());
    // Two kinds of damage: a file of zero bytes, and 5000 letters that lack the header of an
    // SQLite file. Both must give the same number.
    Scrivi(Percorso("rotto.db"), QString(5000, QLatin1Char('z')));
    for (const char* nome : {"vuoto.db", "rotto.db"}) {
        SCOPED_TRACE(nome);
        // A plain EXPECT_THROW would not do, since the error number has to be checked too.
        try {
            shell::ApriConnessioneDb(gestore, Percorso(QLatin1String(nome)), QString(), QString());
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), 3343);
        }
    }
    // Nothing is shown at this level: the exception leaves the message to the caller.
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

struct CasoOdbc {
    QString nome;
    bool odbc;
};

class TipoNome : public ::testing::TestWithParam<CasoOdbc> {};

TEST_P(TipoNome, RiconosceLeFontiOdbc) {
    EXPECT_EQ(shell::EConnessioneOdbc(GetParam().nome), GetParam().odbc);
}

// The prefix "odbc;" and the ending ".DSN" mark an ODBC source, and so does a bare name. A file
// path and texts that begin with "PG;" or "sqlite;" do not; the lower-case "sqlite;" shows that
// the form used elsewhere in capitals is not required.
INSTANTIATE_TEST_SUITE_P(ApriDatabase, TipoNome,
                         ::testing::Values(CasoOdbc{"odbc;DSN=x", true}, CasoOdbc{"ditta.DSN", true},
                                           CasoOdbc{"fontedati", true}, CasoOdbc{"/dati/ditta.db", false},
                                           CasoOdbc{"PG;HOST=localhost;DATABASE=d", false},
                                           CasoOdbc{"sqlite;DATABASE=a", false}));

} // namespace
