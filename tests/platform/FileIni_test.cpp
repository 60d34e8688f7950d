/*
 * Runs FileIni on a real file in a temporary directory and checks the result down to the byte. A
 * test usually lays down raw bytes with the fixture's Scrivi, acts through a FileIni on the same
 * path, then compares Testo() with the sample edited by hand, so a change outside the expected
 * line shows up. Reads go through value-parameterised cases, and so do the writes that must be
 * refused. The later tests cover line ends, permissions, an unreadable file and a missing folder.
 */
#include "FileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class FileIniProva : public ::testing::Test {
protected:
    // Gives the path without creating anything: the file comes into being through the helper
    // Scrivi or through FileIni itself, which the missing-file test relies on.
    QString percorso() const { return m_dir.filePath(QStringLiteral("prova.ini")); }

    // The file is opened without QIODevice::Text, so the bytes land exactly as given, "\r\n"
    // included. A failed ASSERT leaves this helper but not the test that called it. The QFile
    // closes on return, so the content is on file before FileIni opens it.
    void Scrivi(const QByteArray& testo) const {
        QFile f(percorso());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }

    // An unopenable file gives an empty array, the same as an empty file; comparisons with a
    // non-empty expected text still fail in that case.
    QByteArray Testo() const {
        QFile f(percorso());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture object for each test, so every test starts from an empty
    // directory, which is removed with the fixture.
    QTemporaryDir m_dir;
};

// One sample holds the awkward cases together: a key repeated in other case, blanks around "=", a
// commented-out entry, quotes around blanks, an empty value, UTF-8 bytes, a section repeated in
// other case and an empty one. Tests build their expected bytes with replace(), which changes
// every occurrence, so the replaced lines must stay unique here.
const QByteArray kEsempio = "; intestazione del file\n"
                            "[Generale]\n"
                            "Nome = Mario\n"
                            "nome=Secondo\n"
                            ";Commento=no\n"
                            "Citato=\"  tra virgolette  \"\n"
                            "Vuoto=\n"
                            "Marca=\xC2\xA7\xC3\xA7~$!^\n"
                            "\n"
                            "[Città]\n"
                            "Via=Roma\n"
                            "[generale]\n"
                            "Altro=sezione ripetuta\n"
                            "[Vuota]\n";

// In atteso, nullopt means that no entry is found, while an empty QString means an entry whose
// value is empty; the two do not compare equal.
struct CasoLettura {
    const char* sezione;
    const char* chiave;
    std::optional<QString> atteso;
};

class LetturaIni : public FileIniProva, public ::testing::WithParamInterface<CasoLettura> {};

TEST_P(LetturaIni, FirstMatchWithoutRegardToCase) {
    Scrivi(kEsempio);
    const CasoLettura& c = GetParam();
    EXPECT_EQ(FileIni(percorso()).Leggi(QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave)), c.atteso);
}

// "GENERALE"/"NOME" must stop at "Nome = Mario" and not reach "nome=Secondo", with the blanks
// around "=" dropped. Quotes are removed but the blanks inside them stay. A commented-out entry is
// found neither with nor without its semicolon. "CITTÀ" checks that case is ignored beyond ASCII
// too.
INSTANTIATE_TEST_SUITE_P(Casi, LetturaIni,
                         ::testing::Values(CasoLettura{"GENERALE", "NOME", QStringLiteral("Mario")},
                                           CasoLettura{"Generale", "Commento", std::nullopt},
                                           CasoLettura{"Generale", ";Commento", std::nullopt},
                                           CasoLettura{"Generale", "Citato", QStringLiteral("  tra virgolette  ")},
                                           CasoLettura{"Generale", "Vuoto", QString()},
                                           CasoLettura{"Generale", "Marca", QStringLiteral("§ç~$!^")},
                                           CasoLettura{"CITTÀ", "via", QStringLiteral("Roma")},
                                           // only the first of two sections of the same name is read
                                           CasoLettura{"Generale", "Altro", std::nullopt},
                                           CasoLettura{"Vuota", "Nome", std::nullopt},
                                           CasoLettura{"Mancante", "Nome", std::nullopt}));

TEST_F(FileIniProva, MissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
    FileIni ini(percorso());
    EXPECT_FALSE(ini.Leggi(QStringLiteral("S"), QStringLiteral("K")));
    EXPECT_TRUE(ini.Sezioni().isEmpty());
    EXPECT_FALSE(ini.Leggibile());
    // Deleting from a file that does not exist counts as success, since there is nothing left to
    // remove.
    EXPECT_TRUE(ini.CancellaChiave(QStringLiteral("S"), QStringLiteral("K")));
    EXPECT_TRUE(ini.CancellaSezione(QStringLiteral("S")));
    EXPECT_FALSE(QFile::exists(percorso())) << "a delete must not create the file";

    ASSERT_TRUE(ini.Scrivi(QStringLiteral("Sezione"), QStringLiteral("Chiave"), QStringLiteral("§ç~$!^ città")));
    EXPECT_EQ(Testo(), QByteArray("[Sezione]\nChiave=\xC2\xA7\xC3\xA7~$!^ citt\xC3\xA0\n"));
    // The object that found no file at first must now see the new content, so the earlier empty
    // result may not stick.
    EXPECT_EQ(ini.Leggi(QStringLiteral("sezione"), QStringLiteral("CHIAVE")), QStringLiteral("§ç~$!^ città"));
}

TEST_F(FileIniProva, WritesChangeOnlyTheirLineAndKeepCommentsOrderAndSpelling) {
    Scrivi(kEsempio);
    FileIni ini(percorso());
    // The existing entry is matched as "Nome" and keeps that spelling although "NOME" is passed;
    // its line is rewritten without the blanks around "=".
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("generale"), QStringLiteral("NOME"), QStringLiteral("Luigi")));
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("Città"), QStringLiteral("Cap"), QStringLiteral("00100")));
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("Nuova"), QStringLiteral("Uno"), QStringLiteral("1")));

    QByteArray atteso = kEsempio;
    atteso.replace("Nome = Mario\n", "Nome=Luigi\n");
    atteso.replace("Via=Roma\n", "Via=Roma\nCap=00100\n");
    // A new section goes at the end of the file, parted from the previous one by a blank line.
    atteso += "\n[Nuova]\nUno=1\n";
    EXPECT_EQ(Testo(), atteso);
}

TEST_F(FileIniProva, NewKeyGoesAfterTheSectionsLastEntryNotAfterTrailingComments) {
    Scrivi("[A]\nx=1\n; about B\n[B]\ny=2\n");
    ASSERT_TRUE(FileIni(percorso()).Scrivi(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_EQ(Testo(), QByteArray("[A]\nx=1\nz=3\n; about B\n[B]\ny=2\n"));
}

TEST_F(FileIniProva, DeleteKeyRemovesTheFirstMatchOnly) {
    Scrivi(kEsempio);
    FileIni ini(percorso());
    ASSERT_TRUE(ini.CancellaChiave(QStringLiteral("GENERALE"), QStringLiteral("nome")));
    QByteArray atteso = kEsempio;
    atteso.replace("Nome = Mario\n", "");
    EXPECT_EQ(Testo(), atteso);
    // the second entry of the same key is now the first
    EXPECT_EQ(ini.Leggi(QStringLiteral("Generale"), QStringLiteral("Nome")), QStringLiteral("Secondo"));
}

TEST_F(FileIniProva, DeleteSectionRemovesItsLinesUpToTheNextSection) {
    Scrivi(kEsempio);
    FileIni ini(percorso());
    ASSERT_TRUE(ini.CancellaSezione(QStringLiteral("città")));
    QByteArray atteso = kEsempio;
    atteso.replace("[Città]\nVia=Roma\n", "");
    EXPECT_EQ(Testo(), atteso);
    // Deleting an absent section succeeds and leaves the bytes as they were.
    EXPECT_TRUE(ini.CancellaSezione(QStringLiteral("Assente")));
    EXPECT_EQ(Testo(), atteso);
}

TEST_F(FileIniProva, ListsSectionsAndKeysInFileOrderEachOnce) {
    Scrivi(kEsempio);
    FileIni ini(percorso());
    EXPECT_EQ(ini.Sezioni(),
              (QStringList{QStringLiteral("Generale"), QStringLiteral("Città"), QStringLiteral("Vuota")}));
    // The second "nome", the commented entry and "Altro", which stands in the repeated [generale],
    // are left out.
    EXPECT_EQ(ini.Chiavi(QStringLiteral("generale")), (QStringList{QStringLiteral("Nome"), QStringLiteral("Citato"),
                                                                   QStringLiteral("Vuoto"), QStringLiteral("Marca")}));
    const auto voci = ini.LeggiSezione(QStringLiteral("Generale"));
    // Stops the test here on a wrong size, before voci[0] is read.
    ASSERT_EQ(voci.size(), 4);
    EXPECT_EQ(voci[0], (QPair<QString, QString>(QStringLiteral("Nome"), QStringLiteral("Mario"))));
    EXPECT_TRUE(ini.Chiavi(QStringLiteral("Vuota")).isEmpty());
    EXPECT_TRUE(ini.LeggiSezione(QStringLiteral("Mancante")).isEmpty());
}

struct CasoRifiutato {
    const char* sezione;
    const char* chiave;
    const char* valore;
};

class ScritturaRifiutata : public FileIniProva, public ::testing::WithParamInterface<CasoRifiutato> {};

TEST_P(ScritturaRifiutata, TextsThatCannotStandInALineLeaveTheFileUntouched) {
    Scrivi(kEsempio);
    const CasoRifiutato& c = GetParam();
    EXPECT_FALSE(FileIni(percorso())
                     .Scrivi(QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave), QString::fromUtf8(c.valore)));
    EXPECT_EQ(Testo(), kEsempio);
}

// Each text would break the line format: a line end splits the entry, "=" blurs where the key
// stops, a leading ";" makes a comment, "]" closes the header early, and a blank section or an
// empty key leaves no name.
INSTANTIATE_TEST_SUITE_P(Casi, ScritturaRifiutata,
                         ::testing::Values(CasoRifiutato{"Generale", "Nome", "due\nrighe"},
                                           CasoRifiutato{"Generale", "Nome", "ritorno\rcarrello"},
                                           CasoRifiutato{"Generale", "a=b", "x"},
                                           CasoRifiutato{"Generale", ";nota", "x"},
                                           CasoRifiutato{"Gen]erale", "Nome", "x"}, CasoRifiutato{"  ", "Nome", "x"},
                                           CasoRifiutato{"Generale", "", "x"}));

// The byte order mark must not hide the [A] header that follows it, and the added line takes
// "\r\n" like the lines already there.
TEST_F(FileIniProva, KeepsWindowsLineEndsAndByteOrderMark) {
    Scrivi("\xEF\xBB\xBF[A]\r\nx=1\r\n");
    FileIni ini(percorso());
    EXPECT_EQ(ini.Sezioni(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(ini.Leggi(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1"));
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2")));
    EXPECT_EQ(Testo(), QByteArray("\xEF\xBB\xBF[A]\r\nx=1\r\ny=2\r\n"));
}

TEST_F(FileIniProva, NewFileGetsTheGivenPermissionsAndAWriteKeepsThem) {
    FileIni ini(percorso());
    ini.ImpostaPermessiNuovoFile(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("S"), QStringLiteral("Pwd"), QStringLiteral("segreta")));
    const auto altri = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(percorso()) & altri);
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("S"), QStringLiteral("Pwd"), QStringLiteral("altra")));
    EXPECT_FALSE(QFile::permissions(percorso()) & altri);
}

TEST_F(FileIniProva, AFileThatCannotBeReadIsNeverReplaced) {
    // Root is not held back by permission bits, so the read would succeed and the write would go
    // through.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Scrivi(kEsempio);
    // Write-only is the telling case: a writer that took the failed read for an empty file could
    // still replace the whole content with the new section.
    QFile::setPermissions(percorso(), QFile::WriteOwner);
    EXPECT_FALSE(FileIni(percorso()).Scrivi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")));
    // Reading must be allowed again before Testo(), which would otherwise return an empty array.
    QFile::setPermissions(percorso(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Testo(), kEsempio);
}

TEST_F(FileIniProva, AWriteIntoAMissingFolderFailsWithoutCreatingIt) {
    const QString dentro = m_dir.filePath(QStringLiteral("manca/prova.ini"));
    EXPECT_FALSE(FileIni(dentro).Scrivi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("manca"))).exists());
}

} // namespace
