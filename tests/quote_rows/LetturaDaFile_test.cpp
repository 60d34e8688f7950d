/*
 * Checks how lines of a text file are turned into an article code, a quantity and an amount, and
 * how the parameter set that describes their layout is read from an ini section. The layout lives
 * in the fields of the LetturaDaFile object: the line tests fill those fields by hand and call
 * LeggiRiga, while the parameter tests fill them through ImpLetDaFile. That call reads a set only
 * when mbLetFileAbil is already true, and it reports back through the fake window, which records
 * whether the loading command is visible. Decoding, line splitting and field extraction are free
 * functions, tested without a window.
 */
#include "LetturaDaFile.h"

#include <gtest/gtest.h>

#include "CampiLetFile.h"
#include "Globali.h"
#include "IniLetturaDiProva.h"
#include "MessaggiDiProva.h"

using quote_rows::CampiLetti;
using quote_rows::LetturaDaFile;
using quote_rows::RigaDaFile;

namespace {

// Stands in for the rows window of quote 2026/15: what the loading reads from it and what it calls on it.
class FintaFinestraRighe : public quote_rows::FinestraLetturaFile {
public:
    // lettura is the first member declared, so it is built before the flags and lists below it
    // have their values. Its constructor can keep the reference to this window but must not read
    // those members through it.
    FintaFinestraRighe() : lettura(*this) {}

    bool RigheModificabili() override {
        ++controlli;
        return modificabile;
    }
    bool RigaInSospeso() const override { return inSospeso; }
    qint16 Anno() const override { return 2026; }
    qint32 NumRif() const override { return 15; }
    // A nonzero rigaFissa is returned on each call, whatever the last row was; with zero the
    // numbering steps by ten, so 20 gives 30.
    qint32 ProssimaRiga(qint32 ultima) const override { return rigaFissa ? rigaFissa : ultima + 10; }
    // The global search setting is recorded before the hook runs, so the list holds the value in
    // force on entry even if the hook changes it. The result is DaScrivere for each row, and the
    // hook can influence the outcome only by changing the row it gets by reference.
    quote_rows::EsitoRigaDaFile CompletaRiga(RigaDaFile& riga) override {
        ricCodBarVisti << shell::globali().giRicCodBar;
        if (durante)
            durante(riga);
        return quote_rows::EsitoRigaDaFile::DaScrivere;
    }
    // Rows are appended, so the list gathers the rows of successive loadings instead of keeping
    // just the last one.
    void DopoLetturaFile(const QList<RigaDaFile>& righe) override { lette += righe; }
    void MostraComandoLettura(bool visibile) override { comandoVisibile = visibile; }
    // what the loading tells and asks goes to the program's messages, as in the window
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    int Chiedi(const util::DomandaServizio& domanda) override { return util::DomandeConDialoghi().Chiedi(domanda); }

    LetturaDaFile lettura;
    bool modificabile = true;
    bool inSospeso = false;
    qint32 rigaFissa = 0;
    int controlli = 0;
    QList<int> ricCodBarVisti;
    QList<RigaDaFile> lette;
    bool comandoVisibile = false;
    // Optional step run inside CompletaRiga; left empty it is skipped, since calling an empty
    // std::function would throw.
    std::function<void(RigaDaFile&)> durante;
};

// ---- lines and fields --------------------------------------------------------------------------------------

TEST(TestoWindows1252, DecodesTheEuroSignAndTheWindowsRange) {
    // A hex escape takes in all the hex digits that follow it, so each one here is followed by a
    // space or another backslash. Byte 0x81 has no character in Windows-1252 and is expected to
    // come through as U+0081, neither dropped nor replaced.
    const char testo[] = "\x80 \x92\x93\x94 \xe0\xe8\xf9 \x81 prezzo";
    // The explicit length leaves out the literal's closing zero byte, which would otherwise be
    // decoded as one more character.
    const QByteArray byte(testo, sizeof testo - 1);
    EXPECT_EQ(quote_rows::DecodificaWindows1252(byte), QStringLiteral("€ ’“” àèù \u0081 prezzo"));
}

// CR LF counts as one break, not two, and a break at the end of the text adds no empty last line.
// An empty line in the middle is kept, and an empty text gives no lines at all.
TEST(TestoWindows1252, SplitsLinesAtCrLfCrAndLf) {
    EXPECT_EQ(quote_rows::DividiRighe(QStringLiteral("a\r\nb\rc\nd\r\n")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(quote_rows::DividiRighe(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(quote_rows::DividiRighe(QString()).isEmpty());
}

// One line with its layout and the expected result. Positions count from 1 and 0 means the value
// is not in the line; they are field numbers for the separated and quoted layouts, character
// columns for the fixed one, which alone uses the lengths. qualeImp tells which amount was taken:
// 1 the row total, 2 the unit price, 0 none.
struct CasoRiga {
    const char* nome;
    const char* layout;
    const char* separatore;
    int cod, codLung, qta, qtaLung, impUni, impUniLung, impTot, impTotLung;
    const char* riga;
    const char* codice;
    double quantita;
    double importo;
    int qualeImp;
};

class LayoutRiga : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(LayoutRiga, TakesTheCodeQuantityAndAmount) {
    const CasoRiga& c = GetParam();
    FintaFinestraRighe finestra;
    LetturaDaFile& l = finestra.lettura;
    // The layout goes straight into the fields, so the checks ImpLetDaFile makes on a set play no
    // part here.
    l.msFissoSep = QString::fromLatin1(c.layout);
    l.msSeparatore = QString::fromUtf8(c.separatore);
    l.miCodInizio = c.cod;
    l.miCodLung = c.codLung;
    l.miQtaInizio = c.qta;
    l.miQtaLung = c.qtaLung;
    l.miImpUniInizio = c.impUni;
    l.miImpUniLung = c.impUniLung;
    l.miImpTotInizio = c.impTot;
    l.miImpTotLung = c.impTotLung;
    const CampiLetti letti = l.LeggiRiga(QString::fromUtf8(c.riga));
    EXPECT_EQ(letti.codice, QString::fromUtf8(c.codice));
    EXPECT_DOUBLE_EQ(letti.qta, c.quantita);
    EXPECT_DOUBLE_EQ(letti.importo, c.importo);
    EXPECT_EQ(letti.qualeImp, c.qualeImp);
}

// A total other than zero wins over the unit price: "A;2;5;10" gives 10 with kind 1, while
// "A;2;5;0" falls back to 5 with kind 2. In FixedColumnsWithTotal the code is in columns 1-6, the
// quantity in 7-10, the price in 11-18 and the total in 19-26. The line has only 25 characters, so
// the last slice is cut short and still gives 37,5. Fields missing from a line give an empty code
// or zero, not an error. The name of each case becomes part of the test name, so it must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, LayoutRiga,
    ::testing::Values(
        CasoRiga{"SeparatedWithAQuotedPrice", "S", ";", 1, 0, 2, 0, 3, 0, 0, 0, "A123;5;\"12,50\"", "A123", 5, 12.5, 2},
        CasoRiga{"SeparatedByTabs", "S", "\t", 1, 0, 2, 0, 0, 0, 3, 0, " B7 \t2\t1.234,50", "B7", 2, 1234.5, 1},
        CasoRiga{"SeparatorFoundWithoutCase", "s", "x", 2, 0, 1, 0, 0, 0, 0, 0, "4XCOD", "COD", 4, 0, 0},
        CasoRiga{"FewerFieldsThanAsked", "S", ";", 1, 0, 2, 0, 3, 0, 4, 0, "A1;2", "A1", 2, 0, 0},
        CasoRiga{"MissingQuantityField", "S", ";", 1, 0, 5, 0, 0, 0, 0, 0, "A1;2", "A1", 0, 0, 0},
        CasoRiga{"SeparatorInsideQuotes", "S", ";", 1, 0, 2, 0, 0, 0, 0, 0, "\"A;1\";3", "A;1", 3, 0, 0},
        CasoRiga{"MultiCharacterSeparator", "S", "||", 3, 0, 1, 0, 2, 0, 0, 0, "7||3,5||Z9", "Z9", 7, 3.5, 2},
        CasoRiga{"TotalBeforeUnitPrice", "S", ";", 1, 0, 2, 0, 3, 0, 4, 0, "A;2;5;10", "A", 2, 10, 1},
        CasoRiga{"ZeroTotalFallsBackToUnitPrice", "S", ";", 1, 0, 2, 0, 3, 0, 4, 0, "A;2;5;0", "A", 2, 5, 2},
        CasoRiga{"QuotedFields", "A", "", 1, 0, 2, 0, 3, 0, 0, 0, "\"A1\", \"3\" ,\"2,5\"", "A1", 3, 2.5, 2},
        CasoRiga{"QuotedEmptyFirstField", "A", "", 1, 0, 2, 0, 0, 0, 0, 0, "\"\",\"5\"", "", 5, 0, 0},
        CasoRiga{"FixedColumns", "F", "", 1, 6, 7, 4, 11, 8, 19, 8, "ART001   3  12,50       0", "ART001", 3, 12.5, 2},
        CasoRiga{"FixedColumnsWithTotal", "F", "", 1, 6, 7, 4, 11, 8, 19, 8, "ART001   3  12,50    37,5", "ART001", 3,
                 37.5, 1},
        CasoRiga{"FixedColumnsShortLine", "F", "", 1, 6, 7, 4, 11, 8, 0, 0, "AB", "AB", 0, 0, 0}),
    [](const ::testing::TestParamInfo<CasoRiga>& i) { return std::string(i.param.nome); });

TEST(CampiApici, ADoubledQuoteIsOneQuoteAndMissingFieldsAreEmpty) {
    // Unescaped, the line is "A1","3","Vite 6""","". In the third field the first two of the three
    // closing quotes stand for one quote character and the last one ends the field.
    const QString riga = QStringLiteral("\"A1\",\"3\",\"Vite 6\"\"\",\"\"");
    EXPECT_EQ(quote_rows::LeggiCampoApici(riga, 1), QStringLiteral("A1"));
    EXPECT_EQ(quote_rows::LeggiCampoApici(riga, 3), QStringLiteral("Vite 6\""));
    EXPECT_EQ(quote_rows::LeggiCampoApici(riga, 4), QString());
    EXPECT_EQ(quote_rows::LeggiCampoApici(riga, 5), QString());
    EXPECT_EQ(quote_rows::LeggiCampoApici(riga, 0), QString());
    // The field opens with a quote and then a doubled one. Taking that pair for an empty field
    // would lose x and also shift the count, so field 2 is checked on the same line.
    EXPECT_EQ(quote_rows::LeggiCampoApici(QStringLiteral("\"\"\"x\"\"\",\"y\""), 1), QStringLiteral("\"x\""));
    EXPECT_EQ(quote_rows::LeggiCampoApici(QStringLiteral("\"\"\"x\"\"\",\"y\""), 2), QStringLiteral("y"));
    // A field left open runs to the end of the line.
    EXPECT_EQ(quote_rows::LeggiCampoApici(QStringLiteral("\"a\",\"bc"), 2), QStringLiteral("bc"));
}

TEST(CampiSeparati, NumbersBelowOneAndEmptySeparators) {
    EXPECT_EQ(quote_rows::LeggiCampoSeparato(QStringLiteral("a;b"), QStringLiteral(";"), 0), QString());
    // With an empty separator the whole line is field 1, trimmed at the ends only, and there is no
    // field 2.
    EXPECT_EQ(quote_rows::LeggiCampoSeparato(QStringLiteral(" a b "), QString(), 1), QStringLiteral("a b"));
    EXPECT_EQ(quote_rows::LeggiCampoSeparato(QStringLiteral("a b"), QString(), 2), QString());
    EXPECT_EQ(quote_rows::LeggiCampoSeparato(QStringLiteral("a;\"x\"\"y\";c"), QStringLiteral(";"), 2),
              QStringLiteral("x\"y"));
    // A quote opens a quoted field only at its start. The one inside b"c is plain text; if it
    // opened a quotation, the next semicolon would be swallowed and d would not be field 3.
    EXPECT_EQ(quote_rows::LeggiCampoSeparato(QStringLiteral("a;b\"c;d"), QStringLiteral(";"), 3), QStringLiteral("d"));
}

// ---- parameter sets ------------------------------------------------------------------------------------------

class ParametriLettura : public ::testing::Test {
protected:
    // Loading has to be allowed first, because ImpLetDaFile refuses without reading anything while
    // the flag is false.
    void SetUp() override {
        ASSERT_TRUE(ini.valido());
        finestra.lettura.mbLetFileAbil = true;
    }
    void Ini(const QByteArray& testo) { ini.Scrivi(testo); }

    // Members are destroyed in reverse order, so the ini file and the message recorder outlive the
    // window that uses them.
    IniLetturaDiProva ini;
    MessaggiDiProva messaggi;
    FintaFinestraRighe finestra;
};

// sezione holds the keys below the section header. valido is the expected value of three things at
// once: the result of the call, the permission flag and the visibility of the command.
struct CasoSet {
    const char* nome;
    const char* sezione;
    bool valido;
};

// ParametriLettura is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SetAlCaricamento : public ParametriLettura, public ::testing::WithParamInterface<CasoSet> {};

// With true as second argument a bad set lowers the permission flag and shows no message. The name
// of the set is stored even when the set is refused.
TEST_P(SetAlCaricamento, HidesTheCommandSilentlyForABadSet) {
    Ini(QByteArray("[LettArtDafile]\n") + GetParam().sezione);
    EXPECT_EQ(finestra.lettura.ImpLetDaFile(QStringLiteral("LettArtDafile"), true), GetParam().valido);
    EXPECT_EQ(finestra.lettura.mbLetFileAbil, GetParam().valido);
    EXPECT_EQ(finestra.comandoVisibile, GetParam().valido);
    EXPECT_TRUE(messaggi.testi().isEmpty());
    EXPECT_EQ(finestra.lettura.msLettArtDafile, QStringLiteral("LettArtDafile"));
}

// FixedSet gives no FissoSep, so a missing layout means fixed columns. There the code and the
// quantity each need a start and a length, and a price needs a length only once its start is
// given. The letter of the layout may be lower case, as in SeparatedSet.
INSTANTIATE_TEST_SUITE_P(
    Casi, SetAlCaricamento,
    ::testing::Values(
        CasoSet{"SeparatedSet", "FileOrigine=/tmp/x\nCodInizio=1\nFissoSep=s\nSeparatore=;\n", true},
        CasoSet{"QuotedSet", "FileOrigine=/tmp/x\nCodInizio=1\nFissoSep=A\n", true},
        CasoSet{"FixedSet", "FileOrigine=/tmp/x\nCodInizio=1\nCodLung=5\nQtaInizio=6\nQtaLung=3\n", true},
        CasoSet{"BlankFile", "CodInizio=1\nFissoSep=A\n", false},
        CasoSet{"CodeColumnZero", "FileOrigine=/tmp/x\nCodInizio=0\nFissoSep=A\n", false},
        CasoSet{"FixedWithoutCodeLength", "FileOrigine=/tmp/x\nCodInizio=1\nQtaInizio=6\nQtaLung=3\n", false},
        CasoSet{"FixedPriceWithoutLength",
                "FileOrigine=/tmp/x\nCodInizio=1\nCodLung=5\nQtaInizio=6\nQtaLung=3\nImpUniInizio=9\n", false},
        CasoSet{"FixedQuantityColumnZero", "FileOrigine=/tmp/x\nCodInizio=1\nCodLung=5\nQtaLung=3\n", false},
        CasoSet{"SeparatedWithoutSeparator", "FileOrigine=/tmp/x\nCodInizio=1\nFissoSep=S\n", false},
        CasoSet{"UnknownLayout", "FileOrigine=/tmp/x\nCodInizio=1\nFissoSep=X\n", false}),
    [](const ::testing::TestParamInfo<CasoSet>& i) { return std::string(i.param.nome); });

// Unlike the silent refusals above, a number too large to be held is told with one message, even
// with the same true argument.
TEST_F(ParametriLettura, ANumberOutOfRangeIsShownAndTheSetIsNotUsed) {
    Ini("[LettArtDafile]\nFileOrigine=/tmp/x\nCodInizio=99999\nFissoSep=A\n");
    EXPECT_FALSE(finestra.lettura.ImpLetDaFile(QStringLiteral("LettArtDafile"), true));
    EXPECT_FALSE(finestra.comandoVisibile);
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_TRUE(messaggi.testi().first().startsWith(QStringLiteral("Errore(6)")));
}

TEST_F(ParametriLettura, ReadsEveryKeyAndTheSeparatorByItsCode) {
    // Values are trimmed, so " CB " is read as CB, and AddArtPrima=0 stays the text "0" instead of
    // counting as not set. Separatore=9 is a character code and gives a tab.
    Ini("[LettArtDafile]\nFileOrigine=/tmp/lettore.txt\nFissoSep=S\nSeparatore=9\nCodInizio=2\nQtaInizio=3\n"
        "ImpUniInizio=4\nImpTotInizio=5\nExePrima=/usr/bin/true\nCancFile=s\nCodArtSeqRic= CB \nAddArtPrima=0\n"
        "AddArtDopo=-X\nCodArtInizIdent=#\n[LettArtDafileB]\nFileOrigine=/tmp/b.txt\nFissoSep=S\nSeparatore=59\n"
        "CodInizio=1\n[LettArtDafileC]\nFissoSep=S\nSeparatore=300\nCodInizio=1\n");
    LetturaDaFile& l = finestra.lettura;
    ASSERT_TRUE(l.ImpLetDaFile(QStringLiteral("LettArtDafile"), true));
    EXPECT_EQ(l.msFileOrigine, QStringLiteral("/tmp/lettore.txt"));
    EXPECT_EQ(l.msSeparatore, QStringLiteral("\t"));
    EXPECT_EQ(l.miCodInizio, 2);
    EXPECT_EQ(l.miQtaInizio, 3);
    EXPECT_EQ(l.miImpUniInizio, 4);
    EXPECT_EQ(l.miImpTotInizio, 5);
    EXPECT_EQ(l.msExePrima, QStringLiteral("/usr/bin/true"));
    EXPECT_EQ(l.msCancFile, QStringLiteral("s"));
    EXPECT_EQ(l.msCodArtSeqRic, QStringLiteral("CB"));
    EXPECT_EQ(l.msAddArtPrima, QStringLiteral("0"));
    EXPECT_EQ(l.msAddArtDopo, QStringLiteral("-X"));
    EXPECT_EQ(l.msCodArtInizIdent, QStringLiteral("#"));
    // From the chooser a blank file is taken as it is; 59 is a semicolon, 300 the text itself.
    ASSERT_TRUE(l.ImpLetDaFile(QStringLiteral("LettArtDafileB"), false));
    EXPECT_EQ(l.msSeparatore, QStringLiteral(";"));
    EXPECT_EQ(l.msLettArtDafile, QStringLiteral("LettArtDafileB"));
    ASSERT_TRUE(l.ImpLetDaFile(QStringLiteral("LettArtDafileC"), false));
    EXPECT_EQ(l.msSeparatore, QStringLiteral("300"));
    // The third set names no file, so the path must end up empty and not keep the one of the set
    // read before it.
    EXPECT_EQ(l.msFileOrigine, QString());
    EXPECT_TRUE(messaggi.testi().isEmpty());
}

// The second set leaves CodInizio out, which counts as column zero. With false as second argument
// the refusal is told to the user, and the flag, the name, the file and the columns of the earlier
// set all stay as they were; with true the flag would be lowered instead.
TEST_F(ParametriLettura, TheChooserRefusesASetWithCodeColumnZeroAndKeepsTheOneInForce) {
    Ini("[LettArtDafile]\nFileOrigine=/tmp/a.txt\nFissoSep=A\nCodInizio=1\n"
        "[LettArtDafileZero]\nFileOrigine=/tmp/z.txt\nFissoSep=A\n");
    LetturaDaFile& l = finestra.lettura;
    ASSERT_TRUE(l.ImpLetDaFile(QStringLiteral("LettArtDafile"), true));
    EXPECT_FALSE(l.ImpLetDaFile(QStringLiteral("LettArtDafileZero"), false));
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_EQ(
        messaggi.testi().first(),
        QStringLiteral("Parametri di caricamento da file non validi (LettArtDafileZero): restano in uso quelli di "
                       "LettArtDafile"));
    EXPECT_TRUE(l.mbLetFileAbil);
    EXPECT_EQ(l.msLettArtDafile, QStringLiteral("LettArtDafile"));
    EXPECT_EQ(l.msFileOrigine, QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(l.miCodInizio, 1);
}

TEST_F(ParametriLettura, NothingIsReadWhileLoadingIsNotAllowed) {
    Ini("[LettArtDafile]\nFileOrigine=/tmp/a.txt\nFissoSep=A\nCodInizio=1\n");
    finestra.lettura.mbLetFileAbil = false;
    // Turned on beforehand, so that finding it false afterwards proves that the call hid the
    // command.
    finestra.comandoVisibile = true;
    EXPECT_FALSE(finestra.lettura.ImpLetDaFile(QStringLiteral("LettArtDafile"), true));
    EXPECT_FALSE(finestra.comandoVisibile);
    // The section is a valid one, so an empty path shows that it was not read at all.
    EXPECT_EQ(finestra.lettura.msFileOrigine, QString());
}

} // namespace
