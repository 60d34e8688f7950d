/*
 * Exercises the print-choice window from outside: a fixture sets up invented printers, paper, INI
 * files and scripted dialog answers, opens the window on an options object, works its controls and
 * then reads that object back. The window holds a pointer to the fixture's options, so most checks
 * compare what a click or a typed text left there with what the widgets show. Dialog answers have
 * to be queued before the action that raises the dialog, and the fixture's end checks that they
 * were used up. The later tests go further down the path: they hand a copy of the options to a
 * print run and read the text or PDF it wrote, or save the options to an INI file and load them
 * into a fresh object.
 */
#include "FrmSceltaStam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "CorvaneUtilStampe.h"
#include "DialoghiScriptati.h"
#include "ElencoDiProva.h"
#include "FileIni.h"
#include "FinestreStampa.h"
#include "FrmCtrlEleStampa.h"
#include "Globali.h"
#include "LetturaPdf.h"
#include "MenuClientDiProva.h"
#include "OpzioniStampa.h"
#include "StampantiDiProva.h"
#include "frmVStaPar.h"

using namespace printing;

namespace {

// A workstation with "Ufficio" (the default: bins 7 and 15, sizes A4 - its current one - and A3) and "Etichette"
// (no bins, one size), the menu's parameters, this terminal's and the common INI in a folder of the test, and
// scripted dialogs.
class SceltaStampa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        // Both flags are process-wide, so they are put to 0 here and again in TearDown; a test
        // that raises one would otherwise affect the next.
        giStampaAttiva() = 0;
        giStampanteCambiata() = 0;
        // The globals are saved before they are pointed at members of this fixture. TearDown has
        // to put them back, because the menu and the folder die with the test.
        auto& g = shell::globali();
        m_menuPrima = g.ggMenuClient;
        m_iniPrima = g.gsIniTerminale;
        m_comunePrima = g.gsIniComune;
        m_risoluzionePrima = g.gdRisVidStampa;
        g.ggMenuClient = &menu;
        g.gsIniTerminale = cartella.filePath(QStringLiteral("quotix.ini"));
        g.gsIniComune = cartella.filePath(QStringLiteral("comune.ini"));
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Aggiungi(QStringLiteral("Etichette"), QStringLiteral("Zebra"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        // Numbers and names are parallel lists: bin 7 is "Automatico" and 15 "Modulo continuo",
        // size 9 is A4 and 8 is A3. The tests count on this order: after the leading "no setting"
        // entry, bin 15 and size 8 both sit at combo index 2.
        CartaStampante ufficio;
        ufficio.cassetti = QList<int>{7, 15};
        ufficio.nomiCassetti = QStringList{QStringLiteral("Automatico"), QStringLiteral("Modulo continuo")};
        ufficio.formati = QList<int>{9, 8};
        ufficio.nomiFormati = QStringList{QStringLiteral("A4"), QStringLiteral("A3")};
        ufficio.formatoAttuale = 9;
        stampanti.Carta(QStringLiteral("Ufficio"), ufficio);
        CartaStampante etichette;
        etichette.formati = QList<int>{1};
        etichette.nomiFormati = QStringList{QStringLiteral("Letter")};
        etichette.formatoAttuale = 1;
        stampanti.Carta(QStringLiteral("Etichette"), etichette);
        // Called once the printers and their paper are registered. Tests that change the printers
        // afterwards call it again, reset the list or raise the printer-changed flag.
        stampantiProgramma().Printers();
        // This code is also the INI section name under which the saved-options tests look for
        // their keys.
        opzioni.ImpostaCodiceStampa(QStringLiteral("ListaPrev"));
    }
    void TearDown() override {
        // The window goes first, while the options it points to still exist. In a test that never
        // opened one the pointer is null and the delete does nothing.
        delete finestra;
        auto& g = shell::globali();
        g.ggMenuClient = m_menuPrima;
        g.gsIniTerminale = m_iniPrima;
        g.gsIniComune = m_comunePrima;
        g.gdRisVidStampa = m_risoluzionePrima;
        giStampaAttiva() = 0;
        giStampanteCambiata() = 0;
        // A test must queue exactly as many answers as dialogs appear: a leftover answer fails the
        // first check, a dialog without one fails the second, which prints the texts that were
        // shown.
        EXPECT_TRUE(dialoghi->codaVuota());
        EXPECT_EQ(dialoghi->senzaRisposta(), 0) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    }

    // The window loaded, given the options and shown as the list-print dialog does.
    FrmSceltaStam& Apri() {
        // The new window replaces the pointer without deleting the old one, so a test that opens
        // twice must delete the first window itself.
        finestra = new FrmSceltaStam;
        // The options have to be attached before VisDecodOk, which loads the window from them. It
        // is a plain pointer to the fixture's member, so what the window changes is visible in
        // opzioni at once.
        finestra->ogOpzSta = &opzioni;
        EXPECT_TRUE(finestra->VisDecodOk());
        finestra->show();
        // Keyboard focus goes to widgets of the active window; Scrivi and the focusWidget checks
        // depend on it.
        QApplication::setActiveWindow(finestra);
        return *finestra;
    }
    // Picks a row of a grid as a click does.
    static void Clic(QTableWidget& griglia, int riga) {
        // Moving the current cell does not emit cellClicked in Qt, so the signal is sent by hand
        // on the next line.
        griglia.setCurrentCell(riga, 1);
        emit griglia.cellClicked(riga, 1);
    }
    static QStringList Voci(const QComboBox& combo) {
        QStringList voci;
        for (int i = 0; i < combo.count(); ++i)
            voci << combo.itemText(i);
        // Returned in display order, so comparing the list checks order and count as well as the
        // texts.
        return voci;
    }
    // Types into a field as the user does: focus in, the text, focus out.
    void Scrivi(QLineEdit& campo, const QString& testo) {
        campo.setFocus();
        QApplication::processEvents();
        // Selecting the old text makes the keys replace it: typing 132 over "80" gives "132", not
        // "80132".
        campo.selectAll();
        QTest::keyClicks(&campo, testo);
        // Moving the focus to the close button makes the field lose it, which ends the editing;
        // the button is not pressed. The callers read the options after this point.
        finestra->ComChiudi->setFocus();
        QApplication::processEvents();
    }
    // The file is opened afresh at each call, so it shows what is on disk now. A missing key gives
    // "<assente>", which keeps it apart from a key with an empty value.
    QString Ini(const QString& file, const QString& sezione, const QString& chiave) const {
        return FileIni(cartella.filePath(file)).Leggi(sezione, chiave).value_or(QStringLiteral("<assente>"));
    }

    // Declared first and therefore destroyed last: the folder with the INI and print files
    // outlives the other members.
    QTemporaryDir cartella;
    StampantiDiProva stampanti;
    DialoghiDiProva dialoghi;
    MenuClientDiProva menu;
    OpzioniStampa opzioni;
    // Null until a window is created; TearDown deletes whatever it points to.
    FrmSceltaStam* finestra = nullptr;

private:
    MenuClient* m_menuPrima = nullptr;
    QString m_iniPrima, m_comunePrima;
    double m_risoluzionePrima = 0;
};

// The text of the entry both paper combos start with, meaning that the print carries no bin or
// size of its own.
QString Default() {
    return QStringLiteral("Nessuna impostazione - Default");
}

// ---- set-up, closing, keys -------------------------------------------------------------------------------

TEST_F(SceltaStampa, OpensOnTheOptionsOfThePrintWithThePrintersAndTheirPaper) {
    // Set before opening, because the combos are positioned while the window loads: 15 is the
    // second bin, so index 2 is expected after the "no setting" entry.
    opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 15);
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Scelta della modalità di stampa"));
    EXPECT_EQ(f.osRisVidKey(), QStringLiteral("StaVid"));
    EXPECT_EQ(f.labTotStamp->text(), QStringLiteral("2"));
    ASSERT_EQ(f.GriPri->rowCount(), 2);
    // Column 0 holds the row number counted from 0, column 1 the printer's name and column 2 its
    // port.
    EXPECT_EQ(f.GriPri->item(1, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.GriPri->item(1, 1)->text(), QStringLiteral("Etichette"));
    EXPECT_EQ(f.GriPri->item(1, 2)->text(), QStringLiteral("cups:Etichette"));
    EXPECT_EQ(f.GriPorte->rowCount(), 2);
    EXPECT_TRUE(f.OptStampaSu[OpzioniStampa::Stampante]->isChecked());
    EXPECT_TRUE(f.FraOpz[OpzioniStampa::Stampante]->isVisible());
    EXPECT_FALSE(f.FraOpz[OpzioniStampa::File]->isVisible());
    // Bin numbers are right-aligned in six characters, five blanks before 7 and four before 15,
    // while the paper numbers below have no padding.
    EXPECT_EQ(Voci(*f.cboCassetti),
              (QStringList{QStringLiteral("Nessuna impostazione - Default"), QStringLiteral("     7 - Automatico"),
                           QStringLiteral("    15 - Modulo continuo")}));
    EXPECT_EQ(f.cboCassetti->currentIndex(), 2);
    // Size 9 carries the mark because it is the driver's current size. The selection still stays
    // on entry 0, since the print has no size of its own.
    EXPECT_EQ(Voci(*f.cboTipoCarta), (QStringList{QStringLiteral("Nessuna impostazione - Default"),
                                                  QStringLiteral("9 - A4 (ATTUALE)"), QStringLiteral("8 - A3")}));
    EXPECT_EQ(f.cboTipoCarta->currentIndex(), 0);
    EXPECT_TRUE(f.txt[CampoSceltaStam::PaginaDaStampante]->text().isEmpty()); // page 0 shows as an empty field
    // The test names no printer, so the label falls back on the default one and says so; a printer
    // chosen by name is shown with its port instead.
    EXPECT_EQ(f.LabStaAttuale->text(), QStringLiteral("Ufficio (predefinita)"));
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_stampante"));
}

TEST_F(SceltaStampa, AListPrintRunningKeepsTheWindowClosed) {
    giStampaAttiva() = 1;
    // Built by hand instead of with Apri, which expects the load to succeed. The window is never
    // shown; TearDown deletes it.
    finestra = new FrmSceltaStam;
    finestra->ogOpzSta = &opzioni;
    dialoghi->Rispondi(Msg::Ok);
    // The refusal comes from the load step itself: one message, then false, and the caller is
    // expected not to show the window.
    EXPECT_FALSE(finestra->VisDecodOk());
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral(
                                     "C'è una stampa in esecuzione. Non è possibile variare i parametri di stampa")});
}

TEST_F(SceltaStampa, AForbiddenDestinationIsDisabledButTheCurrentOneStaysChosen) {
    // The value true forbids the destination. The screen is both forbidden and already chosen,
    // which is the case of interest.
    opzioni.ImpostaTipoOpzioni(OpzioniStampa::Fissa, true);
    opzioni.ImpostaTipoOpzioni(OpzioniStampa::Video, true);
    opzioni.oiStaVid = OpzioniStampa::Video;
    FrmSceltaStam& f = Apri();
    EXPECT_FALSE(f.OptStampaSu[OpzioniStampa::Fissa]->isEnabled());
    EXPECT_FALSE(f.OptStampaSu[OpzioniStampa::Video]->isEnabled());
    EXPECT_TRUE(f.OptStampaSu[OpzioniStampa::Stampante]->isEnabled());
    // Loading does not move the choice to a permitted destination: the button is disabled yet
    // checked, and its option area is the visible one.
    EXPECT_TRUE(f.OptStampaSu[OpzioniStampa::Video]->isChecked());
    EXPECT_TRUE(f.FraOpz[OpzioniStampa::Video]->isVisible());
}

TEST_F(SceltaStampa, ThePageCountBoxFollowsTheOptionsFromTheFirstOpening) {
    opzioni.ovScriviPar(QStringLiteral("MostraNumPag"), true);
    FrmSceltaStam& f = Apri();
    EXPECT_TRUE(f.CheNumPag->isChecked());
    // The click writes to the options straight away; closing the window is not needed for it to
    // take effect.
    f.CheNumPag->click();
    EXPECT_FALSE(opzioni.ParVero(QStringLiteral("MostraNumPag")));
}

// One closing attempt: what the options hold on opening and which message, if any, must stop the
// window from closing.
struct CasoChiusura {
    const char* nome;
    // 0 is the printer, 1 the screen, 2 a file and 3 the fixed-length print, the same numbers that
    // index the option buttons.
    int destino;
    const char* nomeFile;
    const char* fissoNomeFile;
    // In the page range an end of 0 means up to the last page, so 2 to 0 is valid while 5 to 3 is
    // refused.
    int da;
    int a;
    const char* messaggio; // empty: the window closes
};

// SceltaStampa already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChiusuraScelta : public SceltaStampa, public ::testing::WithParamInterface<CasoChiusura> {};

TEST_P(ChiusuraScelta, ClosingChecksTheFileNamesAndThePageRange) {
    const CasoChiusura c = GetParam();
    // The values go into the options before the window opens, so the closing check is tested on
    // loaded values, with no field edited.
    opzioni.oiStaVid = c.destino;
    opzioni.ImpostaNomeFile(QString::fromUtf8(c.nomeFile));
    opzioni.ImpostaFissoNomeFile(QString::fromUtf8(c.fissoNomeFile));
    opzioni.ovScriviPar(QStringLiteral("PaginaDa"), c.da);
    opzioni.ovScriviPar(QStringLiteral("PaginaA"), c.a);
    FrmSceltaStam& f = Apri();
    // The texts hold accented letters in plain char literals, hence the UTF-8 conversion before
    // comparing.
    const QString messaggio = QString::fromUtf8(c.messaggio);
    if (!messaggio.isEmpty())
        dialoghi->Rispondi(Msg::Ok);
    f.ComChiudi->click();
    // A refused close leaves the window visible, so visibility and message must agree: either both
    // are there or neither is.
    EXPECT_EQ(f.isVisible(), !messaggio.isEmpty());
    EXPECT_EQ(dialoghi->testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
}

const char* const NomeObbligatorio = "In caso di stampa su file è obbligatorio specificare il nome file.";

// "FissaSenzaNome" fills the other file name on purpose: the fixed-length print must look at its
// own name and ignore the delimited file's. The lambda turns nome into the test's suffix, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casi, ChiusuraScelta,
                         ::testing::Values(CasoChiusura{"FileSenzaNome", 2, "", "", 0, 0, NomeObbligatorio},
                                           CasoChiusura{"FileConNome", 2, "lista.csv", "", 0, 0, ""},
                                           CasoChiusura{"FissaSenzaNome", 3, "lista.csv", "", 0, 0, NomeObbligatorio},
                                           CasoChiusura{"FissaConNome", 3, "", "fissa.txt", 0, 0, ""},
                                           CasoChiusura{"VideoIgnoraINomi", 1, "", "", 0, 0, ""},
                                           CasoChiusura{"StampanteIgnoraINomi", 0, "", "", 0, 0, ""},
                                           CasoChiusura{"DaOltreA", 0, "", "", 5, 3,
                                                        "Selezione Pagina Da maggiore di Pagina A"},
                                           CasoChiusura{"DaFinoAllaFine", 0, "", "", 2, 0, ""},
                                           CasoChiusura{"UnaSolaPagina", 0, "", "", 3, 3, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SceltaStampa, TheCloseBoxCancelsTheLoginRequest) {
    FrmSceltaStam& f = Apri();
    // 1000 is there to be replaced: close() must leave 200 behind. This path is the window's own
    // close, not the ComChiudi button.
    f.oiRichDatiEmail = 1000;
    f.close();
    EXPECT_EQ(f.oiRichDatiEmail, 200);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SceltaStampa, EnterMovesTheFocusAndEscDoesNothing) {
    FrmSceltaStam& f = Apri();
    f.txt[CampoSceltaStam::PaginaDaStampante]->setFocus();
    QApplication::processEvents();
    // Return moves to the end-page field and Shift+Return goes back to the start-page field.
    QTest::keyClick(f.txt[CampoSceltaStam::PaginaDaStampante], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt[CampoSceltaStam::PaginaAStampante]);
    QTest::keyClick(f.txt[CampoSceltaStam::PaginaAStampante], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txt[CampoSceltaStam::PaginaDaStampante]);
    // A QDialog closes on Escape by default, so this checks that the window keeps the key from
    // doing so.
    QTest::keyClick(f.txt[CampoSceltaStam::PaginaDaStampante], Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SceltaStampa, TheListPrintDialogOpensTheWindowOnItsOptions) {
    // Registers the window with the list-print dialog, which opens it when its choice button is
    // pressed further down.
    RegistraSceltaStampa();
    auto* dialogo = new FrmCtrlEleStampa;
    // The modal display is answered by closing the window after choosing the screen.
    dialoghi->RispondiCon([](QDialog& d) {
        // Runs in place of the modal loop, inside the click on comSceStam. The cast to a reference
        // throws if some other dialog is being shown, so the wrong window cannot pass unnoticed.
        auto& scelta = dynamic_cast<FrmSceltaStam&>(d);
        scelta.OptStampaSu[OpzioniStampa::Video]->click();
        scelta.ComChiudi->click();
        return 0;
    });
    dialogo->comSceStam->click();
    // The choice made in the inner window has reached the options owned by the list-print dialog,
    // and the dialog's label follows it. That dialog also forbids the fixed-length destination.
    EXPECT_EQ(dialogo->Opzioni()->oiStaVid, OpzioniStampa::Video);
    EXPECT_TRUE(dialogo->Opzioni()->DestinoVietato(OpzioniStampa::Fissa));
    EXPECT_EQ(dialogo->labStaAttuale->text(), QStringLiteral("Stampa a video"));
    delete dialogo;
    // The registration is static and would last into later tests, so it is cleared here.
    FrmCtrlEleStampa::ImpostaSceltaStampa(nullptr);
}

// -1 stands for no installed program, and it is also the version of the first filter case below.
TEST(VersioneExcel, NoSpreadsheetProgramIsInstalled) {
    EXPECT_EQ(FrmSceltaStam::VersioneExcel(), -1);
}

struct CasoFiltro {
    // The version decides the first entry: -1 offers no Excel format, 11 offers *.xls and 12
    // offers *.xlsx.
    int versione;
    const char* filtro;
    QList<int> formati; // by filter entry, from 1
};

// Needs no printers or window, since the two functions under test are static; it derives straight
// from TestWithParam.
class FiltroFile : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltroFile, TheFileDialogOffersTheFormatsOfTheInstalledVersion) {
    const CasoFiltro c = GetParam();
    EXPECT_EQ(FrmSceltaStam::FiltroFile(c.versione), QString::fromUtf8(c.filtro));
    // Filter entries count from 1, as file dialogs number them, while the list counts from 0. With
    // version -1, entry 1 gives format 0; with 11, entry 1 gives 2 and format 0 moves to entry 2.
    for (int i = 0; i < c.formati.size(); ++i)
        EXPECT_EQ(FrmSceltaStam::FormatoDaFiltro(c.versione, i + 1), c.formati.at(i)) << "voce " << i + 1;
}

// The filter text alternates description and patterns, separated by bars; the window turns it into
// Qt's own syntax before showing the file dialog.
INSTANTIATE_TEST_SUITE_P(
    Versioni, FiltroFile,
    ::testing::Values(CasoFiltro{-1, "Compatibile Excel|*.csv;*.txt|Testo|*.txt", {0, 1}},
                      CasoFiltro{11, "Formato Excel|*.xls|Compatibile Excel|*.csv;*.txt|Testo|*.txt", {2, 0, 1}},
                      CasoFiltro{12, "Formato Excel|*.xlsx|Compatibile Excel|*.csv;*.txt|Testo|*.txt", {2, 0, 1}}));

// ---- printer choice --------------------------------------------------------------------------------------

TEST_F(SceltaStampa, APrinterOfTheGridBecomesThePrintsPrinterWithItsPaper) {
    // Bin 7 and size 8 belong to Ufficio. They are set so that the reset to 0 after changing
    // printer can be seen.
    opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 7);
    opzioni.ovScriviPar(QStringLiteral("NumTipoCarta"), 8);
    FrmSceltaStam& f = Apri();
    Clic(*f.GriPri, 1);
    EXPECT_EQ(opzioni.osNomeStampante, QStringLiteral("Etichette"));
    EXPECT_EQ(opzioni.NomePortaStampa(), QStringLiteral("cups:Etichette"));
    // Bin and size numbers have meaning for one printer's driver only; Etichette has neither bin 7
    // nor size 8, so both go back to "no setting" and the combos are refilled from the new
    // printer.
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumCassetto")), 0);
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumTipoCarta")), 0);
    EXPECT_EQ(Voci(*f.cboCassetti), QStringList{QStringLiteral("Nessuna impostazione - Default")});
    EXPECT_EQ(Voci(*f.cboTipoCarta),
              (QStringList{QStringLiteral("Nessuna impostazione - Default"), QStringLiteral("1 - Letter (ATTUALE)")}));
    EXPECT_EQ(f.LabStaAttuale->text(), QStringLiteral("Etichette su cups:Etichette"));
    EXPECT_TRUE(stampantiProgramma().DevicePropria().isEmpty()); // the default printer is not rewritten
}

TEST_F(SceltaStampa, ARefusedPrinterKeepsThePrinterBinAndPaperOfThePrint) {
    giStampanteCambiata() = 1;
    stampanti.Aggiungi(QStringLiteral("Magazzino")); // installed after start
    // Named explicitly, so that the refusal has a previous choice to keep.
    opzioni.osNomeStampante = QStringLiteral("Ufficio");
    opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 7);
    opzioni.ovScriviPar(QStringLiteral("NumTipoCarta"), 8);
    FrmSceltaStam& f = Apri();
    ASSERT_EQ(f.GriPri->rowCount(), 3);
    // Queued before the click, because the message appears while the click is being handled.
    dialoghi->Rispondi(1);
    Clic(*f.GriPri, 2);
    // Fatal on purpose: the next line reads the first text, which must exist.
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi().constFirst().startsWith(QStringLiteral("Impossibile impostare la stampante")));
    EXPECT_EQ(opzioni.osNomeStampante, QStringLiteral("Ufficio"));
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumCassetto")), 7);
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumTipoCarta")), 8);
    // The combo still lists the "no setting" entry and the two bins of Ufficio, so the display was
    // not switched to the refused printer either.
    EXPECT_EQ(f.cboCassetti->count(), 3);
}

TEST_F(SceltaStampa, TheDefaultPrinterButtonByDestination) {
    // Starts from a printer other than the default, so that a button press that takes effect can
    // be told from one that is ignored.
    opzioni.osNomeStampante = QStringLiteral("Etichette");
    opzioni.ImpostaNomePortaStampa(QStringLiteral("cups:Etichette"));
    FrmSceltaStam& f = Apri();
    // The screen and the file destinations ignore it.
    f.OptStampaSu[OpzioniStampa::Video]->click();
    f.ComUsaDef->click();
    EXPECT_EQ(opzioni.osNomeStampante, QStringLiteral("Etichette"));
    f.OptStampaSu[OpzioniStampa::Stampante]->click();
    f.ComUsaDef->click();
    // The default printer is stored as an empty name together with its port, not under its own
    // name.
    EXPECT_TRUE(opzioni.osNomeStampante.isEmpty());
    EXPECT_EQ(opzioni.NomePortaStampa(), QStringLiteral("cups:Ufficio"));
    EXPECT_EQ(f.cboCassetti->count(), 3); // the default printer's bins
    // The fixed-length print goes to the default printer's port.
    f.OptStampaSu[OpzioniStampa::Fissa]->click();
    f.ComUsaDef->click();
    // For the fixed-length print the port takes the place of the file name. FissoStampante tells
    // the two apart: -1 with a port, 0 with a real file.
    EXPECT_EQ(opzioni.FissoNomeFile(), QStringLiteral("cups:Ufficio"));
    EXPECT_EQ(opzioni.FissoStampante(), -1);
    EXPECT_EQ(f.LabFileStampaFis->text(), QStringLiteral("cups:Ufficio"));
}

TEST_F(SceltaStampa, WithoutADefaultPrinterTheFixedLengthButtonOnlyWarns) {
    // Names a default that is not among the installed printers, so looking for its port finds
    // nothing.
    stampanti.Predefinita(QStringLiteral("Magazzino"));
    opzioni.oiStaVid = OpzioniStampa::Fissa;
    FrmSceltaStam& f = Apri();
    dialoghi->Rispondi(1);
    f.ComUsaDef->click();
    ASSERT_EQ(dialoghi->testi().size(), 1);
    // Compared by its beginning only; the text may go on after the printer's name.
    EXPECT_TRUE(dialoghi->testi().constFirst().startsWith(
        QStringLiteral("Nella lista delle stampanti non è disponibile la stampante predefinita Magazzino")));
    // Nothing is stored in place of the missing port. The window is then deleted by TearDown
    // without the closing check, which would ask for a name.
    EXPECT_TRUE(opzioni.FissoNomeFile().isEmpty());
}

TEST_F(SceltaStampa, APortOrAFileForTheFixedLengthPrint) {
    opzioni.oiStaVid = OpzioniStampa::Fissa;
    FrmSceltaStam& f = Apri();
    // Row 1 of the port grid belongs to Etichette, in the same order as the printer grid.
    Clic(*f.GriPorte, 1);
    EXPECT_EQ(opzioni.FissoNomeFile(), QStringLiteral("cups:Etichette"));
    EXPECT_EQ(opzioni.FissoStampante(), -1);
    const QString file = cartella.filePath(QStringLiteral("fissa.txt"));
    // The second argument is the number of the chosen filter entry, from 1; this dialog has a
    // single entry.
    dialoghi->RispondiFile(file, 1);
    f.ComOpz[3]->click();
    EXPECT_EQ(opzioni.FissoNomeFile(), file);
    // Choosing a file after a port turns the mark from -1 back to 0, so a port does not linger as
    // the kind of target.
    EXPECT_EQ(opzioni.FissoStampante(), 0);
    EXPECT_EQ(f.LabFileStampaFis->text(), file);
    // For file dialogs the recorded text is the filter, here in Qt's syntax.
    EXPECT_EQ(dialoghi->mostrati().constLast().testo, QStringLiteral("Testo (*.txt)"));
    // A cancelled dialog changes nothing.
    dialoghi->RispondiTesto(QString());
    f.ComOpz[3]->click();
    EXPECT_EQ(opzioni.FissoNomeFile(), file);
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_fissa"));
}

// The parameter is the number of printers installed, 0 or 1.
class StampantiInstallate : public SceltaStampa, public ::testing::WithParamInterface<int> {};

TEST_P(StampantiInstallate, TheListsHoldThePrintersOfTheWorkstationEvenNone) {
    const int quante = GetParam();
    // While it lives, this second set replaces the fixture's printers; left empty, it gives a
    // workstation with none.
    StampantiDiProva altre;
    if (quante > 0) {
        altre.Aggiungi(QStringLiteral("Ufficio"));
        altre.Predefinita(QStringLiteral("Ufficio"));
        CartaStampante carta;
        carta.cassetti = QList<int>{7};
        carta.nomiCassetti = QStringList{QStringLiteral("Automatico")};
        carta.formati = QList<int>{9};
        carta.nomiFormati = QStringList{QStringLiteral("A4")};
        carta.formatoAttuale = 9;
        altre.Carta(QStringLiteral("Ufficio"), carta);
    }
    // The program's list still holds the printers read in SetUp, so it is read again from the new
    // set.
    stampantiProgramma().Printers();
    opzioni.oiStaVid = OpzioniStampa::Video;
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.labTotStamp->text(), QString::number(quante));
    EXPECT_EQ(f.GriPri->rowCount(), quante);
    EXPECT_EQ(f.GriPorte->rowCount(), quante);
    // The "no setting" entry is there with or without printers, hence one more than the number of
    // bins.
    EXPECT_EQ(f.cboCassetti->count(), quante + 1);
    EXPECT_EQ(f.cboTipoCarta->count(), quante + 1);
    // Index quante is the last entry in both cases: the "no setting" text at 0 and the A4 size at
    // 1.
    EXPECT_EQ(f.cboTipoCarta->itemText(quante), quante ? QStringLiteral("9 - A4 (ATTUALE)") : Default());
    f.ComChiudi->click();
    EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Nessuna_o_una, StampantiInstallate, ::testing::Values(0, 1));

// ---- paper bins and sizes --------------------------------------------------------------------------------

struct CasoSenzaCassetti {
    const char* nome;
    const char* parametro;
    // True when the bins of Ufficio must stay listed despite the parameter.
    bool conCassetti;
};

class SenzaCassetti : public SceltaStampa, public ::testing::WithParamInterface<CasoSenzaCassetti> {};

TEST_P(SenzaCassetti, ThePersonalParameterHidesTheBinsOfItsPrinters) {
    const CasoSenzaCassetti c = GetParam();
    // Set before opening, since the window consults the parameter while filling the bin combo.
    menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("StampantiNoCassetti"),
                             QString::fromUtf8(c.parametro));
    opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 7);
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.cboCassetti->count(), c.conCassetti ? 3 : 1);
    // Hiding the bins also clears the one stored in the print: 7 becomes 0, so no bin is requested
    // that the user cannot see.
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumCassetto")), c.conCassetti ? 7 : 0);
    EXPECT_EQ(f.cboTipoCarta->count(), 3); // the sizes are still listed
}

// "Tutte" covers all printers; otherwise the value is a comma-separated list compared without
// regard to case, so "UFFICIO" matches. Blanks are not trimmed: in "Etichette, Ufficio" the second
// name starts with a space and does not match. Extra commas at the ends do no harm.
INSTANTIATE_TEST_SUITE_P(Parametri, SenzaCassetti,
                         ::testing::Values(CasoSenzaCassetti{"Vuoto", "", true},
                                           CasoSenzaCassetti{"TutteMaiuscolo", "Tutte", false},
                                           CasoSenzaCassetti{"Nominata", "Etichette,UFFICIO", false},
                                           CasoSenzaCassetti{"SpazioDopoLaVirgola", "Etichette, Ufficio", true},
                                           CasoSenzaCassetti{"AltraStampante", ",Etichette,", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SceltaStampa, ABinTheDriverDoesNotReportBecomesNoSetting) {
    // Ufficio reports bins 7 and 15 only. Opening the window is enough to replace 99 with 0 in the
    // options, before the user touches anything.
    opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 99);
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.cboCassetti->currentIndex(), 0);
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumCassetto")), 0);
    // Choosing items stores their numbers, the first one 0.
    f.cboCassetti->setCurrentIndex(2);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test sends
    // it to reach the window's handler.
    emit f.cboCassetti->activated(2);
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumCassetto")), 15);
    f.cboTipoCarta->setCurrentIndex(2);
    emit f.cboTipoCarta->activated(2);
    // The number stored is the one paired with the entry, not its position: index 2 gives size 8.
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumTipoCarta")), 8);
    f.cboTipoCarta->setCurrentIndex(0);
    emit f.cboTipoCarta->activated(0);
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("NumTipoCarta")), 0);
}

struct CasoCarta {
    const char* nome;
    // No value means that the driver does not answer at all; an empty list means that it answers
    // with no sizes. The two cases are told apart in the table below.
    std::optional<QList<int>> formati;
    std::optional<QStringList> nomi;
    QStringList voci; // the size combo after opening
    bool messaggio;   // the driver error is told
};

class CartaDalDriver : public SceltaStampa, public ::testing::WithParamInterface<CasoCarta> {};

TEST_P(CartaDalDriver, PaperSizeListsAsTheDriverAnswers) {
    const CasoCarta c = GetParam();
    CartaStampante carta;
    carta.formati = c.formati;
    carta.nomiFormati = c.nomi;
    // Replaces the paper data the fixture gave to Ufficio, so it must come before the window opens
    // and reads them.
    stampanti.Carta(QStringLiteral("Ufficio"), carta);
    if (c.messaggio)
        dialoghi->Rispondi(1);
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(Voci(*f.cboTipoCarta), c.voci);
    // The message is raised during loading, yet Apri still expects the load to succeed: a driver
    // error does not keep the window closed.
    EXPECT_EQ(dialoghi->testi(),
              c.messaggio ? QStringList{QStringLiteral("Errore nel driver nella ricerca informazioni Papersize")}
                          : QStringList());
}

// Two numbers against one name cannot be paired, so the combo stays wholly empty, without even the
// "no setting" entry. No sizes and no answer both leave that entry alone, with no message. The
// long name checks that 64 characters arrive uncut.
INSTANTIATE_TEST_SUITE_P(
    Driver, CartaDalDriver,
    ::testing::Values(CasoCarta{"ConteggiDiversi", QList<int>{9, 8}, QStringList{QStringLiteral("A4")}, {}, true},
                      CasoCarta{"NessunFormato", QList<int>{}, QStringList{}, {Default()}, false},
                      CasoCarta{"DriverMuto", std::nullopt, std::nullopt, {Default()}, false},
                      CasoCarta{"NomeLungo64",
                                QList<int>{256},
                                QStringList{QString(64, QLatin1Char('X'))},
                                {Default(), QStringLiteral("256 - ") + QString(64, QLatin1Char('X'))},
                                false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SceltaStampa, ThePaperSizeButtonListsTheSizesInAMessage) {
    FrmSceltaStam& f = Apri();
    dialoghi->Rispondi(1);
    // Called directly with false; the sizes are gathered into one message, with the same texts and
    // current-size mark as in the combo but without the "no setting" entry.
    f.GetPaperList(false);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Formati disponibili \r\n9 - A4 (ATTUALE)\r\n8 - A3")});
}

// ---- destination and its options -------------------------------------------------------------------------

TEST_F(SceltaStampa, OnlyTheScreenMarksTheOptionsChanged) {
    FrmSceltaStam& f = Apri();
    f.OptStampaSu[OpzioniStampa::File]->click();
    EXPECT_EQ(opzioni.oiStaVid, OpzioniStampa::File);
    // Choosing the file destination changes oiStaVid without raising the flag; choosing the screen
    // below does raise it.
    EXPECT_FALSE(opzioni.OpzioniCambiate());
    // Just the area of the chosen destination is enabled, so a test has to pick a destination
    // before typing in its fields.
    EXPECT_TRUE(f.FraOpz[OpzioniStampa::File]->isEnabled());
    EXPECT_FALSE(f.FraOpz[OpzioniStampa::Stampante]->isEnabled());
    f.OptStampaSu[OpzioniStampa::Video]->click();
    EXPECT_EQ(opzioni.oiStaVid, OpzioniStampa::Video);
    EXPECT_TRUE(opzioni.OpzioniCambiate());
}

TEST_F(SceltaStampa, APageTypedInOneAreaShowsInTheOther) {
    FrmSceltaStam& f = Apri();
    Scrivi(*f.txt[CampoSceltaStam::PaginaDaStampante], QStringLiteral("3"));
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("PaginaDa")), 3);
    // The two fields show the same PaginaDa parameter, so leaving one refreshes the other.
    EXPECT_EQ(f.txt[CampoSceltaStam::PaginaDaVideo]->text(), QStringLiteral("3"));
    // The screen's fields can be typed into once their destination is the chosen one.
    f.OptStampaSu[OpzioniStampa::Video]->click();
    Scrivi(*f.txt[CampoSceltaStam::PaginaAVideo], QStringLiteral("0"));
    EXPECT_EQ(opzioni.ParIntero(QStringLiteral("PaginaA")), 0);
    // A typed 0 is stored as 0 but shown as an empty field, in both areas.
    EXPECT_TRUE(f.txt[CampoSceltaStam::PaginaAVideo]->text().isEmpty());
    EXPECT_TRUE(f.txt[CampoSceltaStam::PaginaAStampante]->text().isEmpty());
}

TEST_F(SceltaStampa, TheFileDialogGivesTheNameAndTheFormat) {
    opzioni.oiStaVid = OpzioniStampa::File;
    opzioni.ImpostaCartellaPredefinita(cartella.path());
    FrmSceltaStam& f = Apri();
    const QString file = cartella.filePath(QStringLiteral("lista.txt"));
    // Entry 2 is "Testo" here, because without an installed spreadsheet program the list starts at
    // the Excel-compatible format.
    dialoghi->RispondiFile(file, 2);
    f.ComOpz[2]->click();
    // The bars and semicolons of FiltroFile have become parentheses, blanks and ";;", as Qt
    // expects.
    EXPECT_EQ(dialoghi->mostrati().constLast().testo, QStringLiteral("Compatibile Excel (*.csv *.txt);;Testo (*.txt)"));
    EXPECT_EQ(opzioni.NomeFile(), file);
    EXPECT_EQ(opzioni.FormatoFile(), OpzioniStampa::Testo);
    EXPECT_EQ(f.LabFileName->text(), file);
    EXPECT_EQ(f.LabFileForm->text(), QStringLiteral("Testo"));
    // The unformatted-numbers box can be used with the text format; the Excel-compatible one
    // disables it again below.
    EXPECT_TRUE(f.CheNumNoForm->isEnabled());
    // Separator button 0 is the tab, 1 the semicolon and 2 the comma. Delimiter button 2 means
    // none and is stored as an empty text.
    f.OptSepCampi[0]->click();
    f.OptDelimStr[2]->click();
    EXPECT_EQ(opzioni.SeparatoreCampi(), QStringLiteral("\t"));
    EXPECT_TRUE(opzioni.DelimitatoreTesto().isEmpty());
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_file"));

    // A cancelled dialog changes nothing.
    opzioni.ImpostaOpzioniCambiate(true);
    // A null text is how the scripted dialog reports that the user cancelled.
    dialoghi->RispondiTesto(QString());
    f.ComOpz[2]->click();
    EXPECT_EQ(opzioni.NomeFile(), file);
    EXPECT_EQ(opzioni.FormatoFile(), OpzioniStampa::Testo);
    EXPECT_TRUE(opzioni.OpzioniCambiate());

    // The Excel-compatible format brings back its separators and takes the numbers formatted.
    dialoghi->RispondiFile(cartella.filePath(QStringLiteral("lista.csv")), 1);
    f.ComOpz[2]->click();
    EXPECT_EQ(opzioni.FormatoFile(), OpzioniStampa::CompatibileExcel);
    // The tab and the missing delimiter chosen for the text file are overwritten, and the buttons
    // follow: picking this format discards earlier choices of separators.
    EXPECT_EQ(opzioni.SeparatoreCampi(), QStringLiteral(";"));
    EXPECT_TRUE(f.OptSepCampi[1]->isChecked());
    EXPECT_TRUE(f.OptDelimStr[0]->isChecked());
    EXPECT_FALSE(f.CheNumNoForm->isEnabled());
}

TEST_F(SceltaStampa, TheZoomIsShownRelativeToThePrintWindowsZoom) {
    // With a window zoom of 1.25 and a factor of 1.25, the slider opens at 1.25 / 1.25 = 100 while
    // the label still shows the absolute 125.
    shell::globali().gdRisVidStampa = 1.25;
    opzioni.ImpostaFattoreVideo(1.25);
    opzioni.oiStaVid = OpzioniStampa::Video;
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.labFatt->text(), QStringLiteral("125"));
    int cursore = 0;
    // The slider's value is copied out through the captured reference, because the zoom dialog is
    // within reach only while this answer runs.
    dialoghi->RispondiCon([&cursore](QDialog& d) {
        auto& zoom = dynamic_cast<frmVStaPar&>(d);
        cursore = zoom.VsbProp->value();
        zoom.CheMemVid->setChecked(false);
        return 1;
    });
    f.ComOpz[1]->click();
    EXPECT_EQ(cursore, 100);
    // The slider was not moved, so 100 multiplied by 1.25 gives the same factor back: opening and
    // confirming does not drift.
    EXPECT_DOUBLE_EQ(opzioni.FattoreVideo(), 1.25);
    EXPECT_EQ(opzioni.MemorizzaVideo(), 0);
    EXPECT_EQ(f.LabMemVid->text(), QStringLiteral("No"));
    EXPECT_TRUE(opzioni.OpzioniCambiate());

    // Without the print windows' zoom, a factor of 0 opens at 100.
    shell::globali().gdRisVidStampa = 0;
    opzioni.ImpostaFattoreVideo(0);
    dialoghi->RispondiCon([&cursore](QDialog& d) {
        auto& zoom = dynamic_cast<frmVStaPar&>(d);
        cursore = zoom.VsbProp->value();
        // The window zoom is 0 here, so nothing is multiplied: 150 becomes a factor of 1.5
        // directly, and the label shows 150.
        zoom.VsbProp->setValue(150);
        return 1;
    });
    f.ComOpz[1]->click();
    EXPECT_EQ(cursore, 100);
    EXPECT_DOUBLE_EQ(opzioni.FattoreVideo(), 1.5);
    EXPECT_EQ(f.labFatt->text(), QStringLiteral("150"));
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_video"));
}

TEST_F(SceltaStampa, TheFixedLengthFieldsWriteTheirNumbersAndCodes) {
    opzioni.oiStaVid = OpzioniStampa::Fissa;
    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.TxtFisColonne->text(), QStringLiteral("80"));
    Scrivi(*f.TxtFisColonne, QStringLiteral("132"));
    Scrivi(*f.TxtFisRighe, QStringLiteral("72"));
    Scrivi(*f.TxtFisMrAlt, QStringLiteral("2"));
    // Text that is not a number counts as 0, which the bottom margin shows below.
    Scrivi(*f.TxtFisMrBas, QStringLiteral("abc"));
    // The printer codes are kept as typed, comma included; the window does not turn them into
    // numbers.
    Scrivi(*f.TxtFisCodIniComp, QStringLiteral("27,15"));
    f.CheFisUtilComp->click();
    EXPECT_EQ(opzioni.FissoColonne(), 132);
    EXPECT_EQ(opzioni.FissoRighe(), 72);
    EXPECT_EQ(opzioni.FissoMargineAlto(), 2);
    EXPECT_EQ(opzioni.FissoMargineBasso(), 0);
    EXPECT_EQ(opzioni.FissoCodiceInizioCompr(), QStringLiteral("27,15"));
    // These yes/no options use -1 for true and 0 for false, so comparing with 1 would fail.
    EXPECT_EQ(opzioni.FissoUsaCompresso(), -1);
}

// ---- what each destination writes ------------------------------------------------------------------------

TEST_F(SceltaStampa, TheFileChosenInTheWindowIsWrittenWithItsSeparatorAndQualifier) {
    opzioni.oiStaVid = OpzioniStampa::File;
    FrmSceltaStam& f = Apri();
    dialoghi->RispondiFile(cartella.filePath(QStringLiteral("lista.txt")), 2);
    f.ComOpz[2]->click();
    f.OptSepCampi[2]->click();
    f.OptDelimStr[1]->click();
    f.ComChiudi->click();
    // The file name given above satisfies the closing check, so the window must be gone before the
    // print starts.
    ASSERT_FALSE(f.isVisible());

    ElencoDiProva elenco(2);
    // The print gets its own copy, taken after the window has closed, so it holds all the choices;
    // later changes to opzioni do not reach it.
    elenco.motore.ogOpzSta = std::make_shared<OpzioniStampa>(opzioni);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    QFile file(cartella.filePath(QStringLiteral("lista.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text after the last line end is dropped, which leaves three lines: the headings and the
    // two rows asked for.
    const QStringList righe = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3);
    // The single quote comes from delimiter button 1 and the comma from separator button 2. In the
    // rows, dates and texts are quoted but year and number are not.
    EXPECT_EQ(righe[0], QStringLiteral("'Anno','Numero','Data','Cliente','Ragione sociale','Totale'"));
    EXPECT_EQ(righe[1], QStringLiteral("2026,1,'02/01/2026','01-02-0001','Ferramenta Rossi & Figli n. 1',1.234,50"));
}

TEST_F(SceltaStampa, TheFixedLengthFileHasItsColumnsAndMargins) {
    opzioni.oiStaVid = OpzioniStampa::Fissa;
    FrmSceltaStam& f = Apri();
    dialoghi->RispondiFile(cartella.filePath(QStringLiteral("fissa.txt")), 1);
    f.ComOpz[3]->click();
    Scrivi(*f.TxtFisColonne, QStringLiteral("100")); // wide enough for the dates and the totals
    // Six lines less one for each margin and one for the headings leave three rows per form.
    Scrivi(*f.TxtFisRighe, QStringLiteral("6"));
    Scrivi(*f.TxtFisMrAlt, QStringLiteral("1"));
    Scrivi(*f.TxtFisMrBas, QStringLiteral("1"));
    f.ComChiudi->click();

    // Four rows, one more than a form holds, so that a second form has to start.
    ElencoDiProva elenco(4);
    elenco.motore.ogOpzSta = std::make_shared<OpzioniStampa>(opzioni);
    QFont font;
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    QFile file(cartella.filePath(QStringLiteral("fissa.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This file is read as Latin-1 with CR LF line ends, unlike the delimited one, which is read
    // as UTF-8 and split at LF.
    const QStringList righe = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // Two forms of 6 lines: a blank line, the headings, three rows at most, a blank line.
    ASSERT_EQ(righe.size(), 13); // 12 lines and the empty text after the last line end
    EXPECT_TRUE(righe[0].isEmpty());
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("Anno")));
    // Headings and rows are filled up to the 100 columns asked for, while blank lines are truly
    // empty.
    EXPECT_EQ(righe[1].size(), 100);
    EXPECT_EQ(righe[4].size(), 100);
    EXPECT_TRUE(righe[4].endsWith(QStringLiteral("1.236,50"))) << righe[4].toStdString();
    EXPECT_TRUE(righe[5].isEmpty());
    EXPECT_TRUE(righe[6].isEmpty());
    EXPECT_TRUE(righe[7].startsWith(QStringLiteral("Anno")));
    EXPECT_TRUE(righe[8].startsWith(QStringLiteral("2026")));
    // The fourth row is alone on the second form, and the lines after it are still written, so
    // that the form keeps its six lines.
    EXPECT_TRUE(righe[9].isEmpty());
    EXPECT_TRUE(righe[11].isEmpty());
}

TEST_F(SceltaStampa, ThePrinterDestinationWritesAPdfOfTheChosenPagesAndPaper) {
    const QString pdf = cartella.filePath(QStringLiteral("lista.pdf"));
    // With the automatic PDF on and a file name given, the printer destination writes a file that
    // the test can read back.
    opzioni.ovScriviPar(QStringLiteral("PdfAutomAbil"), true);
    opzioni.ovScriviPar(QStringLiteral("PdfNomeFile"), pdf);
    opzioni.ovScriviPar(QStringLiteral("NumTipoCarta"), 8);
    ElencoDiProva elenco(300);
    QFont font(QStringLiteral("Arial"), 10);
    elenco.motore.ogOpzSta = std::make_shared<OpzioniStampa>(opzioni);
    // The first run uses the options as they are, before the window is opened, to learn how many
    // pages the whole list takes.
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    const int tutte = LetturaPdf(pdf).Pagine();
    // At least three pages, so that leaving out the first still leaves more than one and a wrong
    // end page would show.
    ASSERT_GT(tutte, 2);

    // From page 2 with the end field left empty: to the last page, on the paper of the print.
    FrmSceltaStam& f = Apri();
    // Size 8 is the second size of Ufficio, after the "no setting" entry: the window opens on the
    // paper already set.
    EXPECT_EQ(f.cboTipoCarta->currentIndex(), 2);
    Scrivi(*f.txt[CampoSceltaStam::PaginaDaStampante], QStringLiteral("2"));
    f.ComChiudi->click();
    ASSERT_FALSE(f.isVisible());
    // A new copy is needed: the one given to the engine before does not know the start page typed
    // since.
    elenco.motore.ogOpzSta = std::make_shared<OpzioniStampa>(opzioni);
    elenco.AvviaStampa(font, 1, QStringLiteral("V"));
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    const LetturaPdf letto(pdf);
    // The second run wrote to the same path, so this reads the new content. The check is fatal
    // because the next line takes the first page's size.
    ASSERT_GT(letto.Pagine(), 0);
    // A3 is 297 by 420 mm; at 72 points to 25.4 mm this makes about 841.9 by 1190.6, hence the
    // tolerance of 1.
    EXPECT_NEAR(letto.Formati().constFirst().width(), 842, 1); // A3 portrait, in points
    EXPECT_NEAR(letto.Formati().constFirst().height(), 1191, 1);
    EXPECT_EQ(letto.Pagine(), tutte - 1);
}

// A workstation without printers and without PDF parameters: the printer destination offers the PDF file, which
// goes to the user's documents named after the print.
TEST_F(SceltaStampa, WithoutPrintersThePdfFileIsOfferedAndGoesToTheDocuments) {
    stampanti.sistema().stampanti.clear();
    stampanti.Predefinita(QString());
    // Forgets the list built in SetUp; emptying the simulated system alone would leave the old
    // printers in the program's list.
    stampantiProgramma().Azzera();
    const QByteArray casaPrima = qgetenv("HOME");
    const QByteArray configPrima = qgetenv("XDG_CONFIG_HOME");
    const QString casa = cartella.filePath(QStringLiteral("casa"));
    ASSERT_TRUE(QDir().mkpath(casa + QStringLiteral("/Documents")));
    // Qt finds the documents folder through HOME, and on Linux also through the user folders file
    // under the XDG configuration folder. Both are moved inside the test folder, so the PDF does
    // not land in the real user's documents.
    qputenv("HOME", casa.toUtf8());
    qputenv("XDG_CONFIG_HOME", (casa + QStringLiteral("/.config")).toUtf8());
    // Opens on the screen, so that the PDF box is reached by switching to the printer in a window
    // already open.
    opzioni.oiStaVid = OpzioniStampa::Video;

    FrmSceltaStam& f = Apri();
    EXPECT_EQ(f.GriPri->rowCount(), 0);
    f.OptStampaSu[OpzioniStampa::Stampante]->click();
    ASSERT_TRUE(f.ChePdfAutom->isVisible());
    EXPECT_FALSE(f.CheInviaEmail->isVisible()); // no e-mail without its parameter
    f.ChePdfAutom->click();
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_senza_stampanti_pdf"));
    const QString documenti = casa + QStringLiteral("/Documents/");
    // With no file name given, the label shows the folder alone; the name is decided when
    // printing.
    EXPECT_EQ(f.LabStaAttuale->text(), QStringLiteral("File Pdf: ") + documenti);
    f.ComChiudi->click();
    EXPECT_EQ(opzioni.oiStaVid, OpzioniStampa::Stampante);
    EXPECT_TRUE(opzioni.ParVero(QStringLiteral("PdfAutomAbil")));

    ElencoDiProva elenco(3);
    elenco.motore.ogOpzSta = std::make_shared<OpzioniStampa>(opzioni);
    QFont carattere(QStringLiteral("Arial"), 10);
    elenco.AvviaStampa(carattere, 1, QStringLiteral("V"));
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join('|').toStdString();
    // The name is left open: the test asks for exactly one PDF in the folder and reads that.
    const QStringList scritti = QDir(documenti).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(scritti.size(), 1);
    EXPECT_GT(LetturaPdf(documenti + scritti.first()).Pagine(), 0);
    qputenv("HOME", casaPrima);
    // qgetenv returns an empty value for a variable that is not set, so an empty one is removed
    // again instead of being left defined.
    if (configPrima.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configPrima);
}

// ---- saved options ---------------------------------------------------------------------------------------

// Options unlike the defaults in every key.
void OpzioniDaSalvare(OpzioniStampa& o, const QString& cartella) {
    o.oiStaVid = OpzioniStampa::File;
    // For the yes/no values in this function, -1 is true and 0 is false.
    o.ImpostaForzaVerticale(-1);
    o.ImpostaNomeFile(QStringLiteral("lista.txt"));
    o.ImpostaFormatoFile(OpzioniStampa::Testo);
    o.ImpostaCartellaPredefinita(cartella);
    o.ImpostaSeparatoreCampi(QStringLiteral("\t"));
    o.ImpostaDelimitatoreTesto(QString());
    o.ImpostaNumeriNonFormattati(-1);
    o.ImpostaFattoreVideo(1.25);
    o.ImpostaMemorizzaVideo(0);
    o.ImpostaFissoNomeFile(QStringLiteral("fissa.txt"));
    o.ImpostaFissoStampante(0);
    o.ImpostaFissoMargineAlto(2);
    o.ImpostaFissoMargineBasso(3);
    o.ImpostaFissoColonne(132);
    o.ImpostaFissoRighe(72);
    o.ImpostaFissoCodiceInizioCompr(QStringLiteral("15"));
    o.ImpostaFissoCodiceFineCompr(QStringLiteral("18"));
    o.ImpostaFissoUsaCompresso(-1);
    o.osNomeStampante = QStringLiteral("Ufficio");
    o.ImpostaNomePortaStampa(QStringLiteral("cups:Ufficio"));
    o.ovScriviPar(QStringLiteral("NumCassetto"), 15);
    o.ovScriviPar(QStringLiteral("NumTipoCarta"), 8);
    o.ovScriviPar(QStringLiteral("EmailInvia"), true);
}

TEST_F(SceltaStampa, SavedOptionsAreWrittenAndReadBack) {
    // With the window zoom at 0 the factor is saved as it is, so 1.25 can be expected unchanged in
    // the file.
    shell::globali().gdRisVidStampa = 0;
    OpzioniDaSalvare(opzioni, cartella.path());
    FrmSceltaStam& f = Apri();
    // Opens the panel inside the window with the values to be saved; the file is written when the
    // panel's own ComOk is pressed.
    f.ComSalOpz->click();
    EXPECT_TRUE(f.PicSalPar->isVisible());
    EXPECT_EQ(f.PicSalPar->FraQualeIni->title(), QStringLiteral("Dove salvare"));
    EXPECT_EQ(f.PicSalPar->ComOk->text(), QStringLiteral("&Salvare"));
    EXPECT_EQ(f.PicSalPar->LabValParam[OpzioneSalvata::SepCampi]->text(), QStringLiteral("Tab"));
    // The panel shows the factor with a decimal comma, but the file gets a point, as checked
    // below.
    EXPECT_EQ(f.PicSalPar->LabValParam[OpzioneSalvata::Fatt]->text(), QStringLiteral("1,25"));
    EXPECT_EQ(f.PicSalPar->LabValParam[OpzioneSalvata::Cassetto]->text(), QStringLiteral("15"));
    EXPECT_EQ(f.PicSalPar->LabValParam[OpzioneSalvata::StaVid]->text(), QStringLiteral("File"));
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_opzioni_salvate"));
    f.PicSalPar->ComOk->click();
    EXPECT_FALSE(f.PicSalPar->isVisible());

    const QString ini = QStringLiteral("quotix.ini");
    const QString sez = QStringLiteral("ListaPrev");
    // The separator is stored as its character code, 9 for the tab, and -1 stands for no
    // delimiter; neither would survive well as plain text in an INI line.
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("SepCampi")), QStringLiteral("9"));
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("DelimStr")), QStringLiteral("-1"));
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("Fatt")), QStringLiteral("1.25"));
    // The PDF and e-mail switches are stored as S or N. The key InviaEmail corresponds to the
    // parameter EmailInvia: key and parameter names can differ.
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("PdfNomeAutom")), QStringLiteral("N"));
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("InviaEmail")), QStringLiteral("S"));
    EXPECT_EQ(Ini(ini, sez, QStringLiteral("Cassetto")), QStringLiteral("15"));
    // A saved option that is added or dropped changes this count, so it has to be updated together
    // with the list of keys.
    EXPECT_EQ(FileIni(cartella.filePath(ini)).Chiavi(sez).size(), 25);

    // A fresh object still has its defaults, and the saved values differ from them, so a key that
    // is not read back shows up as a wrong value.
    OpzioniStampa letta;
    letta.ImpostaCodiceStampa(sez);
    const FileIni file(cartella.filePath(ini));
    // The loader asks for one key at a time. The function returns whether the key exists and
    // leaves the value untouched when it does not.
    letta.CaricaOpzioniSalvate([&file](const QString& s, const QString& k, QString& v) {
        const auto t = file.Leggi(s, k);
        if (t)
            v = *t;
        return t.has_value();
    });
    EXPECT_EQ(letta.oiStaVid, opzioni.oiStaVid);
    EXPECT_EQ(letta.ForzaVerticale(), -1);
    EXPECT_EQ(letta.NomeFile(), opzioni.NomeFile());
    EXPECT_EQ(letta.FormatoFile(), OpzioniStampa::Testo);
    EXPECT_EQ(letta.CartellaPredefinita(), cartella.path());
    EXPECT_EQ(letta.SeparatoreCampi(), QStringLiteral("\t"));
    EXPECT_TRUE(letta.DelimitatoreTesto().isEmpty());
    EXPECT_EQ(letta.NumeriNonFormattati(), -1);
    EXPECT_DOUBLE_EQ(letta.FattoreVideo(), 1.25);
    EXPECT_EQ(letta.MemorizzaVideo(), 0);
    EXPECT_EQ(letta.FissoNomeFile(), QStringLiteral("fissa.txt"));
    EXPECT_EQ(letta.FissoStampante(), 0);
    EXPECT_EQ(letta.FissoMargineAlto(), 2);
    EXPECT_EQ(letta.FissoMargineBasso(), 3);
    EXPECT_EQ(letta.FissoColonne(), 132);
    EXPECT_EQ(letta.FissoRighe(), 72);
    EXPECT_EQ(letta.FissoCodiceInizioCompr(), QStringLiteral("15"));
    EXPECT_EQ(letta.FissoCodiceFineCompr(), QStringLiteral("18"));
    EXPECT_EQ(letta.FissoUsaCompresso(), -1);
    EXPECT_EQ(letta.osNomeStampante, QStringLiteral("Ufficio"));
    EXPECT_EQ(letta.NomePortaStampa(), QStringLiteral("cups:Ufficio"));
    EXPECT_EQ(letta.ParIntero(QStringLiteral("NumCassetto")), 15);
    EXPECT_EQ(letta.ParIntero(QStringLiteral("NumTipoCarta")), 8);
    EXPECT_FALSE(letta.ParVero(QStringLiteral("PdfAutomAbil")));
    EXPECT_TRUE(letta.ParVero(QStringLiteral("EmailInvia")));
}

TEST(OpzioniSalvate, TheZoomFactorIsReadWithEitherDecimalSign) {
    for (const QString& testo : {QStringLiteral("1.25"), QStringLiteral("1,25")}) {
        OpzioniStampa o;
        o.CaricaOpzioniSalvate([&testo](const QString&, const QString& k, QString& v) {
            // Reports the other keys as absent, so only the zoom is loaded.
            if (k != QLatin1String("Fatt"))
                return false;
            v = testo;
            return true;
        });
        EXPECT_DOUBLE_EQ(o.FattoreVideo(), 1.25) << testo.toStdString();
    }
}

// The zoom is saved relative to the print windows' zoom, with two decimals.
TEST_F(SceltaStampa, TheZoomIsSavedRelativeToThePrintWindowsZoomWithTwoDecimals) {
    struct Caso {
        double risoluzione, fattore;
        const char* salvato;
    };
    // The saved value is the factor divided by the window zoom: 1.0 / 0.8 = 1.25, 1.0 / 0.75 =
    // 1.333 cut to 1.33, and 1.5 / 1.25 = 1.2, written without a trailing zero.
    for (const Caso& c : {Caso{0.8, 1.0, "1.25"}, Caso{0.75, 1.0, "1.33"}, Caso{1.25, 1.5, "1.2"}}) {
        SCOPED_TRACE(c.salvato);
        shell::globali().gdRisVidStampa = c.risoluzione;
        opzioni.ImpostaFattoreVideo(c.fattore);
        FrmSceltaStam& f = Apri();
        f.ComSalOpz->click();
        f.PicSalPar->ComOk->click();
        EXPECT_EQ(Ini(QStringLiteral("quotix.ini"), QStringLiteral("ListaPrev"), QStringLiteral("Fatt")),
                  QString::fromLatin1(c.salvato));
        // Apri would overwrite the pointer and lose this window. It is also set to null, because
        // after the last round TearDown deletes it again.
        delete finestra;
        finestra = nullptr;
    }
}

TEST_F(SceltaStampa, BlankValuesDeleteTheirKeysInsteadOfWritingThem) {
    FileIni ini(cartella.filePath(QStringLiteral("quotix.ini")));
    // Old values are planted in the default section under keys whose options are blank in this
    // print.
    ASSERT_TRUE(
        ini.Scrivi(QStringLiteral("Opzioni Stampa"), QStringLiteral("FileName"), QStringLiteral("vecchio.txt")));
    ASSERT_TRUE(ini.Scrivi(QStringLiteral("Opzioni Stampa"), QStringLiteral("Cassetto"), QStringLiteral("7")));
    ASSERT_TRUE(
        ini.Scrivi(QStringLiteral("Opzioni Stampa"), QStringLiteral("NomeStampante"), QStringLiteral("Ufficio")));
    FrmSceltaStam& f = Apri();
    f.ComSalOpz->click();
    // Directs the saving to the section of the general defaults instead of the one named after the
    // print.
    f.PicSalPar->OptSalInDef->click();
    f.PicSalPar->ComOk->click();
    const QString sez = QStringLiteral("Opzioni Stampa");
    // The old entry has to go: if it stayed, the next load would bring back "vecchio.txt" although
    // the user saved a blank name.
    EXPECT_EQ(Ini(QStringLiteral("quotix.ini"), sez, QStringLiteral("FileName")), QStringLiteral("<assente>"));
    EXPECT_EQ(Ini(QStringLiteral("quotix.ini"), sez, QStringLiteral("Cassetto")), QStringLiteral("<assente>"));
    EXPECT_EQ(Ini(QStringLiteral("quotix.ini"), sez, QStringLiteral("NomeStampante")), QStringLiteral("<assente>"));
    // Here 0 is a real value, the printer destination, and is written; for the bin 0 means "no
    // setting", so its key is deleted.
    EXPECT_EQ(Ini(QStringLiteral("quotix.ini"), sez, QStringLiteral("StaVid")), QStringLiteral("0"));
    EXPECT_EQ(f.PicSalPar->LabValParam[OpzioneSalvata::Cassetto]->text(), QStringLiteral("Default"));
}

struct CasoCancellazione {
    const char* nome;
    // True deletes from the common INI, false from this terminal's.
    bool comune;
    int tolta;          // a box left unticked; -1 none
    bool sezioneIntera; // the whole section goes, other keys included
};

class CancellaOpzioni : public SceltaStampa, public ::testing::WithParamInterface<CasoCancellazione> {};

TEST_P(CancellaOpzioni, DeletingRemovesTheTickedKeys) {
    const CasoCancellazione c = GetParam();
    const QString file = c.comune ? QStringLiteral("comune.ini") : QStringLiteral("quotix.ini");
    FileIni ini(cartella.filePath(file));
    const QString sez = QStringLiteral("ListaPrev");
    // No box stands for this key, so its fate tells whether the whole section was removed or just
    // the ticked keys.
    ASSERT_TRUE(ini.Scrivi(sez, QStringLiteral("Altro"), QStringLiteral("x")));
    ASSERT_TRUE(ini.Scrivi(sez, QStringLiteral("StaVid"), QStringLiteral("1")));
    ASSERT_TRUE(ini.Scrivi(sez, QStringLiteral("ForzaVert"), QStringLiteral("-1")));
    FrmSceltaStam& f = Apri();
    f.ComCancOpz->click();
    EXPECT_EQ(f.PicSalPar->FraQualeIni->title(), QStringLiteral("Dove cancellare"));
    EXPECT_EQ(f.PicSalPar->ComOk->text(), QStringLiteral("&Cancellare"));
    if (c.comune)
        f.PicSalPar->OptIniStd->click();
    // The boxes start ticked, so one click unticks this one and its key must survive.
    if (c.tolta >= 0)
        f.PicSalPar->Che[c.tolta]->click();
    f.PicSalPar->ComOk->click();
    EXPECT_EQ(Ini(file, sez, QStringLiteral("Altro")),
              c.sezioneIntera ? QStringLiteral("<assente>") : QStringLiteral("x"));
    // Box 0 is the one for StaVid, so that key is kept exactly when the case unticks it.
    EXPECT_EQ(Ini(file, sez, QStringLiteral("StaVid")),
              c.tolta == 0 ? QStringLiteral("1") : QStringLiteral("<assente>"));
    EXPECT_EQ(Ini(file, sez, QStringLiteral("ForzaVert")), QStringLiteral("<assente>"));
}

// The whole section goes in one case alone: the terminal's INI with all boxes ticked. The common
// INI loses just the known keys even then, and "Altro" stays.
INSTANTIATE_TEST_SUITE_P(Casi, CancellaOpzioni,
                         ::testing::Values(CasoCancellazione{"TerminaleTutte", false, -1, true},
                                           CasoCancellazione{"ComuneTutte", true, -1, false},
                                           CasoCancellazione{"TerminaleUnaTolta", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SceltaStampa, NoCommonIniOrNoPrintCodeWritesNothing) {
    // Two obstacles at once: no path for the common INI and no section name for this print. Each
    // attempt below runs into one of them.
    shell::globali().gsIniComune.clear();
    opzioni.ImpostaCodiceStampa(QString());
    FrmSceltaStam& f = Apri();
    f.ComSalOpz->click();
    f.PicSalPar->OptIniStd->click();
    dialoghi->Rispondi(Msg::Ok);
    f.PicSalPar->ComOk->click();
    // The panel stayed open after the first refusal, so the second attempt can switch to the
    // terminal's INI without reopening it.
    f.PicSalPar->OptIniPers->click();
    dialoghi->Rispondi(Msg::Ok);
    f.PicSalPar->ComOk->click();
    EXPECT_EQ(dialoghi->testi().size(), 2);
    // The refusal comes before any writing: the file is not even created empty.
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("quotix.ini"))));
    // "Annulla" closes the panel writing nothing; the choices stay for the next opening.
    f.PicSalPar->ComAnnulla->click();
    EXPECT_FALSE(f.PicSalPar->isVisible());
    f.ComSalOpz->click();
    EXPECT_TRUE(f.PicSalPar->OptIniPers->isChecked());
    EXPECT_TRUE(f.PicSalPar->Che[OpzioneSalvata::TipoCarta]->isChecked());
    f.PicSalPar->ComDeSelTutto->click();
    EXPECT_FALSE(f.PicSalPar->Che[OpzioneSalvata::FileForm]->isChecked());
}

} // namespace
