/*
 * Runs the print engine and checks what it leaves behind: PDF files read back through LetturaPdf,
 * delimited and fixed-length text files compared by content, and refusals with their messages.
 * Most tests build on StampaPdf, whose options describe a print to a PDF in a temporary folder; a
 * test changes them first, starts the print, and checks the outcome before it reads the file.
 * Dialogs are scripted, so an answer has to be queued before the print that asks for it. The
 * remaining tests work without that fixture on column widths, paging, the columns taken from a
 * table and the list of printers.
 */
#include "MotoreStampa.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "ElencoDiProva.h"
#include "LetturaPdf.h"
#include "StampantiDiProva.h"

namespace {

// A print of the quote rows to a PDF file in a temporary folder.
class StampaPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        opzioni = std::make_shared<OpzioniStampa>();
        opzioni->ovScriviPar(QStringLiteral("StampaCaption"), QStringLiteral("Elenco preventivi"));
        opzioni->ovScriviPar(QStringLiteral("PdfNomeFile"), cartella.filePath(QStringLiteral("preventivi.pdf")));
        opzioni->ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
        // The engine and the fixture share one options object, so what a test sets later through
        // opzioni still reaches the print.
        elenco.motore.ogOpzSta = opzioni;
    }
    QString FilePdf() const { return cartella.filePath(QStringLiteral("preventivi.pdf")); }
    // Runs after each test of the fixture and its derived classes: a queued answer nobody used, or
    // a message nobody expected, fails the test even when its own checks passed.
    void TearDown() override {
        EXPECT_TRUE(dialoghi->codaVuota());
        EXPECT_EQ(dialoghi->senzaRisposta(), 0) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    }

    QTemporaryDir cartella;
    StampantiDiProva stampanti; // a workstation without printers
    DialoghiDiProva dialoghi;
    // Declared last but for the options, so it is built after the printers and dialogs and
    // destroyed before them. The 120 rows fill more than one page, which the orientation test
    // relies on.
    ElencoDiProva elenco{120};
    std::shared_ptr<OpzioniStampa> opzioni;
};

// One orientation request and the paper it must give: orientamento is 1 for portrait and 2 for
// landscape, and -1 in forzaVerticale overrides the request with portrait.
struct CasoOrientamento {
    int orientamento;
    int forzaVerticale;
    bool orizzontale; // landscape paper expected
};

class StampaPdfOrientamento : public StampaPdf, public ::testing::WithParamInterface<CasoOrientamento> {};

// Checks one whole PDF print: outcome, file name, page count, paper shape and the texts that must
// and must not appear.
TEST_P(StampaPdfOrientamento, TheQuoteListGoesToAPdfWithItsPagesColumnsAndOrientation) {
    const CasoOrientamento caso = GetParam();
    opzioni->ImpostaForzaVerticale(caso.forzaVerticale);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, caso.orientamento, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(elenco.motore.FileProdotto(), FilePdf());

    const LetturaPdf pdf(FilePdf());
    ASSERT_TRUE(pdf.Valida());
    // Compares two independent counts: the page objects found in the file and the pages the engine
    // says it printed.
    EXPECT_EQ(pdf.Pagine(), elenco.motore.PagineStampate());
    EXPECT_GT(pdf.Pagine(), 1);
    // The paper is judged by its shape alone, wider than high or not, so the test does not depend
    // on a paper size.
    for (const QSizeF& formato : pdf.Formati())
        EXPECT_EQ(formato.width() > formato.height(), caso.orizzontale) << formato.width() << "x" << formato.height();
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Elenco preventivi")));
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Ragione sociale")));
    // The total of the first row, 1234.5, as the grid formats it.
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("1.234,50")));
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Pag. 2")));
    // "V": the column the grid hides is not printed.
    EXPECT_FALSE(pdf.Contiene(QStringLiteral("Stato")));
    // The .parziale name beside the target must be gone once the print is complete.
    EXPECT_FALSE(QFile::exists(FilePdf() + QStringLiteral(".parziale")));
}

// The third case asks for landscape but forces portrait, so upright pages are expected.
INSTANTIATE_TEST_SUITE_P(Orientamenti, StampaPdfOrientamento,
                         ::testing::Values(CasoOrientamento{1, 0, false}, CasoOrientamento{2, 0, true},
                                           CasoOrientamento{2, -1, false}));

// Prints the same list twice to the same file, first in portrait and then in landscape, with "T"
// so that the hidden column is printed too.
TEST_F(StampaPdf, AllColumnsPrintTheHiddenOneAndLandscapeHoldsFewerRowsAPage) {
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    // Kept before the second print, because the same engine then counts that one.
    const int verticali = elenco.motore.PagineStampate();
    EXPECT_TRUE(LetturaPdf(FilePdf()).Contiene(QStringLiteral("Stato")));
    elenco.AvviaStampa(font, 2, QStringLiteral("T"));
    // A landscape page is lower and holds fewer rows, so the same 120 rows need more pages.
    EXPECT_GT(elenco.motore.PagineStampate(), verticali);
}

// Pages 2 to 3 of a longer print give a file of two pages that keep their own numbers: "Pag. 2" is
// there and "Pag. 1" is not.
TEST_F(StampaPdf, ThePageRangeLimitsThePagesPrinted) {
    elenco.Righe(300); // the font shrinks with the columns: more rows a page
    opzioni->ovScriviPar(QStringLiteral("PaginaDa"), 2);
    opzioni->ovScriviPar(QStringLiteral("PaginaA"), 3);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    const LetturaPdf pdf(FilePdf());
    EXPECT_EQ(pdf.Pagine(), 2);
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Pag. 2")));
    EXPECT_FALSE(pdf.Contiene(QStringLiteral("Pag. 1")));
}

// Without rows the print is neither refused nor empty: one page comes out with the column
// headings.
TEST_F(StampaPdf, AnEmptyListStillPrintsOnePageWithTheHeadings) {
    elenco.Righe(0);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    const LetturaPdf pdf(FilePdf());
    EXPECT_EQ(pdf.Pagine(), 1);
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Numero")));
}

TEST_F(StampaPdf, AFolderAsPdfNameGetsAFileNamedAfterThePrint) {
    opzioni->ImpostaCodiceStampa(QStringLiteral("ListaPrev"));
    // The path is an existing folder and ends in a slash, so the engine has to make up the file
    // name from the print code set above.
    opzioni->ovScriviPar(QStringLiteral("PdfNomeFile"), cartella.path() + QLatin1Char('/'));
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    EXPECT_TRUE(QFileInfo(elenco.motore.FileProdotto()).fileName().startsWith(QStringLiteral("ListaPrev_")));
    // The produced name is asked of the engine, since the test knows only its beginning,
    // "ListaPrev_".
    EXPECT_TRUE(LetturaPdf(elenco.motore.FileProdotto()).Valida());
}

// Interrupts a print at its third page and checks that neither a partial file nor a change to the
// earlier PDF remains.
TEST_F(StampaPdf, StoppingALongPrintLeavesNoFileBehind) {
    // 5000 rows run well past three pages, so the stop comes while there is still work to do.
    elenco.Righe(5000);
    // An earlier PDF with known content stands at the target path; a print that wrote straight to
    // that path would destroy it.
    QFile vecchio(FilePdf());
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("%PDF vecchio");
    vecchio.close();
    // The stop is asked from within the running print, as the signal for page 3 arrives. The page
    // just produced still counts, hence the 3 expected below.
    QObject::connect(&elenco.motore, &MotoreStampa::PaginaProdotta, &elenco.motore, [this](int pagina) {
        if (pagina == 3)
            elenco.motore.FermaStampa(MotoreStampa::Fermo::Interrompi);
    });
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Interrotta);
    EXPECT_EQ(elenco.motore.PagineStampate(), 3);
    EXPECT_FALSE(QFile::exists(FilePdf() + QStringLiteral(".parziale")));
    // The file of an earlier print stays as it was.
    QFile letto(FilePdf());
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("%PDF vecchio"));
    // A stopped print must also free the engine, or it would still report a print in progress.
    EXPECT_FALSE(elenco.motore.StampaInCorso());
}

// One way to make a print refused: prepara spoils options that were good, messaggio is how the
// message must begin, and nome becomes the name of the test case.
struct CasoRifiuto {
    const char* nome;
    std::function<void(OpzioniStampa&)> prepara;
    const char* messaggio;
};

class StampaRifiutata : public StampaPdf, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(StampaRifiutata, ARefusedPrintSaysWhyAndWritesNothing) {
    GetParam().prepara(*opzioni);
    // Queued before the start, because the refusal shows its message while the print call runs.
    dialoghi->Rispondi(Msg::Ok);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, 1, QStringLiteral("T"));
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Rifiutata);
    // Exactly one message, and an ASSERT because the next check reads the first entry, which an
    // empty list does not have.
    ASSERT_EQ(dialoghi->testi().size(), 1);
    // Only the beginning is compared, so the message may go on with details. The text is read as
    // UTF-8 for its accented letters.
    EXPECT_TRUE(dialoghi->testi().constFirst().startsWith(QString::fromUtf8(GetParam().messaggio)))
        << dialoghi->testi().constFirst().toStdString();
    // The folder was empty before the print, so a partial file left behind would show up here as
    // well.
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StampaRifiutata,
    ::testing::Values(
        CasoRifiuto{"SenzaStampanti", [](OpzioniStampa& o) { o.ovScriviPar(QStringLiteral("PdfAutomAbil"), false); },
                    "Nessuna stampante disponibile."},
        CasoRifiuto{"StampanteSconosciuta",
                    [](OpzioniStampa& o) {
                        // With the PDF output off the print needs a real printer, and the fixture
                        // has none.
                        o.ovScriviPar(QStringLiteral("PdfAutomAbil"), false);
                        // A printer asked for by name gets a message of its own, though the list
                        // of printers is just as empty as in the case above.
                        o.osNomeStampante = QStringLiteral("Inesistente");
                    },
                    "La stampante Inesistente non è disponibile."},
        CasoRifiuto{"PdfSenzaNome", [](OpzioniStampa& o) { o.ovScriviPar(QStringLiteral("PdfNomeFile"), QString()); },
                    "Manca il nome del file Pdf"},
        CasoRifiuto{"PdfInCartellaInesistente",
                    [](OpzioniStampa& o) {
                        o.ovScriviPar(QStringLiteral("PdfNomeFile"), QStringLiteral("/nessuna/cartella/x.pdf"));
                    },
                    "La cartella del file Pdf non esiste"},
        CasoRifiuto{"FileSenzaNome", [](OpzioniStampa& o) { o.oiStaVid = OpzioniStampa::File; },
                    "In caso di stampa su file è obbligatorio specificare il nome file."},
        CasoRifiuto{"FileExcel",
                    [](OpzioniStampa& o) {
                        o.oiStaVid = OpzioniStampa::File;
                        // The name is given so that the refusal comes from the format and not from
                        // a missing file name.
                        o.ImpostaNomeFile(QStringLiteral("x.xlsx"));
                        o.ImpostaFormatoFile(OpzioniStampa::FormatoExcel);
                    },
                    "Il formato Excel non è disponibile"},
        CasoRifiuto{"FissaSenzaNome", [](OpzioniStampa& o) { o.oiStaVid = OpzioniStampa::Fissa; },
                    "In caso di stampa su file è obbligatorio specificare il nome file."},
        CasoRifiuto{"FissaMarginiPiuDellaPagina",
                    [](OpzioniStampa& o) {
                        o.oiStaVid = OpzioniStampa::Fissa;
                        o.ImpostaFissoNomeFile(QStringLiteral("x.txt"));
                        // Of 4 lines, margins of 2 and 1 leave a single one: room for the headings
                        // but not for a row.
                        o.ImpostaFissoRighe(4);
                        o.ImpostaFissoMargineAlto(2);
                        o.ImpostaFissoMargineBasso(1);
                    },
                    "Le righe per pagina non bastano"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Checks the exact text of a delimited file: fields parted by tabs, texts in quotes, numbers bare
// and without thousands separators.
TEST_F(StampaPdf, TheFileDestinationWritesDelimitedRows) {
    elenco.Righe(3);
    // The second row gets a name with quotes inside, to check that they are doubled in the file.
    elenco.modello.item(1, 4)->setText(QStringLiteral("Bar \"Da Gino\""));
    opzioni->oiStaVid = OpzioniStampa::File;
    opzioni->ImpostaFormatoFile(OpzioniStampa::Testo);
    opzioni->ImpostaCartellaPredefinita(cartella.path());
    opzioni->ImpostaNomeFile(QStringLiteral("lista.txt"));
    opzioni->ImpostaSeparatoreCampi(QStringLiteral("\t"));
    opzioni->ImpostaDelimitatoreTesto(QStringLiteral("\""));
    // -1 takes the grid's format off the numbers: the total 1.235,50 is written as 1235,50.
    opzioni->ImpostaNumeriNonFormattati(-1);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    QFile f(cartella.filePath(QStringLiteral("lista.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line end after the last row would give an empty part; skipping it leaves the headings
    // and three rows, 4 lines.
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], QStringLiteral("\"Anno\"\t\"Numero\"\t\"Data\"\t\"Cliente\"\t\"Ragione sociale\"\t\"Totale\""));
    // Index 2 is the second row, since index 0 holds the headings.
    EXPECT_EQ(righe[2].toStdString(), "2026\t2\t\"03/01/2026\"\t\"01-02-0002\"\t\"Bar \"\"Da Gino\"\"\"\t1235,50");
}

// Prints only page 2 of a fixed-length file and checks the printer codes around it, its rows and
// the length of its lines.
TEST_F(StampaPdf, TheFixedLengthFileKeepsThePageRangeAndTheCompressedCodes) {
    elenco.Righe(10);
    opzioni->oiStaVid = OpzioniStampa::Fissa;
    opzioni->ImpostaCartellaPredefinita(cartella.path());
    opzioni->ImpostaFissoNomeFile(QStringLiteral("fissa.txt"));
    opzioni->ImpostaFissoColonne(100); // dates and totals fit their fields
    opzioni->ImpostaFissoRighe(5);     // headings and four rows a page: pages 1-3
    opzioni->ImpostaFissoUsaCompresso(-1);
    // The codes are decimal numbers: "27,15" puts the bytes 1b 0f before the text, and "18" puts
    // 12 after it.
    opzioni->ImpostaFissoCodiceInizioCompr(QStringLiteral("27,15"));
    opzioni->ImpostaFissoCodiceFineCompr(QStringLiteral("18"));
    opzioni->ovScriviPar(QStringLiteral("PaginaDa"), 2);
    opzioni->ovScriviPar(QStringLiteral("PaginaA"), 2);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    EXPECT_EQ(elenco.motore.PagineStampate(), 1);
    QFile f(cartella.filePath(QStringLiteral("fissa.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    // The literal is split because "A" is a hex digit: written together, the escape would read on
    // into "Anno".
    ASSERT_TRUE(dati.startsWith(QByteArray("\x1b\x0f") + "Anno"));
    ASSERT_TRUE(dati.endsWith("\r\n\x12"));
    // Cuts off the two bytes of the start code and the single byte of the end code, 3 in all,
    // leaving only the lines.
    const QList<QByteArray> righe = dati.mid(2, dati.size() - 3).split('\n');
    ASSERT_EQ(righe.size(), 6); // five lines and the empty text after the last line end
    // Page 1 holds rows 1 to 4, so below the headings page 2 runs from row 5 to row 8. The runs of
    // blanks are reduced to one before comparing.
    EXPECT_TRUE(righe[1].simplified().startsWith("2026 5 ")) << righe[1].toStdString();
    EXPECT_TRUE(righe[4].simplified().startsWith("2026 8 ")) << righe[4].toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(righe[i].size(), 101) << i; // 100 characters and the carriage return
}

// A number or a date wider than its field stops the fixed-length print; a text is cut to its field.
struct CasoFissoStretto {
    const char* nome;
    int caratteri;         // characters a line
    const char* messaggio; // empty: the print is written
};

class FissoStretto : public StampaPdf, public ::testing::WithParamInterface<CasoFissoStretto> {};

// The same three rows are printed on lines of different length: a narrow one must refuse the print
// and keep the old file, a wide one must write the values whole.
TEST_P(FissoStretto, ANumberOrDateWiderThanItsFieldStopsThePrintAndWritesNothing) {
    elenco.Righe(3);
    elenco.modello.item(1, 1)->setText(QStringLiteral("20245")); // the second row's number
    // Number, date and name only, 100, 300 and 100 wide on the screen: the line's characters less one blank
    // between columns go to them as 1/5, 3/5 and 1/5.
    for (int c : {0, 3, 5})
        elenco.vista.setColumnHidden(c, true);
    // On a line of 24 characters, 2 blanks leave 22; a fifth is 4.4, cut to 4, so the five digits
    // of 20245 do not fit.
    elenco.vista.setColumnWidth(1, 100);
    elenco.vista.setColumnWidth(2, 300);
    elenco.vista.setColumnWidth(4, 100);
    opzioni->oiStaVid = OpzioniStampa::Fissa;
    opzioni->ImpostaCartellaPredefinita(cartella.path());
    opzioni->ImpostaFissoNomeFile(QStringLiteral("fissa.txt"));
    opzioni->ImpostaFissoColonne(GetParam().caratteri);
    // An older file stands at the target, so a refusal that had already opened it for writing
    // would be noticed.
    QFile vecchio(cartella.filePath(QStringLiteral("fissa.txt")));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("stampa precedente\r\n");
    vecchio.close();
    const QString messaggio = QString::fromUtf8(GetParam().messaggio);
    // An answer is queued only where a message is expected: one left over would fail TearDown.
    if (!messaggio.isEmpty())
        dialoghi->Rispondi(Msg::Ok);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    QFile f(cartella.filePath(QStringLiteral("fissa.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    if (messaggio.isEmpty()) {
        ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join('|').toStdString();
        EXPECT_TRUE(dati.contains("20245")) << dati.constData();
        EXPECT_TRUE(dati.contains("02/01/2026"));
        // 62 characters less 2 blanks are 60, and a fifth is 12, exactly the length of "Ferramenta
        // R".
        EXPECT_TRUE(dati.contains("Ferramenta R"));
        EXPECT_FALSE(dati.contains("Ferramenta Ro")); // the name is cut to its field
        return;
    }
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Rifiutata);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    // On 13 characters the date is reported first: it fails in row 1, before row 2 is reached with
    // a number too wide for its 2 characters.
    EXPECT_TRUE(dialoghi->testi().constFirst().startsWith(messaggio)) << dialoghi->testi().constFirst().toStdString();
    EXPECT_EQ(dati, QByteArray("stampa precedente\r\n")); // the file of the print before stays whole
}

// 24 characters: number 4, date 13; 13 characters: number 2, date 6; 62 characters: 12, 36 and 12.
INSTANTIATE_TEST_SUITE_P(Casi, FissoStretto,
                         ::testing::Values(
                             CasoFissoStretto{
                                 "NumeroInQuattro", 24,
                                 "Il valore 20245 della colonna \"Numero\" alla riga 2 non entra nei 4 caratteri"},
                             CasoFissoStretto{"DataInSei", 13,
                                              "Il valore 02/01/2026 della colonna \"Data\" alla riga 1 non entra nei 6 "
                                              "caratteri"},
                             CasoFissoStretto{"TuttoEntra", 62, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A model of numbers as a database list hands them: formatted by the grid ("1.234,50"), shown as the driver
// reads them (a double, a whole number) and, for the engines that read NUMERIC as text, through the role of
// unformatted numbers.
class ModelloNumeri : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 4; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        // Only column 3 has a raw number. Its display text ends in a zero, "98765.1250", so the
        // 98765,125 expected in the file shows that the raw value was used.
        if (ruolo == RuoloNumeroGrezzo)
            return i.column() == 3 ? QVariant(98765.125) : QVariant();
        if (ruolo == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)
            return QVariant();
        // Four forms of a number: text already formatted, a double, a whole number, and text with
        // a decimal point.
        switch (i.column()) {
        case 0:
            return QStringLiteral("1.234,50");
        case 1:
            return 1234.5;
        case 2:
            return 2024;
        default:
            return QStringLiteral("98765.1250");
        }
    }
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override {
        // All four columns are declared numeric, including the two whose values are texts.
        if (o == Qt::Horizontal && ruolo == RuoloGenereColonna)
            return int(GenereColonna::Numero);
        if (o != Qt::Horizontal || ruolo != Qt::DisplayRole)
            return QVariant();
        // value() gives an empty string for a section outside the list instead of failing.
        return QStringList{QStringLiteral("Formattato"), QStringLiteral("Decimale"), QStringLiteral("Intero"),
                           QStringLiteral("Testo")}
            .value(sezione);
    }
};

// senzaFormato is -1 to take the format off the numbers and 0 to keep it; riga is the whole data
// line expected.
struct CasoNumeriFile {
    int senzaFormato;
    const char* riga;
};

class NumeriSuFile : public StampaPdf, public ::testing::WithParamInterface<CasoNumeriFile> {};

TEST_P(NumeriSuFile, NumbersKeepTheirDecimalsInTheDecimalFormOfTheFile) {
    ModelloNumeri modello;
    opzioni->oiStaVid = OpzioniStampa::File;
    opzioni->ImpostaFormatoFile(OpzioniStampa::Testo);
    opzioni->ImpostaCartellaPredefinita(cartella.path());
    opzioni->ImpostaNomeFile(QStringLiteral("numeri.txt"));
    opzioni->ImpostaSeparatoreCampi(QStringLiteral(";"));
    opzioni->ImpostaNumeriNonFormattati(GetParam().senzaFormato);
    // This test uses an engine of its own, so the options have to be handed to it here; the
    // fixture set them only on the engine of elenco.
    MotoreStampa motore;
    motore.ogOpzSta = opzioni;
    QList<ColonnaStampa> colonne;
    for (int c = 0; c < 4; ++c)
        colonne << ColonnaStampa{c, modello.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), 100};
    // The model goes straight to the engine without a table view, so the columns are described by
    // hand and the outcome is the return value.
    ASSERT_EQ(motore.StampaGriglia(modello, colonne, QFont(), 1), MotoreStampa::Esito::Completata);
    QFile f(cartella.filePath(QStringLiteral("numeri.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The headings and the model's single row.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[1].toStdString(), GetParam().riga);
}

// Only the first field differs: 1.234,50 loses its thousands point and keeps both decimals. The
// other three carry no grid format and come out alike.
INSTANTIATE_TEST_SUITE_P(Casi, NumeriSuFile,
                         ::testing::Values(CasoNumeriFile{-1, "1234,50;1234,5;2024;98765,125"},
                                           CasoNumeriFile{0, "1.234,50;1234,5;2024;98765,125"}));

// A text that reads as a number stays a text of its column, whether the model declares its columns' kinds or
// leaves them to its values, with and without "Tolgo il formato nei campi numerici".
struct CasoTestoNumerico {
    // True when the model tells the kind of its columns through the header, false when the engine
    // has to judge by the values.
    bool dichiarati;
    int senzaFormato;
};

class TestoNumericoSuFile : public StampaPdf, public ::testing::WithParamInterface<CasoTestoNumerico> {};

TEST_P(TestoNumericoSuFile, ATextThatReadsAsANumberStaysQuotedAndWhole) {
    elenco.Righe(1);
    // Column 3 is the customer code, a text. Taken for an Italian number, "12.500" would be twelve
    // thousand five hundred and could lose its point or its quotes.
    elenco.modello.item(0, 3)->setText(QStringLiteral("12.500"));
    // Clearing the header role removes the declared kinds from every column, numeric ones
    // included.
    if (!GetParam().dichiarati)
        for (int c = 0; c < elenco.modello.columnCount(); ++c)
            elenco.modello.setHeaderData(c, Qt::Horizontal, QVariant(), RuoloGenereColonna);
    opzioni->oiStaVid = OpzioniStampa::File;
    opzioni->ImpostaFormatoFile(OpzioniStampa::Testo);
    opzioni->ImpostaCartellaPredefinita(cartella.path());
    opzioni->ImpostaNomeFile(QStringLiteral("lista.csv"));
    opzioni->ImpostaSeparatoreCampi(QStringLiteral(";"));
    opzioni->ImpostaDelimitatoreTesto(QStringLiteral("\""));
    opzioni->ImpostaNumeriNonFormattati(GetParam().senzaFormato);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    QFile f(cartella.filePath(QStringLiteral("lista.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2);
    // The line can be split at semicolons because the values of this row contain none; the quotes
    // are still part of the field.
    EXPECT_EQ(righe[1].split(QLatin1Char(';')).value(3), QStringLiteral("\"12.500\"")) << righe[1].toStdString();
}

// Both settings are crossed, giving four cases with the same expected field.
INSTANTIATE_TEST_SUITE_P(Casi, TestoNumericoSuFile,
                         ::testing::Values(CasoTestoNumerico{true, -1}, CasoTestoNumerico{true, 0},
                                           CasoTestoNumerico{false, -1}, CasoTestoNumerico{false, 0}));

TEST(LarghezzeFisse, ColumnsShareTheLineByTheirWidths) {
    QList<ColonnaStampa> colonne(3);
    colonne[0].larghezza = 100;
    colonne[1].larghezza = 300;
    colonne[2].larghezza = 100;
    // 52 characters less 2 blanks between three columns leave 50, shared 100:300:100 as 10, 30 and
    // 10.
    EXPECT_EQ(MotoreStampa::LarghezzeFisse(colonne, 52), (QList<int>{10, 30, 10}));
    // Only 1 character is left after the blanks, so the shares would round to nothing; each column
    // still gets one.
    EXPECT_EQ(MotoreStampa::LarghezzeFisse(colonne, 3), (QList<int>{1, 1, 1}));
    // No columns give an empty list, without a division by their total width of zero.
    EXPECT_TRUE(MotoreStampa::LarghezzeFisse({}, 80).isEmpty());
}

// A model that hands out its rows 50 at a time, as a database model does.
class ModelloAPassi : public QAbstractTableModel {
public:
    explicit ModelloAPassi(int totale) : m_totale(totale) {}
    // Reports the rows handed out so far and not the total, so a reader has to call fetchMore to
    // see further.
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_caricate; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        return ruolo == Qt::DisplayRole ? QVariant(QStringLiteral("riga %1").arg(i.row() + 1)) : QVariant();
    }
    bool canFetchMore(const QModelIndex&) const override { return m_caricate < m_totale; }
    void fetchMore(const QModelIndex&) override {
        // The last step may be shorter than 50. The call expects canFetchMore to be true: with
        // nothing left the inserted range would be empty.
        const int nuove = std::min(50, m_totale - m_caricate);
        // Both ends are included, hence the -1: the first step inserts rows 0 to 49. The count
        // changes between begin and end, as the model's views require.
        beginInsertRows(QModelIndex(), m_caricate, m_caricate + nuove - 1);
        m_caricate += nuove;
        endInsertRows();
    }

private:
    int m_totale;
    int m_caricate = 0;
};

// Checks that asking for an early page loads only the rows near it, and that the full count is
// still right afterwards.
TEST(ImpaginazioneGriglia, PagesReadOnlyTheRowsTheyNeed) {
    ModelloAPassi modello(100000);
    ImpaginazioneGriglia pagine(
        modello, {ColonnaStampa{0, QStringLiteral("A"), 100}, ColonnaStampa{1, QStringLiteral("B"), 100}},
        QFont(QStringLiteral("Arial"), 10),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                    QPageLayout::Millimeter),
        QStringLiteral("Prova"));
    ASSERT_TRUE(pagine.EsistePagina(2));
    // Fewer rows than three pages and one step of 50 may be loaded by now, far from the 100000 of
    // the model.
    EXPECT_LT(modello.rowCount(), 3 * pagine.RighePerPagina() + 50);
    // The division rounds up, so a last page that is only partly filled counts. It comes after the
    // check on loaded rows because the total takes in the whole list.
    EXPECT_EQ(pagine.Pagine(), (100000 + pagine.RighePerPagina() - 1) / pagine.RighePerPagina());
    EXPECT_FALSE(pagine.EsistePagina(pagine.Pagine() + 1));
}

// Numbers and dates in narrow columns of a wide list print whole: the font shrinks with the widths and the
// text columns give them room; only texts are cut.
struct CasoStrette {
    int orientamento;
    int colonneTesto; // extra text columns, each as wide as the name
};

class ColonneStrette : public StampaPdf, public ::testing::WithParamInterface<CasoStrette> {};

// Squeezes the number and date columns, adds wide text columns, and then looks for the full
// number, date and total of each of the 40 rows in the PDF.
TEST_P(ColonneStrette, NumbersAndDatesAreNeverCut) {
    elenco.Righe(40);
    // Six-digit numbers, all different, from 100000 to 101443: one that lost a digit would not be
    // found below.
    for (int r = 0; r < 40; ++r)
        elenco.modello.item(r, 1)->setText(QString::number(100000 + r * 37));
    for (int c = 0; c < GetParam().colonneTesto; ++c) {
        QList<QStandardItem*> colonna;
        for (int r = 0; r < 40; ++r)
            colonna << new QStandardItem(QStringLiteral("Nota lunga della riga %1 da tagliare").arg(r));
        // The model takes ownership of the items. The new column becomes the last one, which is
        // why its width is set by the column count less one.
        elenco.modello.appendColumn(colonna);
        elenco.vista.setColumnWidth(elenco.modello.columnCount() - 1, 260);
    }
    elenco.vista.setColumnWidth(1, 20); // the number and the date as narrow as the grid may make them
    elenco.vista.setColumnWidth(2, 25);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(font, GetParam().orientamento, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join('|').toStdString();
    const LetturaPdf pdf(FilePdf());
    ASSERT_TRUE(pdf.Valida());
    const QString testi = pdf.Testi().join(QLatin1Char('|'));
    for (int r = 0; r < 40; ++r) {
        // On a failure the row and the first 2000 characters of the decoded text are shown, enough
        // to see how the number was cut.
        EXPECT_TRUE(pdf.Contiene(QString::number(100000 + r * 37))) << r << " " << testi.left(2000).toStdString();
        // Row r is dated r days after 2 January 2026, so the last one, row 39, falls on 10
        // February.
        EXPECT_TRUE(pdf.Contiene(QDate(2026, 1, 2).addDays(r).toString(QStringLiteral("dd/MM/yyyy")))) << r;
        EXPECT_TRUE(pdf.Contiene(QLocale(QLocale::Italian).toString(1234.5 + r, 'f', 2))) << r;
    }
    // These words end the notes of the added columns, so the check has a meaning only when there
    // are such columns.
    if (GetParam().colonneTesto > 0) {
        EXPECT_FALSE(pdf.Contiene(QStringLiteral("da tagliare"))); // texts still give way
    }
}

// Both orientations are tried, without added columns and then with 4 on portrait paper and 6 on
// landscape.
INSTANTIATE_TEST_SUITE_P(Orientamenti, ColonneStrette,
                         ::testing::Values(CasoStrette{1, 0}, CasoStrette{2, 0}, CasoStrette{1, 4}, CasoStrette{2, 6}));

TEST(ColonneDaTabella, VisualOrderHeadingsWidthsAndHiddenColumns) {
    ElencoDiProva elenco(2);
    // The name column moves to the front on screen only; the model keeps it at index 4. The
    // columns must follow the screen.
    elenco.vista.horizontalHeader()->moveSection(4, 0);
    // True leaves out the hidden column, giving 6 of the 7.
    const QList<ColonnaStampa> visibili = ColonneDaTabella(elenco.vista, true);
    ASSERT_EQ(visibili.size(), 6);
    EXPECT_EQ(visibili[0].intestazione, QStringLiteral("Ragione sociale"));
    EXPECT_EQ(visibili[0].larghezza, 260);
    // The last visible column is the total, and its right alignment has to come along with it.
    EXPECT_TRUE(visibili.last().allineamento & Qt::AlignRight);
    const QList<ColonnaStampa> tutte = ColonneDaTabella(elenco.vista, false);
    ASSERT_EQ(tutte.size(), 7);
    EXPECT_EQ(tutte.last().intestazione, QStringLiteral("Stato"));
}

TEST(SistemaStampanti, WithoutCupsPrintersTheWorkstationHasNoneAndNoDefault) {
    // The real CUPS system of the test machine: the no-printer path, when the machine has no queue.
    if (!sistemaStampanti().Elenco().isEmpty())
        GTEST_SKIP() << "this machine has CUPS printers";
    // Clears what the program remembers of its printers, so that an earlier test's printers do not
    // show up here.
    stampantiProgramma().Azzera();
    EXPECT_TRUE(stampantiProgramma().Printers().isEmpty());
    // Without a default printer the device string is not empty: the commas remain.
    EXPECT_EQ(stampantiProgramma().LeggiDevice(), QStringLiteral(",,,"));
    EXPECT_TRUE(stampantiProgramma().Printer().Vuota());
    EXPECT_TRUE(stampantiProgramma().NomiPrinterPorts().isEmpty());
}

// Follows one run of the program: a printer added late, a default changed by the program, and a
// printer assigned outright.
TEST(SistemaStampanti, PrintersInstalledAfterStartAreNotInTheStartListAndTheCurrentFollowsTheDefault) {
    StampantiDiProva stampanti;
    stampanti.Aggiungi(QStringLiteral("Ufficio"));
    stampanti.Predefinita(QStringLiteral("Ufficio"));
    // Reads the start list before the second printer is added; the same call after it must still
    // give 1, while NomiPrinterPorts already shows both.
    EXPECT_EQ(stampantiProgramma().Printers().size(), 1);
    stampanti.Aggiungi(QStringLiteral("Magazzino"));
    EXPECT_EQ(stampantiProgramma().Printers().size(), 1);
    EXPECT_EQ(stampantiProgramma().NomiPrinterPorts(),
              QStringList({QStringLiteral("Ufficio"), QStringLiteral("Magazzino")}));
    // The name is asked for in small letters and found all the same: the lookup ignores case.
    EXPECT_EQ(stampantiProgramma().LeggiPrinterPorts(QStringLiteral("magazzino")),
              QStringLiteral("Generic PCL,cups:Magazzino,15,45"));
    EXPECT_EQ(stampantiProgramma().LeggiDevice(), QStringLiteral("Ufficio,Generic PCL,cups:Ufficio"));

    // The program's own default moves the current printer until the program assigns one; the system's default
    // is never touched.
    stampantiProgramma().ScriviDevice(QStringLiteral("Magazzino"), QStringLiteral("Generic PCL"),
                                      QStringLiteral("cups:Magazzino"));
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Magazzino"));
    EXPECT_EQ(stampanti.sistema().Predefinita(), QStringLiteral("Ufficio"));
    // Assigns the first printer of the start list, Ufficio. From here on the current printer is
    // fixed.
    stampantiProgramma().ImpostaPrinter(stampantiProgramma().Printers().constFirst());
    // A further change of the default must no longer move the current printer, which stays
    // Ufficio.
    stampantiProgramma().ScriviDevice(QStringLiteral("Altra"), QStringLiteral("d"), QStringLiteral("p"));
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Ufficio"));
}

} // namespace
