/*
 * Checks how a setting is read from and written to two INI files, the program's and a second one,
 * whose paths are kept in the shell's globals. The fixture creates both in a temporary folder,
 * points the globals at them and puts the former paths back afterwards. The tests then call the
 * reading and writing functions and look at the answer, at the dialogs shown and at what the files
 * hold. The files are read back through FileIni directly, so a write is not judged by the search
 * it is meant to follow.
 */
#include "Ini.h"

#include "DialoghiScriptati.h"
#include "FileIni.h"
#include "Globali.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program INI and a second INI in a temporary folder, installed as the program's for one test.
class IniProva : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything is overwritten, since TearDown restores from here.
        m_salvati = {shell::globali().gsIniTerminale, shell::globali().gsIniComune};
        // One key is found only here, one only in the second file and one in both with different
        // values, so the value read tells which file it came from.
        Crea(Terminale(), "[Base]\nSoloTerminale=t\nInEntrambi=da terminale\n");
        Crea(Comune(), "[Base]\nSoloComune=c\nInEntrambi=da comune\n");
        shell::globali().gsIniTerminale = Terminale();
        shell::globali().gsIniComune = Comune();
    }
    void TearDown() override {
        shell::globali().gsIniTerminale = m_salvati.first;
        shell::globali().gsIniComune = m_salvati.second;
    }

    QString Terminale() const { return m_dir.filePath(QStringLiteral("brenvo.ini")); }
    QString Comune() const { return m_dir.filePath(QStringLiteral("comune.ini")); }

    // Returns nothing because ASSERT_TRUE needs a void function; a failure leaves only this
    // helper, not the test. The file is closed when f goes out of scope, so the text is on disk on
    // return.
    static void Crea(const QString& percorso, const QByteArray& testo) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // Gives an empty optional when the key is absent, which compares unequal to every text.
    static std::optional<QString> In(const QString& percorso, const char* chiave) {
        return FileIni(percorso).Leggi(QStringLiteral("Base"), QString::fromUtf8(chiave));
    }

    QTemporaryDir m_dir;
    QPair<QString, QString> m_salvati;
};

struct CasoLettura {
    const char* chiave;
    bool conComune;
    // "1" stands for the program INI, "2" for the second one and "0" for the default.
    const char* trovato;
    const char* valore;
};

class LeggiIniCasi : public IniProva, public ::testing::WithParamInterface<CasoLettura> {};

TEST_P(LeggiIniCasi, ProgramIniFirstThenSecondIniThenTheDefault) {
    const CasoLettura& c = GetParam();
    // A path made only of blanks has to count as no second INI, so "SoloComune" then yields "0"
    // and the default.
    if (!c.conComune)
        shell::globali().gsIniComune = QStringLiteral("  ");
    // Starts with a text that no case expects, which proves that the value is replaced even when
    // the key is missing.
    QString valore = QStringLiteral("prima");
    EXPECT_EQ(shell::LeggiIni(QStringLiteral("BASE"), QString::fromUtf8(c.chiave), QStringLiteral("def"), valore),
              QString::fromUtf8(c.trovato));
    EXPECT_EQ(valore, QString::fromUtf8(c.valore));
}

// The section is asked for as "BASE" and the first key in small letters, while the file has "Base"
// and "SoloTerminale": neither lookup depends on case.
INSTANTIATE_TEST_SUITE_P(Casi, LeggiIniCasi,
                         ::testing::Values(CasoLettura{"soloterminale", true, "1", "t"},
                                           CasoLettura{"SoloComune", true, "2", "c"},
                                           CasoLettura{"InEntrambi", true, "1", "da terminale"},
                                           CasoLettura{"Assente", true, "0", "def"},
                                           CasoLettura{"SoloComune", false, "0", "def"}));

TEST_F(IniProva, LeggiIniWithoutAnyIniAnswersTheDefault) {
    shell::globali().gsIniTerminale.clear();
    shell::globali().gsIniComune.clear();
    QString valore;
    EXPECT_EQ(shell::LeggiIni(QStringLiteral("Base"), QStringLiteral("x"), QStringLiteral("10"), valore),
              QStringLiteral("0"));
    EXPECT_EQ(valore, QStringLiteral("10"));
}

struct CasoScrittura {
    const char* nome;
    const char* chiave;
    // Counts only for a key found in neither file: "SoloComune" stays in the second INI although 1
    // is asked for, and "InEntrambi" goes to the program's despite a 2.
    int qualeIni;
    bool conComune;
    bool nelTerminale; // where the value must land
};

class ScriviIniCasi : public IniProva, public ::testing::WithParamInterface<CasoScrittura> {};

// Both files are checked in each case, so a value written to the right file and also to the other
// one would fail.
TEST_P(ScriviIniCasi, TheValueGoesToTheIniThatHoldsTheKey) {
    const CasoScrittura& c = GetParam();
    if (!c.conComune)
        shell::globali().gsIniComune.clear();
    EXPECT_TRUE(shell::ScriviIni(QStringLiteral("Base"), QString::fromUtf8(c.chiave), QStringLiteral("nuovo"), false,
                                 true, c.qualeIni));
    EXPECT_EQ(In(Terminale(), c.chiave) == QStringLiteral("nuovo"), c.nelTerminale);
    EXPECT_EQ(In(Comune(), c.chiave) == QStringLiteral("nuovo"), !c.nelTerminale);
}

INSTANTIATE_TEST_SUITE_P(Casi, ScriviIniCasi,
                         ::testing::Values(CasoScrittura{"InBothAlwaysProgramIni", "InEntrambi", 2, true, true},
                                           CasoScrittura{"OnlySecondStaysThere", "SoloComune", 1, true, false},
                                           CasoScrittura{"NewKeyToSecondWhenAsked", "Nuova", 2, true, false},
                                           CasoScrittura{"NewKeyToProgramIniByDefault", "Nuova", 1, true, true},
                                           CasoScrittura{"NewKeyWithoutSecondIni", "Nuova", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The fourth argument asks for the message and the fifth allows a new key to be created. The
// refusal comes while searching, before any write, so both files remain without the key.
TEST_F(IniProva, ANewKeyWithoutCreateIsRefusedAndToldOnlyWhenAsked) {
    DialoghiDiProva dialoghi;
    EXPECT_FALSE(shell::ScriviIni(QStringLiteral("Base"), QStringLiteral("Nuova"), QStringLiteral("v"), false, false));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    EXPECT_FALSE(shell::ScriviIni(QStringLiteral("Base"), QStringLiteral("Nuova"), QStringLiteral("v"), true, false));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati()[0].testo,
              QStringLiteral("Aggiornamento del valore : v\r\nnella sezione : Base\r\nparametro : Nuova\r\n"
                             "NON RIUSCITO.\r\ndurante la ricerca"));
    EXPECT_FALSE(In(Terminale(), "Nuova"));
    EXPECT_FALSE(In(Comune(), "Nuova"));
}

TEST_F(IniProva, AFailedWriteAnswersFalseAndIsToldOnlyWhenAsked) {
    DialoghiDiProva dialoghi;
    // The folder "manca" does not exist, so the file cannot be created and the write itself fails;
    // the message names the update and not the search.
    shell::globali().gsIniTerminale = m_dir.filePath(QStringLiteral("manca/brenvo.ini"));
    shell::globali().gsIniComune.clear();
    EXPECT_FALSE(
        shell::ScriviIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), QStringLiteral("9")));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    EXPECT_FALSE(
        shell::ScriviIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), QStringLiteral("9"), true));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.endsWith(QStringLiteral("NON RIUSCITO.\r\ndurante l' aggiornamento(1)")));
}

// With a file named as last argument the program's two INIs are left out. The two flags before it
// choose what goes: the first the whole section, the second a single key.
TEST_F(IniProva, DeletesAKeyOrAWholeSectionOfTheNamedFileWithoutSearching) {
    const QString opzioni = m_dir.filePath(QStringLiteral("opzioni.ini"));
    Crea(opzioni, "[Opzioni Stampa]\nCopie=2\nStampante=pdf\n[Altro]\nx=1\n");
    EXPECT_TRUE(shell::ScriviIni(QStringLiteral("Opzioni Stampa"), QStringLiteral("Copie"), QString(), false, true, 1,
                                 false, true, opzioni));
    EXPECT_FALSE(FileIni(opzioni).Leggi(QStringLiteral("Opzioni Stampa"), QStringLiteral("Copie")));
    EXPECT_EQ(FileIni(opzioni).Leggi(QStringLiteral("Opzioni Stampa"), QStringLiteral("Stampante")),
              QStringLiteral("pdf"));

    // key and value are ignored when the section goes
    EXPECT_TRUE(shell::ScriviIni(QStringLiteral("opzioni stampa"), QStringLiteral("ignorata"), QStringLiteral("x"),
                                 false, false, 1, true, false, opzioni));
    // Only the other section is left, so the deletion stops at the next section header.
    EXPECT_EQ(FileIni(opzioni).Sezioni(), QStringList{QStringLiteral("Altro")});
    EXPECT_FALSE(In(Terminale(), "ignorata"));
}

} // namespace
