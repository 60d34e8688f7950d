// Loading whole reader files into the rows of a demo-company quote, on both engines.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CrvCodBar.h"
#include "FinestraLetturaFile.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "MessaggiDiProva.h"
#include "ProvaProgramma.h"
#include "Schema.h"
#include "UtilGenerali.h"

using quote_rows::LetturaDaFile;
using quote_rows::RigaDaFile;

namespace {

// The rows window as the loading sees it. What the loading tells and asks is written down and, unless
// `soloDati`, shown in the dialogs as the window shows it; with `soloDati` the questions take `risposte` in turn.
class FinestraRigheDemo : public quote_rows::FinestraLetturaFile {
public:
    // The loading gets a reference to this window while it is itself the first member being built,
    // so the members declared after it do not exist yet; the constructor of LetturaDaFile must not
    // call back into the window.
    FinestraRigheDemo() : lettura(*this) {}
    bool RigheModificabili() override { return modificabile; }
    bool RigaInSospeso() const override { return inSospeso; }
    qint16 Anno() const override { return 2026; }
    qint32 NumRif() const override { return 15; }
    // With `rigaFissa` at 0 the numbers go up by ten from the last row: after the seeded row 10
    // come 20, 30 and so on. Any other value is returned for every row alike.
    qint32 ProssimaRiga(qint32 ultima) const override { return rigaFissa ? rigaFissa : ultima + 10; }
    // The loading calls this while it is under way, which lets the tests look inside it. The
    // search switch is noted first, then `durante` runs, and only then is the refusal decided, so
    // a hook still sees a row that is about to be refused.
    quote_rows::EsitoRigaDaFile CompletaRiga(RigaDaFile& riga) override {
        ricCodBarVisti << shell::globali().giRicCodBar;
        if (durante)
            durante(riga);
        if (!rifiuto.isEmpty()) {
            riga.rifiuto = rifiuto;
            return quote_rows::EsitoRigaDaFile::Rifiutata;
        }
        return quote_rows::EsitoRigaDaFile::DaScrivere;
    }
    void LetturaFileAnnullata() override { ++annullate; }
    void DopoLetturaFile(const QList<RigaDaFile>& righe) override { lette += righe; }
    void MostraComandoLettura(bool) override {}
    void MostraMessaggi(const util::MessaggiServizio& m) override {
        messaggi += m;
        if (!soloDati)
            util::MostraMessaggi(m);
    }
    // Answers count the buttons from 1, so with "&Sì|&No" 1 is yes and 2 is no. When `risposte`
    // has run out the answer is 0, which stands for neither button.
    int Chiedi(const util::DomandaServizio& d) override {
        domande << d;
        if (!soloDati)
            return util::DomandeConDialoghi().Chiedi(d);
        return risposte.isEmpty() ? 0 : risposte.takeFirst();
    }

    LetturaDaFile lettura;
    bool modificabile = true;
    bool inSospeso = false;
    // 0 means normal numbering; another value gives all rows of a file the same key, which makes
    // the second insert fail.
    qint32 rigaFissa = 0;
    QString rifiuto; // the window refuses every row with this reason
    // One entry per completed row: the value of giRicCodBar at the moment the window was asked to
    // complete it.
    QList<int> ricCodBarVisti;
    // Filled only by DopoLetturaFile, so it stays empty when a loading stops before its end.
    QList<RigaDaFile> lette;
    int annullate = 0;
    // Runs inside CompletaRiga, between the start and the end of a loading, and may change the row
    // or the settings.
    std::function<void(RigaDaFile&)> durante;
    bool soloDati = false;
    QList<int> risposte;
    // What the loading reported as data. The fixture has a member of the same name that holds the
    // texts of the dialogs; with `soloDati` this list fills and that one has to stay empty.
    util::MessaggiServizio messaggi;
    QList<util::DomandaServizio> domande;
};

// The part of a written row that the tests compare. The defaulted comparison matches doubles
// exactly, so expected values must be the rounded figures as stored, such as 3.33 and not 10/3.
struct RigaScritta {
    int rigDet;
    QString articolo;
    double qta, unitario, totale;
    bool operator==(const RigaScritta&) const = default;
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside the type; a failed
// comparison then prints the figures instead of raw bytes.
void PrintTo(const RigaScritta& r, std::ostream* os) {
    *os << r.rigDet << " " << r.articolo.toStdString() << " " << r.qta << " " << r.unitario << " " << r.totale;
}

// Each test gets a fresh fixture, and with it a new folder, window and set of reading settings.
// The rows start from a demo company whose quote 2026/15 already holds row 10.
class LetturaSuDitta : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp, so it must be
        // checked here before the database is touched.
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(cartella.isValid());
        QSqlDatabase db = dbProva->db();
        schema::CreaDittaDemo(db);
        // The barcode is the code without its leading 0. "A12" therefore finds this article as a
        // barcode, or as a code once "0" is put in front, and the tests can tell the two ways
        // apart.
        Inserisci("Articoli", {{"Articolo", "0A12"}, {"Descrizione", "Articolo con prefisso"}, {"BarCode", "A12"}});
        // Code and barcode have nothing in common, so finding this article by 8001 proves that the
        // barcode search ran.
        Inserisci("Articoli", {{"Articolo", "SOLOBARRE"}, {"Descrizione", "Trovato per barre"}, {"BarCode", "8001"}});
        // The euro sign is byte 0x80 in Windows-1252 but not a printable character in Latin-1, so
        // this code is matched only if the file is decoded as Windows-1252.
        Inserisci("Articoli", {{"Articolo", QStringLiteral("CAFFÈ-€")}, {"Descrizione", "Codice accentato"}});
        // The level group makes this an article with levels, for the test on level management.
        Inserisci("Articoli",
                  {{"Articolo", "MAGLIA"}, {"Descrizione", "Maglia"}, {"BarCode", "777"}, {"LivGruppo1", "TAG"}});
        // A row already in the quote: the new ones follow it.
        Inserisci(shell::globali().gsTabDettApp, {{"Anno", 2026},
                                                  {"NumRif", 15},
                                                  {"RigDet", 10},
                                                  {"RigLiv", 4},
                                                  {"Articolo", "SCR-160"},
                                                  {"TipoRiga", "A"},
                                                  {"Qta", 1.0}});
        // Lines are cut at semicolons and the fields counted from 1: code, quantity, unit price,
        // total. "CAF-1KG;1,5;18,5" gives quantity 1.5 and unit price 18.5, and no total.
        auto& l = finestra.lettura;
        l.mbLetFileAbil = true;
        l.msFissoSep = QStringLiteral("S");
        l.msSeparatore = QStringLiteral(";");
        l.miCodInizio = 1;
        l.miQtaInizio = 2;
        l.miImpUniInizio = 3;
        l.miImpTotInizio = 4;
        // The file is kept and nothing is asked about it unless a test sets another value.
        l.msCancFile = QStringLiteral("N");
        l.msFileOrigine = cartella.filePath(QStringLiteral("lettore.txt"));
    }
    // These settings are global to the program and outlive the fixture; left as a test set them,
    // they would change how the next test searches for its articles.
    void TearDown() override {
        auto& g = shell::globali();
        g.giRicCodBar = 0;
        g.gsGesTaglie.clear();
        g.gsTipiBarCode.clear();
        g.gsPrefBarCode.clear();
        ProvaProgramma::TearDown();
    }

    // Takes bytes and opens without text translation, so a test decides the encoding and line ends
    // exactly. An earlier content is replaced, and the file is closed on return, before the
    // loading opens it.
    void File(const QByteArray& testo) {
        QFile f(finestra.lettura.msFileOrigine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // Returns just the rows added by a loading: the seeded row is number 10 and is left out by the
    // condition. The order by RigDet makes the list comparable. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    QList<RigaScritta> Righe() const {
        QList<RigaScritta> righe;
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT RigDet, Articolo, Qta, ValUnitario, ValTotale FROM QuotixDettApp "
                                          "WHERE Anno = 2026 AND NumRif = 15 AND RigDet > 10 ORDER BY RigDet")));
        while (q.next())
            righe.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                          q.value(4).toDouble()});
        return righe;
    }

    QTemporaryDir cartella;
    MessaggiDiProva messaggi;
    FinestraRigheDemo finestra;
};

TEST_P(LetturaSuDitta, AWholeFileBecomesRowsOfTheQuoteInOneGo) {
    // Windows-1252, blank lines between the data lines, one line with CR only.
    File("SCR-160;2;;\r\n\r\n   \r\nCAF-1KG;1,5;18,5\rsed-erg;3;;600\r\nCAFF\xc8-\x80;1\r\n\r\n");
    // A lower case letter must count the same as the capital.
    finestra.lettura.msCancFile = QStringLiteral("s");
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_TRUE(messaggi.testi().isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    // Where one of the two amounts is given, the other follows from the quantity: 1.5 × 18.5 =
    // 27.75 and 600 / 3 = 200. With neither, both stay 0. "sed-erg" is written with the article's
    // own spelling.
    EXPECT_EQ(Righe(), (QList<RigaScritta>{{20, "SCR-160", 2, 0, 0},
                                           {30, "CAF-1KG", 1.5, 18.5, 27.75},
                                           {40, "SED-ERG", 3, 200, 600},
                                           {50, QStringLiteral("CAFFÈ-€"), 1, 0, 0}}));
    ASSERT_EQ(finestra.lette.size(), 4);
    // Blank lines are skipped but still counted: the second data line is the fourth line of the
    // file, which is the number a user would look up in an editor.
    EXPECT_EQ(finestra.lette.at(1).rigaFile, 4);
    // The seeded row has RigLiv 4, and the third new row after it has 7.
    EXPECT_EQ(finestra.lette.at(2).campi.value(QStringLiteral("RigLiv")).toInt(), 7);
    EXPECT_EQ(finestra.lette.at(2).campi.value(QStringLiteral("Descrizione")).toString(),
              QStringLiteral("Sedia ergonomica con braccioli"));
    EXPECT_FALSE(QFile::exists(finestra.lettura.msFileOrigine)) << "CancFile s deletes the file";
    EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
    // None of these four values is in the file's line, so the loading has to fill them in itself.
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TipoRiga, Omaggio, UM, Iva FROM QuotixDettApp WHERE RigDet = 30")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("KG"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("10"));
}

// The figure a line does not give is worked out as the rows window works it out and kept as the row shows it;
// the figure read stays as it is, and a line without quantity works nothing out.
TEST_P(LetturaSuDitta, TheMissingFigureIsWorkedOutAsTheRowShowsIt) {
    // Worked through: 10 / 3 is kept as 3.33, and 2 × 19.999 = 39.998 becomes 40 while the price
    // read stays 19.999. With quantity 0 there is no division, so 50 stays a total with unit price
    // 0, and 12.5 a price with total 0.
    File("CAF-1KG;3;;10\r\nSED-ERG;2;19,999\r\nSCR-160;0;;50\r\nSCR-160;0;12,5\r\n");
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_TRUE(messaggi.testi().isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Righe(), (QList<RigaScritta>{{20, "CAF-1KG", 3, 3.33, 10},
                                           {30, "SED-ERG", 2, 19.999, 40},
                                           {40, "SCR-160", 0, 0, 50},
                                           {50, "SCR-160", 0, 12.5, 0}}));
    // the article's account and factor as the row takes them
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT GruppoVen, MastroVen, ContoVen, FatCon, Descrizione FROM QuotixDettApp "
                                      "WHERE RigDet = 20")));
    ASSERT_TRUE(q.next());
    // The expected account and description are read from the article itself, so the test does not
    // depend on the values in the demo data.
    QSqlQuery a(dbProva->db());
    ASSERT_TRUE(a.exec(QStringLiteral("SELECT GruppoMerVen, MastroMerVen, ContoMerVen, Descrizione FROM Articoli "
                                      "WHERE Articolo = 'CAF-1KG'")));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(q.value(0).toString(), a.value(0).toString());
    EXPECT_EQ(q.value(1).toString(), a.value(1).toString());
    EXPECT_EQ(q.value(2).toString(), a.value(2).toString());
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1);
    EXPECT_EQ(q.value(4).toString(), a.value(3).toString());
}

// One code to look up under one group of settings. `nome` only labels the case in a failure.
struct CasoCodice {
    const char* nome;
    const char* seqRic;
    const char* prefisso;
    const char* prima;
    const char* codice;
    const char* articolo; // blank: not found
    int ricCodBar;        // the search switch the window's decoding sees
};

// The pairs around "A12" show the order of the rules. "#A12" with "0" added becomes "0A12" and is
// found by code. Without the added text it finds nothing, although A12 is a barcode, because a
// prefixed code is searched by code alone. Unprefixed, "CB" reaches 0A12 by its code, and "BC"
// reaches the same article by its barcode.
const CasoCodice kCodici[] = {
    {"BarcodeThenCode", "", "", "", "SED-ERG", "SED-ERG", 0},
    {"BarcodeFirst", "", "", "", "8001", "SOLOBARRE", 1},
    {"CodeThenBarcode", "CB", "", "", "8001", "SOLOBARRE", 1},
    {"CodeOnly", "C", "", "", "8001", "", 0},
    {"BarcodeOnly", "B", "", "", "SED-ERG", "", 0},
    {"BarcodeTwice", "BB", "", "", "SED-ERG", "", 0},
    {"PrefixAndAddedText", "", "#", "0", "#A12", "0A12", 0},
    {"PrefixAnyCase", "", "p-", "", "P-CAF-1KG", "CAF-1KG", 0},
    {"PrefixWithoutArticleMakesNoBarcodeSearch", "", "#", "", "#A12", "", 0},
    {"AddedTextOnlyForTheCodeSearch", "CB", "", "0", "A12", "0A12", 0},
    {"BarcodeWithoutAddedText", "BC", "", "0", "A12", "0A12", 1},
};

TEST_P(LetturaSuDitta, CodesFindTheirArticleByTheSetsRules) {
    auto& l = finestra.lettura;
    for (const CasoCodice& c : kCodici) {
        SCOPED_TRACE(c.nome);
        // All three settings are written on each pass, so no case inherits one from the case
        // before.
        l.msCodArtSeqRic = QString::fromLatin1(c.seqRic);
        l.msCodArtInizIdent = QString::fromLatin1(c.prefisso);
        l.msAddArtPrima = QString::fromLatin1(c.prima);
        RigaDaFile riga;
        quote_rows::ArticoloTrovato articolo;
        const bool trovato = l.DecodificaCodice(QString::fromLatin1(c.codice), riga, articolo);
        // An empty expected article means the search has to fail; the row is then not looked at.
        EXPECT_EQ(trovato, *c.articolo != 0);
        if (trovato) {
            EXPECT_EQ(riga.articolo, QString::fromLatin1(c.articolo));
            // The row itself also records how the article was found, and must agree with the
            // search switch expected for the case.
            EXPECT_EQ(riga.perCodiceBarre, c.ricCodBar == 1);
        }
    }
}

TEST_P(LetturaSuDitta, APrefixedCodeWithoutArticleIsToldWithoutThePrefix) {
    // The search runs on "0A99", yet the message names "A99": neither the prefix nor the added
    // text is shown.
    File("#A99;1\n");
    finestra.lettura.msCodArtInizIdent = QStringLiteral("#");
    finestra.lettura.msAddArtPrima = QStringLiteral("0");
    finestra.lettura.LeggiDaFileBarCode();
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_TRUE(messaggi.testi().first().startsWith(QStringLiteral("Articolo (A99) non trovato alla riga 1")));
}

TEST_P(LetturaSuDitta, TheWindowsDecodingSeesHowTheArticleWasFoundAndTheSwitchComesBack) {
    File("8001;1\nSED-ERG;1\n");
    finestra.lettura.msCodArtSeqRic = QStringLiteral("CB");
    // Starting from 0, the 1 seen for the first row can only have been set by the loading. 8001
    // fails as a code and is found as a barcode; SED-ERG is found as a code at once.
    shell::globali().giRicCodBar = 0;
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(finestra.ricCodBarVisti, (QList<int>{1, 0}));
    EXPECT_EQ(shell::globali().giRicCodBar, 0);
    EXPECT_EQ(Righe().size(), 2);
}

TEST_P(LetturaSuDitta, ACodeWithoutArticleLoadsNothingAndKeepsTheFile) {
    File("SED-ERG;1\nNONESISTE;2\nCAF-1KG;1\n");
    // Deletion is switched on, so a file that is still there was kept because the loading failed.
    // The first line is valid, and its row must not be written either.
    finestra.lettura.msCancFile = QStringLiteral("S");
    finestra.lettura.LeggiDaFileBarCode();
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_TRUE(messaggi.testi().first().startsWith(QStringLiteral("Articolo (NONESISTE) non trovato alla riga 2")));
    EXPECT_TRUE(Righe().isEmpty());
    EXPECT_TRUE(finestra.lette.isEmpty());
    EXPECT_TRUE(QFile::exists(finestra.lettura.msFileOrigine));
    EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
}

TEST_P(LetturaSuDitta, AFailedWriteRollsBackTheWholeFile) {
    // Every row numbered alike: the second one is a duplicate key.
    File("SED-ERG;1\nCAF-1KG;1\n");
    // Both rows get number 50. The first insert succeeds, so an empty quote afterwards shows that
    // it was undone together with the second.
    finestra.rigaFissa = 50;
    finestra.lettura.msCancFile = QStringLiteral("S");
    finestra.lettura.LeggiDaFileBarCode();
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_TRUE(messaggi.testi().first().startsWith(QStringLiteral("Errore(3022)")))
        << messaggi.testi().first().toStdString();
    EXPECT_TRUE(Righe().isEmpty());
    EXPECT_TRUE(QFile::exists(finestra.lettura.msFileOrigine));
    // The database is usable again and a second attempt loads the file.
    finestra.rigaFissa = 0;
    // Clears the earlier error, so the check below speaks only of the second attempt.
    messaggi.Azzera();
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_TRUE(messaggi.testi().isEmpty());
    EXPECT_EQ(Righe().size(), 2);
}

TEST_P(LetturaSuDitta, AMissingFileIsToldAndTheCommandCanStartAgain) {
    // The file has not been written yet, so opening it fails. The loading must also drop its
    // "under way" mark on this early exit, or the second call would not start.
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(messaggi.testi(), QStringList{QStringLiteral("File (") + finestra.lettura.msFileOrigine +
                                            QStringLiteral(") da caricare non trovato")});
    EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
    File("SED-ERG;1\n");
    messaggi.Azzera();
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(Righe().size(), 1);
}

TEST_P(LetturaSuDitta, AnEmptyFileEndsAtOnceAndAsksAboutTheFile) {
    // The file is written again on each pass. Answer 2 keeps it and answer 1 deletes it, even
    // though it held no data lines.
    for (const int risposta : {2, 1}) {
        File("\r\n  \r\n");
        finestra.lettura.msCancFile = QStringLiteral("?");
        // The answer is queued before the call, because the dialog opens inside it.
        messaggi.Rispondi(risposta);
        finestra.lettura.LeggiDaFileBarCode();
        EXPECT_EQ(messaggi.testi().last(), QStringLiteral("Cancello file caricato"));
        EXPECT_EQ(QFile::exists(finestra.lettura.msFileOrigine), risposta == 2);
        EXPECT_TRUE(finestra.lette.isEmpty());
    }
}

TEST_P(LetturaSuDitta, NothingStartsOnAReadOnlyWindowOrWithAnUnsavedRow) {
    File("SED-ERG;1\n");
    // A read-only window ends the command without a word, while an unsaved row is explained to the
    // user. The silent case comes first, so the later list holds just the one message.
    finestra.modificabile = false;
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_TRUE(messaggi.testi().isEmpty());
    finestra.modificabile = true;
    finestra.inSospeso = true;
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(messaggi.testi(),
              QStringList{QStringLiteral("Salvare i dati prima di caricare i dati caricati dal lettore")});
    EXPECT_TRUE(Righe().isEmpty());
}

// While a file loads the loading says so (the rows window refuses the chooser then), and no longer once it ends.
TEST_P(LetturaSuDitta, TheLoadingIsUnderWayOnlyWhileItRuns) {
    File("SED-ERG;1\n");
    QList<bool> inCorso;
    // Called once per row, so a file with one line gives exactly one entry.
    finestra.durante = [&](RigaDaFile&) { inCorso << finestra.lettura.mbLetFileInCorso(); };
    EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(inCorso, QList<bool>{true});
    EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
    EXPECT_EQ(Righe().size(), 1);
}

TEST_P(LetturaSuDitta, AnArticleWithLevelsGetsNoQuantityUnderLevelManagement) {
    // 777 is the barcode of MAGLIA. The 4 and the 9 on the line are both dropped, since quantities
    // of such an article belong to its levels, and the row is marked with `conLivelli`.
    File("777;4;9\n");
    shell::globali().gsGesTaglie = QStringLiteral("S");
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(Righe(), (QList<RigaScritta>{{20, "MAGLIA", 0, 0, 0}}));
    ASSERT_EQ(finestra.lette.size(), 1);
    EXPECT_TRUE(finestra.lette.first().conLivelli);
}

TEST_P(LetturaSuDitta, ACompositeBarcodeGivesTheArticleAndItsLevels) {
    // The group's level code is two characters long, so "123456702" splits into the barcode
    // "1234567" and the level code "02", which is LVX.
    Inserisci("LivGruppi", {{"LivGruppo", "LGX"}, {"Descrizione", "Taglie"}, {"LunCodBarre", 2}});
    Inserisci("Livelli", {{"Livello", "LVX"}, {"Descrizione", "Taglia X"}, {"LivBarCode", "02"}});
    Inserisci("LivComp", {{"LivGruppo", "LGX"}, {"Livello", "LVX"}, {"Ordine", 1}});
    Inserisci("Articoli", {{"Articolo", "GIUBBINO"},
                           {"Descrizione", "Giubbino"},
                           {"BarCode", "1234567"},
                           {"LivGruppo1", "LGX"},
                           {"LivGruppo2", ""}});
    File("123456702;3\n");
    auto& g = shell::globali();
    g.gsGesTaglie = QStringLiteral("S");
    g.giRicCodBar = 1;
    g.gsTipiBarCode.clear();
    g.gsPrefBarCode.clear();
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_TRUE(messaggi.testi().isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Righe(), (QList<RigaScritta>{{20, "GIUBBINO", 0, 0, 0}}));
    ASSERT_EQ(finestra.lette.size(), 1);
    EXPECT_EQ(finestra.lette.first().livello1, QStringLiteral("LVX"));
    EXPECT_EQ(finestra.lette.first().livello2, quote_rows::NessunLivello2);
    EXPECT_TRUE(finestra.lette.first().conLivelli);
    // The switch returns to the value it had before the loading, here 1, and not to a fixed 0.
    EXPECT_EQ(g.giRicCodBar, 1);
    // Without the barcode search the same code is no article.
    messaggi.Azzera();
    File("123456702;3\n");
    g.giRicCodBar = 0;
    finestra.lettura.LeggiDaFileBarCode();
    // `value(0)` gives an empty string when there is no message, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(messaggi.testi().value(0).startsWith(QStringLiteral("Articolo (123456702) non trovato")));
}

TEST_P(LetturaSuDitta, ExePrimaRunsOnlyAnAbsoluteProgramAfterNamingIt) {
    File("SED-ERG;1\n");
    auto& l = finestra.lettura;
    // The command is cut at the first blank, which makes the program "true;". That is not an
    // absolute path to an executable, so the loading stops without asking anything.
    l.msExePrima = QStringLiteral("true; rm -rf /tmp/nulla");
    l.LeggiDaFileBarCode();
    EXPECT_EQ(messaggi.testi(),
              QStringList{
                  QStringLiteral("Programma (true;) da eseguire prima del caricamento non trovato o non eseguibile")});
    EXPECT_TRUE(Righe().isEmpty());

    messaggi.Azzera();
    QFile::copy(QStringLiteral("/bin/true"), cartella.filePath(QStringLiteral("scarica dati")));
    QFile::setPermissions(cartella.filePath(QStringLiteral("scarica dati")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The path contains a blank, so it is quoted to stay one program name; what follows the
    // closing quote is its argument.
    l.msExePrima =
        QStringLiteral("\"") + cartella.filePath(QStringLiteral("scarica dati")) + QStringLiteral("\" --porta 1");
    messaggi.Rispondi(1); // run it
    messaggi.Rispondi(2); // Annulla instead of Ok
    l.LeggiDaFileBarCode();
    ASSERT_EQ(messaggi.testi().size(), 2);
    EXPECT_TRUE(messaggi.testi().at(0).contains(cartella.filePath(QStringLiteral("scarica dati"))));
    EXPECT_EQ(messaggi.testi().at(1),
              QStringLiteral("Premere Ok dopo che lo scaricamento dei dati è stato completato"));
    EXPECT_TRUE(Righe().isEmpty());

    // With both questions answered by the first button, the same settings load the file.
    messaggi.Rispondi(1);
    messaggi.Rispondi(1);
    l.LeggiDaFileBarCode();
    EXPECT_EQ(Righe().size(), 1);
}

TEST_P(LetturaSuDitta, OnlyTheFileOpenedIsDeleted) {
    // The set names a link: the file read is its target, which is the one deleted; the link is left alone.
    const QString dati = cartella.filePath(QStringLiteral("dati.txt"));
    {
        // The inner block closes the file, so its content is on disk before the loading reads it.
        QFile f(dati);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SED-ERG;1\n");
    }
    const QString link = cartella.filePath(QStringLiteral("collegamento.txt"));
    ASSERT_TRUE(QFile::link(dati, link));
    finestra.lettura.msFileOrigine = link;
    finestra.lettura.msCancFile = QStringLiteral("S");
    finestra.durante = [&](RigaDaFile&) {
        EXPECT_EQ(finestra.lettura.FileAperto(), QFileInfo(dati).canonicalFilePath());
        // The set changes under the loading: the deletion still aims at what was opened.
        finestra.lettura.msFileOrigine = cartella.filePath(QStringLiteral("altro.txt"));
    };
    // This file has to exist beforehand; otherwise finding it afterwards would prove nothing about
    // what was deleted.
    QFile altro(cartella.filePath(QStringLiteral("altro.txt")));
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.close();
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_FALSE(QFile::exists(dati));
    EXPECT_TRUE(QFile::exists(cartella.filePath(QStringLiteral("altro.txt"))));
    // The link now points to nothing, and QFile::exists would follow it and say no. isSymLink
    // looks at the link itself.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Righe().size(), 1);
}

// Parameterised tests run only for a suite that is instantiated, so a fixture derived from this
// one needs its own line, as at the end of the file.
QUOTIX_SU_ENTRAMBI_I_MOTORI(LetturaSuDitta);

// ---- the loading without a window: what it tells and asks is the caller's to show -------------------------

class LetturaSoloDati : public LetturaSuDitta {
protected:
    void SetUp() override {
        LetturaSuDitta::SetUp();
        finestra.soloDati = true;
    }
    // Checked before the base clears up, so the rule holds for each test of this suite without
    // being repeated in it.
    void TearDown() override {
        // the loading itself never opens a dialog
        EXPECT_TRUE(messaggi.testi().isEmpty()) << messaggi.testi().join(QLatin1Char('|')).toStdString();
        LetturaSuDitta::TearDown();
    }
};

// Every refusal and fault of a loading comes back as one message with the text the user reads (%1 the file);
// nothing is written, the file stays and nothing is asked.
TEST_P(LetturaSoloDati, RifiutiEGuastiTornanoComeMessaggi) {
    using Tipo = util::MessaggioServizio::Tipo;
    // One way for a loading to fail, with the message expected for it. An empty `prepara` means
    // the content of the file alone causes the failure.
    struct Caso {
        const char* nome;
        const char* contenuto; // nullptr: no file
        std::function<void(FinestraRigheDemo&)> prepara;
        Tipo tipo;
        const char* testo; // blank: checked by `numero`
        long numero;       // the suite's error number, 0 unchecked
    } const casi[] = {
        {"riga in sospeso", "SED-ERG;1\n", [](FinestraRigheDemo& f) { f.inSospeso = true; }, Tipo::Comunicazione,
         "Salvare i dati prima di caricare i dati caricati dal lettore", 0},
        {"file mancante", nullptr, {}, Tipo::Comunicazione, "File (%1) da caricare non trovato", 0},
        {"articolo sconosciuto",
         "SED-ERG;1\nNONESISTE;2\n",
         {},
         Tipo::Comunicazione,
         "Articolo (NONESISTE) non trovato alla riga 2 del file %1\r\nNessuna riga è stata caricata",
         0},
        {"riga rifiutata", "SED-ERG;1\n", [](FinestraRigheDemo& f) { f.rifiuto = QStringLiteral("prezzo bloccato"); },
         Tipo::Comunicazione,
         "La riga 1 del file %1 non è stata salvata: prezzo bloccato\r\nNessuna riga è stata caricata", 0},
        {"programma mancante", "SED-ERG;1\n",
         [](FinestraRigheDemo& f) { f.lettura.msExePrima = QStringLiteral("/percorso/inesistente/scarica"); },
         Tipo::Comunicazione,
         "Programma (/percorso/inesistente/scarica) da eseguire prima del caricamento non trovato o non eseguibile", 0},
        {"chiave doppia", "SED-ERG;1\nCAF-1KG;1\n", [](FinestraRigheDemo& f) { f.rigaFissa = 50; },
         Tipo::RiquadroErrore, "", 3022},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // A failed loading leaves its file in place, so it is removed here; the case without a
        // file would otherwise find the one from the case before.
        QFile::remove(finestra.lettura.msFileOrigine);
        if (k.contenuto)
            File(k.contenuto);
        // Everything a `prepara` may have changed is put back before the next one runs, which
        // keeps the cases independent of their order.
        finestra.inSospeso = false;
        finestra.rifiuto.clear();
        finestra.rigaFissa = 0;
        finestra.lettura.msExePrima.clear();
        finestra.messaggi.clear();
        if (k.prepara)
            k.prepara(finestra);
        finestra.lettura.LeggiDaFileBarCode();
        ASSERT_EQ(finestra.messaggi.size(), 1);
        const util::MessaggioServizio& m = finestra.messaggi.first();
        EXPECT_EQ(m.tipo, k.tipo);
        if (*k.testo) {
            // The texts hold accented letters in UTF-8. The file's path takes the place of %1, and
            // a text without %1 stays as it is.
            EXPECT_EQ(m.testo, QString::fromUtf8(k.testo).arg(finestra.lettura.msFileOrigine));
        }
        if (k.numero) {
            // The number is first translated to the suite's own, so the same 3022 can be expected
            // on both engines.
            EXPECT_EQ(ggUtil().NumeroErroreSuite(m.numero), k.numero) << m.testo.toStdString();
        }
        EXPECT_TRUE(Righe().isEmpty());
        EXPECT_EQ(QFile::exists(finestra.lettura.msFileOrigine), k.contenuto != nullptr);
        EXPECT_FALSE(finestra.lettura.mbLetFileInCorso());
        EXPECT_TRUE(finestra.domande.isEmpty());
    }
}

// The program run before the loading and the deletion of the file are asked of the caller, with the texts and
// buttons the user sees; the answers decide what is run, loaded and deleted.
TEST_P(LetturaSoloDati, LeDomandeVannoAlChiamante) {
    const QString programma = cartella.filePath(QStringLiteral("scarica dati"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), programma));
    QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The question must show the full path of the program, so the user sees what would be run.
    const QString esegui =
        QStringLiteral("Eseguire il programma di scaricamento dati\r\n") + programma + QStringLiteral(" ?");
    const QString premi = QStringLiteral("Premere Ok dopo che lo scaricamento dei dati è stato completato");
    const QString cancello = QStringLiteral("Cancello file caricato");
    // The questions are compared as a whole list, in order, so one too many fails as well as one
    // missing. Refusing the program means the second question is never put: {2} gives one question
    // and no rows, {1, 2} two questions and no rows, {1, 1} two questions and one row.
    struct Caso {
        const char* nome;
        bool conProgramma;
        const char* cancFile;
        QList<int> risposte;
        QStringList domande; // "text|button|button"
        int righe;
        bool fileRimane;
    } const casi[] = {
        {"programma rifiutato", true, "N", {2}, {esegui + "|&Sì|&No"}, 0, true},
        {"scaricamento annullato", true, "N", {1, 2}, {esegui + "|&Sì|&No", premi + "|&Ok|&Annulla"}, 0, true},
        {"scaricamento confermato", true, "N", {1, 1}, {esegui + "|&Sì|&No", premi + "|&Ok|&Annulla"}, 1, true},
        {"file da cancellare", false, "", {1}, {cancello + "|&Sì|&No"}, 1, false},
        {"file da tenere", false, "?", {2}, {cancello + "|&Sì|&No"}, 1, true},
        {"nessuna domanda", false, "S", {}, {}, 1, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        QSqlQuery q(dbProva->db());
        // Removes the rows of the case before but keeps the seeded row 10, so the count below
        // belongs to this case alone.
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixDettApp WHERE RigDet > 10")));
        // Written anew each time, because a case may have deleted it.
        File("SED-ERG;1\n");
        finestra.lettura.msExePrima =
            k.conProgramma ? QStringLiteral("\"") + programma + QStringLiteral("\"") : QString();
        finestra.lettura.msCancFile = QString::fromLatin1(k.cancFile);
        finestra.risposte = k.risposte;
        finestra.domande.clear();
        finestra.lettura.LeggiDaFileBarCode();
        QStringList domande;
        // Joins text and buttons into one string, so a changed label or order of buttons shows up
        // as a difference.
        for (const util::DomandaServizio& d : finestra.domande)
            domande << (QStringList{d.testo} + d.pulsanti).join(QLatin1Char('|'));
        EXPECT_EQ(domande, k.domande);
        EXPECT_EQ(Righe().size(), k.righe);
        EXPECT_EQ(QFile::exists(finestra.lettura.msFileOrigine), k.fileRimane);
        EXPECT_TRUE(finestra.messaggi.isEmpty());
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LetturaSoloDati);

} // namespace
