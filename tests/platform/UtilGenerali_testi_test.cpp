/*
 * Checks the helpers of ggUtil() for texts, lists, dates, paths and ini files. Tables of rows
 * carry the cases with many variants, and the other tests call the helpers directly. Several
 * helpers take a braced list of variants, where the position of a value decides its meaning. Many
 * return numbers instead of bool, and the tests fix those exact values. File tests write in a
 * temporary folder of their own, so they do not depend on one another.
 */
#include "UtilGenerali.h"

#include "Varianti.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// lettera is the switch name without its slash. It can have more than one letter, as in "RO", and
// its case does not matter.
struct CasoSwitch {
    const char* testo;
    const char* lettera;
    const char* atteso;
};

class Switch : public ::testing::TestWithParam<CasoSwitch> {};

TEST_P(Switch, ValueRunsToTheNextSwitch) {
    const CasoSwitch& c = GetParam();
    EXPECT_EQ(ggUtil().ParametroRiga(QString::fromUtf8(c.testo), QString::fromLatin1(c.lettera)),
              QString::fromUtf8(c.atteso));
}

// A slash inside a word opens no switch: "a/M x" has no M, and "Ditta/Sede" stays whole. A path
// after a switch is its value, and a longer name such as /ROMA is not taken for /R. Quotes protect
// a value that contains " /F", and an unclosed quote runs to the end. When a switch is repeated
// the first one wins. /RO without a value answers with its own text as typed, which tells it from
// an absent switch, whose answer is empty.
INSTANTIATE_TEST_SUITE_P(
    Sintassi, Switch,
    ::testing::Values(CasoSwitch{"/M menu1 /P Quotix 27 /F frmPrvTest", "M", "menu1"},
                      CasoSwitch{"/M menu1 /P Quotix 27 /F frmPrvTest", "P", "Quotix 27"},
                      CasoSwitch{"/M menu1 /P Quotix 27 /F frmPrvTest", "f", "frmPrvTest"},
                      CasoSwitch{"/m   menu1   ", "M", "menu1"}, CasoSwitch{"/M menu1", "X", ""},
                      CasoSwitch{"", "M", ""}, CasoSwitch{"/M menu1", "", ""},
                      CasoSwitch{"quotix /M /srv/menu/menu.ini /P x", "M", "/srv/menu/menu.ini"},
                      CasoSwitch{"/P \"a /F b\" /F c", "P", "a /F b"}, CasoSwitch{"/P \"a /F b\" /F c", "F", "c"},
                      CasoSwitch{"/P \"\" /F c", "P", ""}, CasoSwitch{"/H aiuto.htm /RO", "RO", "/RO"},
                      CasoSwitch{"/H aiuto.htm /ro", "RO", "/ro"}, CasoSwitch{"/ROMA 1 /R 2", "R", "2"},
                      CasoSwitch{"/M uno /M due", "M", "uno"}, CasoSwitch{"a/M x", "M", ""},
                      CasoSwitch{"/P Ditta/Sede /F x", "P", "Ditta/Sede"},
                      CasoSwitch{"/P \"non chiuso", "P", "non chiuso"}));

// inizio and atteso count characters from 1, and 0 means not found. modo 1 ignores case, 0 does
// not.
struct CasoPosizione {
    int inizio;
    const char* testo;
    const char* cercato;
    int modo;
    int atteso;
};

class Posizione : public ::testing::TestWithParam<CasoPosizione> {};

TEST_P(Posizione, LastOccurrenceAtOrBeforeStart) {
    const CasoPosizione& c = GetParam();
    EXPECT_EQ(ggUtil().PosizioneTesto({c.inizio, QString::fromLatin1(c.testo), QString::fromLatin1(c.cercato), c.modo}),
              c.atteso);
}

// In "abcabcabca" the searched text begins at 1, 4 and 7. The start limits where a match begins,
// not where it ends: from 7 the match at 7 counts although it runs to 9, and from 6 the answer is
// 4. A start beyond the end is allowed, while a start of 0 or an empty text on either side gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, Posizione,
    ::testing::Values(CasoPosizione{11, "abcabcabca", "abc", 0, 7}, CasoPosizione{7, "abcabcabca", "abc", 0, 7},
                      CasoPosizione{6, "abcabcabca", "abc", 0, 4}, CasoPosizione{1, "abcabcabca", "abc", 0, 1},
                      CasoPosizione{1, "xabc", "abc", 0, 0}, CasoPosizione{99, "xAbC", "abc", 0, 0},
                      CasoPosizione{99, "xAbC", "abc", 1, 2}, CasoPosizione{0, "abc", "a", 0, 0},
                      CasoPosizione{3, "abc", "", 0, 0}, CasoPosizione{3, "", "a", 0, 0}));

TEST(ValoreInLista, MatchesWholeEntriesOnly) {
    // "01" is part of "101" but is no entry of its own, so a plain substring search would be wrong
    // here. Blanks around an entry and case are ignored. An empty value does not match even an
    // empty entry, and a value containing the separator matches nothing.
    const struct {
        const char* valore;
        const char* lista;
        bool atteso;
    } casi[] = {{"01", "101;02", false},    {"02", "101;02", true}, {"10", "101;02", false}, {"101", "101;02", true},
                {"abc", "x; ABC ;y", true}, {"", "a;;b", false},    {"a;b", "a;b", false},   {"x", "", false}};
    for (const auto& c : casi)
        EXPECT_EQ(ggUtil().ValoreInLista(QString::fromLatin1(c.valore), QString::fromLatin1(c.lista)), c.atteso)
            << c.valore << " in " << c.lista;
    // The fourth argument set to 0 makes the comparison respect case; the third is the separator.
    EXPECT_FALSE(ggUtil().ValoreInLista(QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral(";"), 0));
}

TEST(SostituisciTesto, BothArgumentForms) {
    // Short form: text, searched text, replacement. It ignores case, as the last check of this
    // test shows.
    EXPECT_EQ(ggUtil().SostituisciTesto({QStringLiteral("1 234 5"), QStringLiteral(" "), QString()}),
              QStringLiteral("12345"));
    EXPECT_EQ(ggUtil().SostituisciTesto({QStringLiteral("£12£"), QStringLiteral("£"), QString()}),
              QStringLiteral("12"));
    // Long form: start, text, searched text, replacement, mode. With mode 1 both spellings of the
    // name are replaced; with 0, in the next check, the capital A stays.
    EXPECT_EQ(ggUtil().SostituisciTesto(
                  {1, QStringLiteral("Caro §NOME§, §nome§"), QStringLiteral("§Nome§"), QStringLiteral("Anna"), 1}),
              QStringLiteral("Caro Anna, Anna"));
    EXPECT_EQ(ggUtil().SostituisciTesto({1, QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("b"), 0}),
              QStringLiteral("bAb"));
    // Replacing begins at the third character, but the part before it is kept in the result:
    // "aaaa" becomes "aabb", not just "bb".
    EXPECT_EQ(ggUtil().SostituisciTesto({3, QStringLiteral("aaaa"), QStringLiteral("a"), QStringLiteral("b"), 1}),
              QStringLiteral("aabb"));
    EXPECT_EQ(ggUtil().SostituisciTesto({ValoreNull(), QStringLiteral("a"), QStringLiteral("b")}), QString());
    // An empty searched text leaves the text unchanged.
    EXPECT_EQ(ggUtil().SostituisciTesto({QStringLiteral("abc"), QString(), QStringLiteral("x")}),
              QStringLiteral("abc"));
    EXPECT_EQ(ggUtil().SostituisciTesto({QStringLiteral("SELECT QuotixDettApp.Riga"), QStringLiteral("quotixdettapp."),
                                         QStringLiteral("QuotixDett.")}),
              QStringLiteral("SELECT QuotixDett.Riga"));
}

// Pieces are numbered from 1, so index 0 holds an empty filler that the returned count leaves out:
// "a+b++c" gives 4 and a list of 5. The empty piece between two separators counts.
TEST(DividiTesto, PiecesFromOne) {
    QStringList pezzi;
    EXPECT_EQ(ggUtil().DividiTesto(QStringLiteral("a+b++c"), QStringLiteral("+"), pezzi), 4);
    EXPECT_EQ(pezzi, (QStringList{QString(), "a", "b", "", "c"}));
    EXPECT_EQ(ggUtil().DividiTesto(QStringLiteral("solo"), QStringLiteral(","), pezzi), 1);
    EXPECT_EQ(pezzi.value(1), QStringLiteral("solo"));
    // An empty text has no pieces. The list is emptied of the earlier result and keeps just the
    // filler, so its size is 1.
    EXPECT_EQ(ggUtil().DividiTesto(QString(), QStringLiteral(","), pezzi), 0);
    EXPECT_EQ(pezzi.size(), 1);
}

TEST(MassimoMinimo, PassOverBlanksAndCompareByKind) {
    // Blanks are skipped rather than taken as zero; otherwise a minimum over positive numbers
    // could come out as a blank.
    EXPECT_EQ(ggUtil().MassimoValori({3, QVariant(), ValoreNull(), QStringLiteral(""), 10, 2}).toInt(), 10);
    EXPECT_EQ(ggUtil().MinimoValori({QStringLiteral(""), 3, 10, 2.5}).toDouble(), 2.5);
    // Texts that are both numbers are compared as numbers. In text order "9" would come after
    // "10".
    EXPECT_EQ(ggUtil().MassimoValori({QStringLiteral("9"), QStringLiteral("10")}).toString(), QStringLiteral("10"));
    // "1.000,5" is read as 1000.5, so 999 is smaller. The winner comes back in its original form.
    EXPECT_EQ(ggUtil().MinimoValori({QStringLiteral("1.000,5"), QStringLiteral("999")}).toString(),
              QStringLiteral("999"));
    EXPECT_EQ(ggUtil().MinimoValori({-1, -5, 0}).toInt(), -5);
    EXPECT_EQ(ggUtil().MassimoValori({QDate(2024, 1, 2), QDate(2023, 5, 1)}).toDate(), QDate(2024, 1, 2));
    EXPECT_EQ(ggUtil().MassimoValori({QStringLiteral("b"), QStringLiteral("A")}).toString(), QStringLiteral("b"));
    // With nothing but blanks the result is an invalid QVariant, so callers have to test isValid()
    // before using it.
    EXPECT_FALSE(ggUtil().MassimoValori({QVariant(), QStringLiteral(" ")}).isValid());
    EXPECT_FALSE(ggUtil().MinimoValori({}).isValid());
}

TEST(EVuoto, BlankValuesAndBoxes) {
    EXPECT_TRUE(ggUtil().EVuoto(QVariant()));
    EXPECT_TRUE(ggUtil().EVuoto(ValoreNull()));
    EXPECT_TRUE(ggUtil().EVuoto(QVariant(QStringLiteral("  "))));
    // An invalid date counts as blank, but the number 0 and a box with "0" do not: zero is a value
    // that was entered.
    EXPECT_TRUE(ggUtil().EVuoto(QVariant(QDate())));
    EXPECT_FALSE(ggUtil().EVuoto(QVariant(0)));
    EXPECT_FALSE(ggUtil().EVuoto(QVariant(QStringLiteral(" x "))));
    QLineEdit box;
    EXPECT_TRUE(ggUtil().EVuoto(&box));
    box.setText(QStringLiteral("0"));
    EXPECT_FALSE(ggUtil().EVuoto(&box));
}

TEST(Date, ItalianTextsComposedDatesMonthEnds) {
    // Two-digit years up to 29 fall in 2000 and those from 30 on in 1900, as the rows for 29 and
    // 30 show. Eight digits without separators are day, month, year. A time after the date is
    // dropped, while a date without a year or with an impossible day gives an invalid QDate.
    const struct {
        const char* testo;
        QDate attesa;
    } casi[] = {{"01/03/2024", QDate(2024, 3, 1)},
                {"1/3/24", QDate(2024, 3, 1)},
                {"1-3-1999", QDate(1999, 3, 1)},
                {"31.12.30", QDate(1930, 12, 31)},
                {"29/12/29", QDate(2029, 12, 29)},
                {"01032024", QDate(2024, 3, 1)},
                {"2024-03-01", QDate(2024, 3, 1)},
                {"2024-03-01 10:20:30", QDate(2024, 3, 1)},
                {"31/02/2024", QDate()},
                {"", QDate()},
                {"ieri", QDate()},
                {"1/3", QDate()}};
    for (const auto& c : casi)
        EXPECT_EQ(ggUtil().ValoreData(QVariant(QString::fromLatin1(c.testo))), c.attesa) << c.testo;
    // Unlike the reading of texts, composing a date carries the excess over: day 29 of February
    // 2023 becomes 1 March, and month 13 becomes January of the next year.
    EXPECT_EQ(ggUtil().ComponiData(29, 2, 2023), QDate(2023, 3, 1));
    EXPECT_EQ(ggUtil().ComponiData(31, 12, 2024), QDate(2024, 12, 31));
    EXPECT_EQ(ggUtil().ComponiData(1, 13, 2024), QDate(2025, 1, 1));
    EXPECT_EQ(ggUtil().FineMese(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(ggUtil().FineMese(QDate(2023, 2, 28)), QDate(2023, 2, 28));
    EXPECT_EQ(ggUtil().FineMese(QDate(2024, 12, 1)), QDate(2024, 12, 31));
}

// The third argument chooses how the bounds are compared. With 7 they are dates: in text order
// 31/12/2023 would be above 01/01/2024, yet the result is 0. With 2 they are numbers, so 10 is
// above 9. Equal bounds are in order, and an empty upper bound sets no limit.
TEST(ControllaIntervallo, OneOnlyWhenFromIsAboveTo) {
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("02/01/2024"), QStringLiteral("01/01/2024"), 7), 1);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("01/01/2024"), QStringLiteral("01/01/2024"), 7), 0);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("31/12/2023"), QStringLiteral("01/01/2024"), 7), 0);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("10"), QStringLiteral("9"), 2), 1);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("10"), QString(), 2), 0);
    // a bound that is no number (or no date) is refused by its own check, not by the order
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("2024"), QStringLiteral("20x4"), 2), 0);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("01/03/2024"), QStringLiteral("31/02/2024"), 7), 0);
    EXPECT_EQ(ggUtil().ControllaIntervallo(QStringLiteral("b"), QStringLiteral("A"), 8), 1);
    // As texts "5" would be above "40". The values of the boxes are compared as numbers too.
    QLineEdit da, a;
    da.setText(QStringLiteral("5"));
    a.setText(QStringLiteral("40"));
    EXPECT_EQ(ggUtil().ControllaIntervallo(&da, &a, 2), 0);
}

TEST(FileECartelle, PathsAndExistence) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ini"));
    EXPECT_EQ(ggUtil().EsisteFile(file), 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Base]\nDriveDB = /srv/dati\n");
    f.close();
    // An existing file gives -1, not 1, so callers should compare with 0. A folder and an empty
    // path both give 0.
    EXPECT_EQ(ggUtil().EsisteFile(file), -1);
    EXPECT_EQ(ggUtil().EsisteFile(dir.path()), 0);
    EXPECT_EQ(ggUtil().EsisteFile(QString()), 0);
    EXPECT_EQ(ggUtil().CartellaWindows(), QStringLiteral("/etc/quotix"));
    EXPECT_EQ(ggUtil().SeparatoreDecimali(), QStringLiteral(","));
    // A slash at the end of the base is not doubled. An optional third part goes between base and
    // name, and a name that is already absolute ignores the base.
    EXPECT_EQ(ggUtil().PercorsoCompleto(QStringLiteral("img"), QStringLiteral("/srv/dati/")),
              QStringLiteral("/srv/dati/img"));
    EXPECT_EQ(ggUtil().PercorsoCompleto(QStringLiteral("a.db"), QStringLiteral("/srv"), QStringLiteral("dati")),
              QStringLiteral("/srv/dati/a.db"));
    EXPECT_EQ(ggUtil().PercorsoCompleto(QStringLiteral("/opt/img"), QStringLiteral("/srv")),
              QStringLiteral("/opt/img"));
    EXPECT_EQ(ggUtil().UnisciPercorso(QStringLiteral("/tmp/"), QStringLiteral("*.*")), QStringLiteral("/tmp/*.*"));
    EXPECT_EQ(ggUtil().UnisciPercorso(QStringLiteral("/"), QStringLiteral("x")), QStringLiteral("/x"));
    // Repeated slashes at the end are removed together, but the root keeps its slash, since
    // without it the path would be empty.
    EXPECT_EQ(ggUtil().CartellaSenzaBarra(QStringLiteral("/tmp//")), QStringLiteral("/tmp"));
    EXPECT_EQ(ggUtil().CartellaSenzaBarra(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(ValoriIni, ProgramIniFirstThenTheSecondThenTheDefault) {
    QTemporaryDir dir;
    const QString programma = dir.filePath(QStringLiteral("prg.ini"));
    const QString comune = dir.filePath(QStringLiteral("comune.ini"));
    // Both files hold Tempo with different values, so the value read shows which file won. The
    // second one is written in lower case to prove that sections and keys are matched without
    // regard to case.
    QFile a(programma), b(comune);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("[Base]\nTempo=20\n");
    // Closing flushes what QFile has buffered, so it has to happen before the helpers open the
    // file by its path.
    a.close();
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("[base]\ntempo=99\nDriveDB=/srv\n");
    b.close();
    QString valore;
    // The single-file form returns 1 when the key is found and 0 when the default was used. Either
    // way valore is set.
    EXPECT_EQ(ggUtil().LeggiValoreIni("Base", "DriveDB", "x", valore, comune), 1);
    EXPECT_EQ(valore, QStringLiteral("/srv"));
    EXPECT_EQ(ggUtil().LeggiValoreIni("Base", "Manca", "x", valore, comune), 0);
    EXPECT_EQ(valore, QStringLiteral("x"));
    EXPECT_EQ(ggUtil().LeggiValoreIni("Base", "Tempo", "x", valore, dir.filePath("nessuno.ini")), 0);
    // The two-file form returns the number of the file that supplied the value: 1 for the
    // program's file, 2 for the second, 0 for the default. Tempo is in both, and the 20 of the
    // first hides the 99 of the second.
    EXPECT_EQ(ggUtil().LeggiValoreIniDoppio("Base", "Tempo", "10", valore, programma, comune), 1);
    EXPECT_EQ(valore, QStringLiteral("20"));
    EXPECT_EQ(ggUtil().LeggiValoreIniDoppio("Base", "DriveDB", "", valore, programma, comune), 2);
    EXPECT_EQ(valore, QStringLiteral("/srv"));
    // An empty path for the first file is accepted, and the search goes on with the second.
    EXPECT_EQ(ggUtil().LeggiValoreIniDoppio("Base", "Manca", "10", valore, QString(), comune), 0);
    EXPECT_EQ(valore, QStringLiteral("10"));
}

} // namespace
