// The common database opened on demand, its scratch records, and a failed open that keeps the program's own.
#include "DatabaseComune.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "RegistroFinestre.h"
#include "StatoProgramma.h"
#include "frmConn.h"

namespace {

struct CasoDrive {
    QString nome, drive, atteso;
};

class NomeComune : public ::testing::TestWithParam<CasoDrive> {};

// The drive is joined exactly as given, with no separator added: "X" and "fontemenu" give
// "Xfontemenu". A name with a drive letter, a leading slash or double backslash, or a connection
// string stays unchanged; "C:menu.mdb" counts as complete although it has no slash.
TEST_P(NomeComune, IlDriveVaDavantiSoloAiNomiRelativi) {
    EXPECT_EQ(shell::NomeDbComune(GetParam().nome, GetParam().drive), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(DatabaseComune, NomeComune,
                         ::testing::Values(CasoDrive{"C:menu.mdb", "/srv/", "C:menu.mdb"},
                                           CasoDrive{"\\\\server\\menu.mdb", "/srv/", "\\\\server\\menu.mdb"},
                                           CasoDrive{"/dati/menu.db", "/srv/", "/dati/menu.db"},
                                           CasoDrive{"dati/menu.db", "/srv/", "/srv/dati/menu.db"},
                                           CasoDrive{"fontemenu", "X", "Xfontemenu"},
                                           CasoDrive{"PG;HOST=h;DATABASE=m", "/srv/", "PG;HOST=h;DATABASE=m"}));

// Prepares one database that serves both as the program's primary connection and as the common
// database, with a single Appoggio record whose number 2 texts are filled. The globals point at
// the members menu and gestore without owning them.
class DatabaseComune : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure inside the base SetUp ends only that function, so it must be
        // checked here before dbProva is used.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE Appoggio (Codice VARCHAR(20) PRIMARY KEY, Descr1 VARCHAR(100), "
                        "Descr2 VARCHAR(100), Descr3 VARCHAR(100), Descr4 VARCHAR(100), Descr5 VARCHAR(100), "
                        "Memo1 TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT, Memo5 TEXT)");
        dbProva->Esegui("INSERT INTO Appoggio (Codice, Descr2, Memo2) VALUES ('PdfEmail', 'Oggetto', 'Corpo')");
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        g.ggGestConn = &gestore;
        g.gsConnPrimaria = gestore.ApriConnessione(dbProva->testoConnessione());
        // The path has to be set before ScriviIni, which reads it back from the globals to know
        // where to write.
        g.gsIniTerminale = cartella.filePath("brenvo.ini");
        ScriviIni("[Menu]\nNomeDB=" + dbProva->testoConnessione() + "\n");
    }
    // Members are destroyed after TearDown returns, so the form and the program state are dealt
    // with here, while the gestore and menu that the globals point to still exist.
    void TearDown() override {
        shell::frmConn::Scarica();
        AzzeraStatoProgramma();
        ProvaSuDatabase::TearDown();
    }
    // Replaces the whole file, so a test that calls it again drops the NomeDB written by SetUp.
    // The file closes when the function returns and can then be read by ApriDbComune. A failed
    // assertion leaves only this helper, not the test that called it.
    void ScriviIni(const QString& testo) {
        QFile f(shell::globali().gsIniTerminale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo.toUtf8());
    }

    QTemporaryDir cartella;
    MenuClientDiProva menu;
    GestConnessioni gestore;
    DialoghiDiProva dialoghi;
};

TEST_P(DatabaseComune, SiApreELeggeEScriveIRecordDiAppoggio) {
    ASSERT_EQ(shell::ApriDbComune(), 0);
    const auto& g = shell::globali();
    EXPECT_TRUE(gestore.EsisteConnessione(g.gsConnComune));
    EXPECT_TRUE(g.ggDbComune.isOpen());
    EXPECT_EQ(shell::frmConn::Istanza(), nullptr);

    QString memo, descr;
    // The number picks the column pair, here Memo2 and Descr2. The fourth argument is 0 to read
    // into the strings and -1 to write them, and the last one tells whether the description takes
    // part.
    EXPECT_TRUE(shell::GestAppoggio("PdfEmail", 2, memo, 0, 0, descr, -1));
    EXPECT_EQ(memo, "Corpo");
    EXPECT_EQ(descr, "Oggetto");

    // A blank memo is written without a question; the description stays when its flag is 0.
    memo = "Nuovo corpo";
    descr = "non scritta";
    EXPECT_TRUE(shell::GestAppoggio("PdfEmail", 3, memo, -1, 0, descr, 0));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // Reading number 3 back replaces "non scritta" with an empty text, which shows that the
    // earlier write did not store it.
    EXPECT_TRUE(shell::GestAppoggio("PdfEmail", 3, memo, 0, 0, descr, 0));
    EXPECT_EQ(memo, "Nuovo corpo");
    EXPECT_EQ(descr, "");

    // Over a memo that is not blank the user is asked; "&No" keeps it.
    dialoghi->Rispondi(2);
    memo = "Sostituto";
    EXPECT_FALSE(shell::GestAppoggio("PdfEmail", 2, memo, -1, 0, descr, -1));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].testo, "Dati già esistenti: confermi sovrascrittura");
    EXPECT_TRUE(shell::GestAppoggio("PdfEmail", 2, memo, 0, 0, descr, -1));
    EXPECT_EQ(memo, "Corpo");

    // A new record, with its quote in the code.
    memo = "m";
    descr = "d";
    // No record has this code yet, so the write creates one, with no further question to the user.
    EXPECT_TRUE(shell::GestAppoggio("D'Amico", 5, memo, -1, 0, descr, -1));
    // Emptied so that the "m" checked below can only come from the database.
    memo.clear();
    EXPECT_TRUE(shell::GestAppoggio("D'Amico", 5, memo, 0, 0, descr, -1));
    EXPECT_EQ(memo, "m");
}

// A failed read empties the memo, so old text in the caller's variable cannot pass for a result.
// The fifth argument decides whether a missing record is announced: 0 stays silent, -1 shows the
// box. Numbers 0 and 6 lie just outside the five column pairs and fail even though the record
// exists.
TEST_P(DatabaseComune, UnRecordMancanteOUnNumeroFuoriIntervalloDannoTestiVuoti) {
    ASSERT_EQ(shell::ApriDbComune(), 0);
    QString memo = "x", descr = "y";
    EXPECT_FALSE(shell::GestAppoggio("Manca", 1, memo, 0, 0, descr, -1));
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    EXPECT_FALSE(shell::GestAppoggio("Manca", 1, memo, 0, -1, descr, -1));
    EXPECT_EQ(dialoghi->testi(), QStringList{"Dati non trovati"});
    for (int n : {0, 6}) {
        memo = "x";
        EXPECT_FALSE(shell::GestAppoggio("PdfEmail", n, memo, 0, 0, descr, -1));
        EXPECT_TRUE(memo.isEmpty());
    }
}

// On failure gsConnComune holds a text starting with the error number in place of a usable
// connection name. Only the common database is given up; the primary connection must remain
// registered.
TEST_P(DatabaseComune, UnaAperturaFallitaRilasciaSoloIlDatabaseComune) {
    ScriviIni("[Menu]\nNomeDB=" + cartella.filePath("manca.db") + "\n");
    EXPECT_EQ(shell::ApriDbComune(), -1);
    const auto& g = shell::globali();
    EXPECT_TRUE(g.gsConnComune.startsWith("Err: 3024"));
    // The program's database and menu link are untouched.
    EXPECT_EQ(g.ggGestConn, &gestore);
    EXPECT_TRUE(gestore.EsisteConnessione(g.gsConnPrimaria));
    EXPECT_EQ(g.ggMenuClient, &menu);
    EXPECT_TRUE(menu.chiamateDi("Disconnetti").isEmpty());
    EXPECT_EQ(shell::frmConn::Istanza(), nullptr);
    // The failed name stays, so the scratch record read fails with the error box.
    QString memo, descr;
    // Counted at this point because the failed opening may already have shown boxes; only the one
    // added by the read matters.
    const int prima = dialoghi->mostrati().size();
    EXPECT_FALSE(shell::GestAppoggio("PdfEmail", 2, memo, 0, 0, descr, -1));
    EXPECT_EQ(dialoghi->mostrati().size(), prima + 1);
}

// The file exists but has no NomeDB entry. The user gets one message about the initialisation
// file, and neither the menu link nor the primary connection is dropped.
TEST_P(DatabaseComune, SenzaNomeDBLoDiceENonToccaNulla) {
    ScriviIni("[Menu]\nConnect=\n");
    EXPECT_EQ(shell::ApriDbComune(), -1);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.startsWith("File di inizializzazioni: \n"));
    EXPECT_TRUE(menu.chiamateDi("Disconnetti").isEmpty());
    EXPECT_TRUE(gestore.EsisteConnessione(shell::globali().gsConnPrimaria));
}

// A common database file that is no database: the recovery offered and tried says that it failed, and the
// file stays as it was.
TEST_P(DatabaseComune, UnRecuperoFallitoLoDiceELasciaIlFileComEra) {
    const QString percorso = cartella.filePath("comune.db");
    // 6000 equal bytes form a file that exists and has content but cannot be opened as a database,
    // which leads to the recovery offer instead of the missing-file error.
    const QByteArray contenuto(6000, 'x');
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    // Closing flushes the bytes to disk before ApriDbComune looks at the file, and lets the same
    // object reopen it for reading at the end.
    f.close();
    ScriviIni("[Menu]\nNomeDB=" + percorso + "\n");
    // Two answers are needed: one accepts the recovery offer, the other closes the report that it
    // failed.
    dialoghi->Rispondi(Msg::Ok);
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(shell::ApriDbComune(), -1);
    const QStringList testi = dialoghi->testi();
    // Must be fatal, because the lines below index both texts.
    ASSERT_EQ(testi.size(), 2) << testi.join('|').toStdString();
    EXPECT_TRUE(testi[0].endsWith("Vuoi tentare di recuperarlo"));
    EXPECT_TRUE(testi[1].startsWith("Il recupero del database " + percorso +
                                    " non è riuscito: il file non è stato modificato."))
        << testi[1].toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), contenuto);
    EXPECT_TRUE(gestore.EsisteConnessione(shell::globali().gsConnPrimaria));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DatabaseComune);

} // namespace
