/*
 * Drives the list-print dialog, the screen preview, the progress window and the zoom dialog by
 * clicking their buttons and answering message boxes from a queue. A typical test hands an
 * ElencoDiProva to the dialog, queues its answers and clicks CmdStampa; that click runs the whole
 * print and returns only when it is over. A print to the screen waits for the user inside the
 * click, so the actions on the preview must be queued first with Copione. Windows are found by
 * scanning the top-level widgets and the print marks are globals, so both are cleared between
 * tests.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ChiusuraStampe.h"
#include "Chiusura.h"
#include "CorvaneUtilStampe.h"
#include "DialoghiScriptati.h"
#include "ElencoDiProva.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "FrmVStampa.h"
#include "Globali.h"
#include "LetturaPdf.h"
#include "RegistroFinestre.h"
#include "StampantiDiProva.h"
#include "Twips.h"
#include "frmPrincipale.h"
#include "frmStampaInCorso.h"
#include "frmVStaPar.h"

using namespace printing;

namespace {

// The print windows registered as the program registers them, a main window for the close requests the windows
// file when they unload, and scripted dialogs.
class FinestreStampa : public ::testing::Test {
protected:
    // The windows are registered before any print starts, since the engine obtains its preview and
    // progress windows from the registered factories.
    void SetUp() override {
        giStampaAttiva() = 0;
        giStampanteCambiata() = 0;
        RegistraFinestreStampaProgramma();
        principale = shell::CaricaPrincipale();
        // An empty hook takes the place of ending the application, so closing the main window does
        // not stop the test run.
        shell::ImpostaFineApplicazione([] {});
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        // Reading the list now limits it to "Ufficio". A printer a test adds later is outside it
        // until Azzera discards the list.
        stampantiProgramma().Printers();
        ASSERT_TRUE(cartella.isValid());
    }
    void TearDown() override {
        // Windows go first, so a message shown while they close is still counted by the checks
        // below, and the scripted printers and the folder still exist while they are destroyed.
        ChiudiFinestreEStampe();
        giStampanteCambiata() = 0;
        EXPECT_TRUE(dialoghi->codaVuota());
        EXPECT_EQ(dialoghi->senzaRisposta(), 0) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    }

    // The list-print dialog on a list, its options printing to a PDF file of the test's folder.
    FrmCtrlEleStampa* Dialogo(ElencoDiProva& elenco) {
        // The caller does not delete the dialog: it either goes by itself once closed or is
        // removed in TearDown.
        auto* d = new FrmCtrlEleStampa;
        d->ogCtrlEle(&elenco);
        d->Opzioni()->ovScriviPar(QStringLiteral("StampaCaption"), QStringLiteral("Elenco preventivi"));
        d->Opzioni()->ovScriviPar(QStringLiteral("PdfNomeFile"), FilePdf());
        d->show();
        return d;
    }
    QString FilePdf() const { return cartella.filePath(QStringLiteral("lista.pdf")); }

    static FrmVStampa* Anteprima() {
        // A closed preview can linger hidden until its deferred deletion runs, so only a visible
        // one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<FrmVStampa*>(w); a && a->isVisible())
                return a;
        return nullptr;
    }
    // Runs `azioni` one after the other, each when the engine has produced a page and waits for the user.
    static void Copione(MotoreStampa& motore, QList<std::function<void()>> azioni) {
        // The connection outlives this call and takes one action per page, so the queue is shared
        // with the lambda.
        auto coda = std::make_shared<QList<std::function<void()>>>(std::move(azioni));
        QObject::connect(&motore, &MotoreStampa::PaginaProdotta, &motore, [coda](int) {
            // Pages beyond the script are let through without any action.
            if (coda->isEmpty())
                return;
            auto azione = coda->takeFirst();
            // The zero timer runs the action after the signal has returned and the engine is
            // waiting. Called directly, it would click buttons while the page was still being
            // announced.
            QTimer::singleShot(0, azione);
        });
    }
    static QString Pagina(FrmVStampa* a) { return a->labPage->text(); }

    StampantiDiProva stampanti;
    DialoghiDiProva dialoghi;
    QTemporaryDir cartella;
    shell::frmPrincipale* principale = nullptr;
};

TEST_F(FinestreStampa, TheListPrintDialogStartsWithPortraitAllColumnsAndArial10) {
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Stampa dati della lista"));
    // Index 1 is portrait here and all columns in the next group; index 0 is landscape and visible
    // columns only.
    EXPECT_TRUE(d->OptOrientamento[1]->isChecked());
    EXPECT_TRUE(d->OptTipsta[1]->isChecked());
    EXPECT_EQ(d->FontStampa().family(), QStringLiteral("Arial"));
    EXPECT_EQ(d->FontStampa().pointSize(), 10);
    EXPECT_EQ(d->labStaAttuale->text(), QStringLiteral("Ufficio (predefinita)"));
    SalvaSchermata(*d, QStringLiteral("FrmCtrlEleStampa"));
}

TEST_F(FinestreStampa, WithoutPrintersTheListPrintStartsOnTheScreenPreview) {
    stampanti.sistema().stampanti.clear();
    stampanti.Predefinita(QString());
    // SetUp has already read the list, so it must be discarded or "Ufficio" would still be known.
    stampantiProgramma().Azzera();
    ElencoDiProva elenco(3);
    auto* d = new FrmCtrlEleStampa;
    d->ogCtrlEle(&elenco);
    d->show();
    EXPECT_EQ(d->Opzioni()->oiStaVid, OpzioniStampa::Video);
    EXPECT_EQ(d->labStaAttuale->text(), QStringLiteral("Stampa a video"));
    // Queued before the click, because the click does not return until the preview is left.
    Copione(elenco.motore, {[] { Anteprima()->ComEsci->click(); }});
    d->CmdStampa->click();
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    EXPECT_EQ(elenco.motore.PagineStampate(), 1);
}

// One choice of buttons and what the list engine must receive. Orientation button 1 gives 1 and
// button 0 gives 2; kind button 1 gives "T" and button 0 gives "V".
struct CasoScelte {
    int orientamento; // option button index
    int tipo;
    int atteso;
    const char* tipoAtteso;
};

class SceltePerLaStampa : public FinestreStampa, public ::testing::WithParamInterface<CasoScelte> {};

TEST_P(SceltePerLaStampa, StampaHandsOrientationAndKindToTheListEngineAndLetsItGo) {
    const CasoScelte c = GetParam();
    ElencoDiProva elenco(3);
    // Runs inside AvviaStampa, when the dialog has already given its options to the engine, and
    // turns the print into a text file at the last moment.
    elenco.primaDellaStampa = [&elenco] { elenco.motore.ogOpzSta->oiStaVid = OpzioniStampa::File; };
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->ImpostaNomeFile(cartella.filePath(QStringLiteral("l.txt")));
    d->OptOrientamento[c.orientamento]->click();
    d->OptTipsta[c.tipo]->click();
    d->CmdStampa->click();
    EXPECT_EQ(elenco.avvii, 1);
    EXPECT_EQ(elenco.ultimoOrientamento, c.atteso);
    EXPECT_EQ(elenco.ultimoTipo, QString::fromLatin1(c.tipoAtteso));
    // The dialog drops the list engine once the print has been started, while the print engine
    // keeps sharing the dialog's options.
    EXPECT_EQ(d->ogCtrlEle(), nullptr);
    EXPECT_EQ(elenco.motore.ogOpzSta, d->Opzioni());
    EXPECT_EQ(elenco.motore.ogPrtStam.DeviceName, QStringLiteral("Ufficio"));
    // With no list engine held, a further press starts nothing and says how to print again.
    dialoghi->Rispondi(Msg::Ok);
    d->CmdStampa->click();
    EXPECT_EQ(elenco.avvii, 1);
    EXPECT_TRUE(dialoghi->testi().last().startsWith(QStringLiteral("La stampa di questa lista è già stata avviata.")))
        << dialoghi->testi().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scelte, SceltePerLaStampa,
                         ::testing::Values(CasoScelte{1, 1, 1, "T"}, CasoScelte{0, 0, 2, "V"}));

TEST_F(FinestreStampa, TheQuoteListPrintedFromTheDialogToAPdfFile) {
    ElencoDiProva elenco(150);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
    // Button 0 in both groups: landscape, and only the columns the grid shows.
    d->OptOrientamento[0]->click();
    d->OptTipsta[0]->click();
    d->CmdStampa->click();
    ASSERT_EQ(elenco.esito, MotoreStampa::Esito::Completata) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    const LetturaPdf pdf(FilePdf());
    ASSERT_TRUE(pdf.Valida());
    EXPECT_GE(pdf.Pagine(), 3);
    // Every page must be wider than it is high, which proves that the orientation reached the PDF
    // and not just the first page.
    for (const QSizeF& f : pdf.Formati())
        EXPECT_GT(f.width(), f.height());
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Ragione sociale")));
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Ferramenta Rossi & Figli n. 150")));
    // "Stato" is the heading of the hidden column 6, which kind "V" leaves out.
    EXPECT_FALSE(pdf.Contiene(QStringLiteral("Stato")));
    EXPECT_EQ(giStampaAttiva(), 0);
}

TEST_F(FinestreStampa, ASecondStampaDuringAPrintIsRefused) {
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::File;
    d->Opzioni()->ImpostaNomeFile(cartella.filePath(QStringLiteral("l.txt")));
    // This press arrives before ElencoDiProva sets giStampaAttiva, so the refusal depends on what
    // the dialog itself has noted before starting the engine.
    elenco.primaDellaStampa = [d] { d->CmdStampa->click(); };
    dialoghi->Rispondi(Msg::Ok);
    d->CmdStampa->click();
    EXPECT_EQ(elenco.avvii, 1);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Si può lanciare solo una stampa alla volta")});
}

TEST_F(FinestreStampa, StampaWhileAListPrintRunsOnlyTells) {
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    // The mark is set by hand, as if another list were printing.
    giStampaAttiva() = 1;
    dialoghi->Rispondi(Msg::Ok);
    d->CmdStampa->click();
    EXPECT_EQ(elenco.avvii, 0);
    // The refusal comes before anything is handed over: the engine has no options yet and the
    // dialog still holds the list, so the user can press again later.
    EXPECT_EQ(elenco.motore.ogOpzSta, nullptr);
    EXPECT_EQ(d->ogCtrlEle(), &elenco);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Si può lanciare solo una stampa alla volta")});
}

TEST_F(FinestreStampa, APrinterThatCannotBeMadeCurrentStopsThePrintAndKeepsTheEngine) {
    stampanti.Aggiungi(QStringLiteral("Magazzino")); // installed after start
    OpzioniStampa prima;
    prima.osNomeStampante = QStringLiteral("Ufficio");
    // Without this first assignment "Magazzino" would be reached as the program's own default and
    // the print would go ahead.
    ASSERT_TRUE(ImpostaStampante(prima, 0)); // the program has assigned its printer once
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->osNomeStampante = QStringLiteral("Magazzino");
    dialoghi->Rispondi(1);
    d->CmdStampa->click();
    EXPECT_EQ(elenco.avvii, 0);
    // The list engine is kept, so another printer can be chosen and the print started from the
    // same dialog.
    EXPECT_EQ(d->ogCtrlEle(), &elenco);
    EXPECT_EQ(dialoghi->testi(),
              QStringList{QStringLiteral("Impossibile impostare la stampante predefinita\r\nper stampare su Magazzino "
                                         "uscire dal programma e rientrare\r\nOppure scegliere un'altra stampante")});
}

TEST_F(FinestreStampa, TheDefaultPrinterButtonAfterAPrintOnAnotherPrinter) {
    stampanti.Aggiungi(QStringLiteral("Etichette"));
    // Discards the list read in SetUp, so that "Etichette" becomes a known printer and can be
    // assigned.
    stampantiProgramma().Azzera();
    ASSERT_EQ(stampantiProgramma().Printers().size(), 2);
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->osNomeStampante = QStringLiteral("Etichette");
    ASSERT_TRUE(ImpostaStampante(*d->Opzioni(), 0));
    ASSERT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Etichette"));
    d->ComUsaDef->click();
    EXPECT_EQ(stampantiProgramma().Printer().DeviceName, QStringLiteral("Ufficio"));
    // A blank name means the current printer, which is now the default again; the port is kept
    // separately in the options.
    EXPECT_TRUE(d->Opzioni()->osNomeStampante.isEmpty());
    EXPECT_EQ(d->Opzioni()->NomePortaStampa(), QStringLiteral("cups:Ufficio"));
    EXPECT_EQ(d->labStaAttuale->text(), QStringLiteral("Ufficio (predefinita) su cups:Ufficio"));
}

TEST_F(FinestreStampa, TheDefaultPrinterButtonWhenTheDefaultIsMissingAfterAnAssignment) {
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->osNomeStampante = QStringLiteral("Ufficio");
    ASSERT_TRUE(ImpostaStampante(*d->Opzioni(), 0));
    stampanti.Aggiungi(QStringLiteral("Nuova"));
    // "Nuova" is the system default but not in the list read at the start, so the button can only
    // warn and the options keep the printer they had.
    stampanti.Predefinita(QStringLiteral("Nuova"));
    dialoghi->Rispondi(1);
    d->ComUsaDef->click();
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi().constFirst().startsWith(
        QStringLiteral("Nella lista delle stampanti non è disponibile la stampante predefinita Nuova")));
    EXPECT_EQ(d->Opzioni()->osNomeStampante, QStringLiteral("Ufficio"));
}

// Records the font the font dialog proposes.
class DialoghiFont final : public DialoghiScriptati {
public:
    // The proposal is noted and the call passed on, so answers queued with RispondiFont still
    // work.
    std::optional<QFont> ScegliFont(const QFont& iniziale) override {
        proposti << iniziale;
        return DialoghiScriptati::ScegliFont(iniziale);
    }
    QList<QFont> proposti;
};

TEST_F(FinestreStampa, TheFontDialogAlwaysProposesArial10AndCancellingKeepsTheChoice) {
    auto propri = std::make_unique<DialoghiFont>();
    DialoghiFont* font = propri.get();
    // The fixture's own dialogs are held here and must return before TearDown, which inspects
    // their queue. The raw pointer above is meant for use only until that swap.
    auto precedenti = ImpostaDialoghi(std::move(propri));
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    font->RispondiFont(QFont(QStringLiteral("Courier New"), 12));
    d->CmdSceFont->click();
    EXPECT_EQ(d->FontStampa().family(), QStringLiteral("Courier New"));
    // No value stands for a cancelled dialog.
    font->RispondiFont(std::nullopt);
    d->CmdSceFont->click();
    EXPECT_EQ(d->FontStampa().family(), QStringLiteral("Courier New"));
    ASSERT_EQ(font->proposti.size(), 2);
    // The second proposal is Arial 10 as well, although Courier New had been chosen by then.
    for (const QFont& f : font->proposti) {
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
        EXPECT_EQ(f.pointSize(), 10);
    }
    ImpostaDialoghi(std::move(precedenti));
}

TEST_F(FinestreStampa, ThePreviewProducesPagesOnDemandAndBrowsesTheStoredOnes) {
    ElencoDiProva elenco(1);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::Video;
    d->Opzioni()->osNomeStampante = QStringLiteral("Nessuna"); // the screen switches no printer
    {
        // Measures with the same columns, font and portrait layout the print will use. Twice the
        // rows per page plus 5 makes three pages whatever the font metrics: with 50 rows a page,
        // 105 rows split into 50, 50 and 5.
        ImpaginazioneGriglia misura(elenco.modello, ColonneDaTabella(elenco.vista, false), d->FontStampa(),
                                    elenco.motore.LayoutPagina(1), QString());
        elenco.Righe(2 * misura.RighePerPagina() + 5); // three pages
    }
    QString cartellaPagine;
    QStringList passi;
    Copione(elenco.motore, {[&] {
                                FrmVStampa* a = Anteprima();
                                ASSERT_NE(a, nullptr);
                                passi << Pagina(a);
                                EXPECT_TRUE(a->LabMsg->text().isEmpty());
                                EXPECT_TRUE(a->ComEsci->isEnabled());
                                EXPECT_TRUE(gbAnteprimaAperta());
                                // Noted while the print runs, to check at the end that the folder
                                // has gone.
                                cartellaPagine = elenco.motore.CartellaTemporanea();
                                SalvaSchermata(*a, QStringLiteral("FrmVStampa"));
                                // Arrow 3 asks for the next page; as it has not been produced yet,
                                // the engine resumes and the next action of the script runs on it.
                                a->imaMuovi[3]->click();
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                a->imaMuovi[3]->click();
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                // Page 3 is the last, so the end is announced while the preview
                                // stays open for browsing.
                                EXPECT_EQ(a->LabMsg->text(), QStringLiteral("Stampa Terminata"));
                                SalvaSchermata(*a, QStringLiteral("FrmVStampa_terminata"));
                                a->imaMuovi[2]->click(); // stores page 3, shows page 2 from its file
                                passi << Pagina(a);
                                EXPECT_TRUE(QFile::exists(a->FilePagina(3)));
                                EXPECT_TRUE(a->FilePagina(3).endsWith(QStringLiteral(".003")));
                                // Arrow 4 jumps to the last stored page and arrow 1, further down,
                                // to the first.
                                a->imaMuovi[4]->click();
                                passi << Pagina(a);
                                a->imaMuovi[3]->click(); // the print has ended: nothing changes
                                passi << Pagina(a);
                                EXPECT_FALSE(a->ImmaginePagina().isNull());
                                a->imaMuovi[1]->click();
                                passi << Pagina(a);
                                // The engine's current page follows the browsing, not the last
                                // page produced.
                                EXPECT_EQ(elenco.motore.PaginaCorrente(), 1);
                                // Closing the window is answered with a message while
                                // giStampaAttiva is 1, so a reply must be waiting. ComEsci is the
                                // way out that is accepted.
                                dialoghi->Rispondi(Msg::Ok);
                                a->close(); // refused while the list print runs
                                EXPECT_TRUE(a->isVisible());
                                a->ComEsci->click();
                            }});
    d->CmdStampa->click();
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    // The first three entries are pages as produced. Then come back to 2, last to 3, next staying
    // on 3, and first to 1.
    EXPECT_EQ(passi, QStringList({QStringLiteral("Pag.001"), QStringLiteral("Pag.002"), QStringLiteral("Pag.003"),
                                  QStringLiteral("Pag.002"), QStringLiteral("Pag.003"), QStringLiteral("Pag.003"),
                                  QStringLiteral("Pag.001")}));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Non si puo' uscire\r\nStampa ancora attiva")});
    EXPECT_EQ(giStampanteCambiata(), 0);
    // Once the list print has ended the preview closes, and its private folder goes with it.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Anteprima(); }, 5000));
    EXPECT_FALSE(gbAnteprimaAperta());
    ASSERT_FALSE(cartellaPagine.isEmpty());
    EXPECT_FALSE(QDir(cartellaPagine).exists());
}

TEST_F(FinestreStampa, WithoutMemorizingOnlyTheNextPageArrowWorks) {
    ElencoDiProva elenco(400);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::Video;
    // With 0 no page is stored, so first, previous and last have nothing to go back to and only
    // arrow 3 is enabled.
    d->Opzioni()->ImpostaMemorizzaVideo(0);
    QStringList passi;
    Copione(elenco.motore, {[&] {
                                FrmVStampa* a = Anteprima();
                                EXPECT_FALSE(a->imaMuovi[1]->isEnabled());
                                EXPECT_FALSE(a->imaMuovi[2]->isEnabled());
                                EXPECT_FALSE(a->imaMuovi[4]->isEnabled());
                                a->imaMuovi[3]->click();
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                // A disabled button ignores click(), so the handler is called
                                // directly: it must refuse by itself and leave page 2 showing.
                                a->imaMuovi_Click(2);
                                a->imaMuovi_Click(1);
                                passi << Pagina(a);
                                // The temporary folder exists but must hold no page files.
                                EXPECT_TRUE(QDir(elenco.motore.CartellaTemporanea()).entryList(QDir::Files).isEmpty());
                                a->imaMuovi[3]->click();
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                a->ComEsci->click();
                            }});
    d->CmdStampa->click();
    EXPECT_EQ(passi, QStringList({QStringLiteral("Pag.002"), QStringLiteral("Pag.003")}));
}

TEST_F(FinestreStampa, APreviewRangeStartingAtPage5) {
    ElencoDiProva elenco(800);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::Video;
    // Pages 1 to 4 are not shown. The 800 rows make sure that there is a page 6 to move to.
    d->Opzioni()->ovScriviPar(QStringLiteral("PaginaDa"), 5);
    QStringList passi;
    Copione(elenco.motore, {[&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                a->imaMuovi[3]->click();
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                // First means the first page of the range, so it goes to 5 and not
                                // 1; previous then has nowhere to go and stays on 5.
                                a->imaMuovi[1]->click();
                                passi << Pagina(a);
                                a->imaMuovi[2]->click();
                                passi << Pagina(a);
                                a->ComEsci->click();
                            }});
    d->CmdStampa->click();
    EXPECT_EQ(passi, QStringList({QStringLiteral("Pag.005"), QStringLiteral("Pag.006"), QStringLiteral("Pag.005"),
                                  QStringLiteral("Pag.005")}));
}

TEST_F(FinestreStampa, TheDialogClosedDuringThePreviewUnloadsOnceThePrintIsOver) {
    ElencoDiProva elenco(3);
    // The guarded pointer becomes null when the dialog is destroyed, which is what the test
    // watches.
    QPointer<FrmCtrlEleStampa> d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::Video;
    Copione(elenco.motore, {[&] {
                d->close();
                // Forces pending deletions now. The dialog must survive, because its own CmdStampa
                // click is still running further up the stack; it may only be hidden.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_FALSE(d.isNull());
                EXPECT_FALSE(d->isVisible());
                Anteprima()->ComEsci->click();
            }});
    d->CmdStampa->click();
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Completata);
    // The click has returned, so the postponed deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST_F(FinestreStampa, APageThatCannotBeStoredEndsTheMemorizingNotThePreview) {
    ElencoDiProva elenco(400);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->oiStaVid = OpzioniStampa::Video;
    QStringList passi;
    Copione(elenco.motore, {[&] {
                                FrmVStampa* a = Anteprima();
                                // The folder is gone: page 1 cannot be written when the user moves on.
                                ASSERT_TRUE(QDir(elenco.motore.CartellaTemporanea()).removeRecursively());
                                // The failed write is reported in a message box during the click
                                // below, so the answer has to be queued first.
                                dialoghi->Rispondi(Msg::Ok);
                                a->imaMuovi[3]->click();
                                // The first press is spent on the failure and page 1 stays on
                                // show. Memorizing is then off for the rest of the print, and the
                                // second press moves on to page 2.
                                passi << Pagina(a);
                                EXPECT_EQ(elenco.motore.MemorizzaPagine(), 0);
                                EXPECT_FALSE(a->imaMuovi[1]->isEnabled());
                                EXPECT_FALSE(a->imaMuovi[2]->isEnabled());
                                EXPECT_FALSE(a->imaMuovi[4]->isEnabled());
                                EXPECT_TRUE(a->imaMuovi[3]->isEnabled());
                                a->imaMuovi[3]->click(); // the print can still be followed page by page
                            },
                            [&] {
                                FrmVStampa* a = Anteprima();
                                passi << Pagina(a);
                                a->ComEsci->click();
                            }});
    d->CmdStampa->click();
    EXPECT_EQ(passi, QStringList({QStringLiteral("Pag.001"), QStringLiteral("Pag.002")}));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Non c'è abbastanza memoria per memorizzare le pagine:\r\n"
                                                            "Provare con una dimensione di caratteri minore.\r\n"
                                                            "MEMORIZZAZIONE DISABILITATA")});
}

TEST_F(FinestreStampa, ClosingThePreviewWhenNoListPrintRunsEndsThePrint) {
    ElencoDiProva elenco(400);
    auto opzioni = std::make_shared<OpzioniStampa>();
    opzioni->oiStaVid = OpzioniStampa::Video;
    // The engine is started without dialog or list engine, so giStampaAttiva stays 0 and the
    // preview accepts being closed, unlike during a list print.
    elenco.motore.ogOpzSta = opzioni;
    QString cartellaPagine;
    Copione(elenco.motore, {[&] {
                cartellaPagine = elenco.motore.CartellaTemporanea();
                Anteprima()->close();
            }});
    const auto esito = elenco.motore.StampaGriglia(elenco.modello, ColonneDaTabella(elenco.vista, true),
                                                   QFont(QStringLiteral("Arial"), 10), 1);
    // Leaving the preview is how a print to the screen ends.
    EXPECT_EQ(esito, MotoreStampa::Esito::Completata);
    EXPECT_FALSE(gbAnteprimaAperta());
    // The closed preview is deleted later by the event loop; this forces it before the search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Anteprima(), nullptr);
    EXPECT_FALSE(QDir(cartellaPagine).exists());
}

TEST_F(FinestreStampa, ThePageCountMessageAfterAPrint) {
    ElencoDiProva elenco(3);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
    d->Opzioni()->ovScriviPar(QStringLiteral("MostraNumPag"), true);
    // The count is shown before the click returns, so its answer is queued beforehand. Three rows
    // fit on one page.
    dialoghi->Rispondi(Msg::Ok);
    d->CmdStampa->click();
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Pagine stampate: 1")});
}

TEST_F(FinestreStampa, ThePageAreaAndItsScrollBars) {
    auto* a = new FrmVStampa;
    a->resize(800, 600);
    a->show();
    // A 200 by 200 image fits in the window: no scroll bars, and the page area takes the full
    // width.
    a->MostraPagina(QImage(200, 200, QImage::Format_RGB32), 1);
    EXPECT_FALSE(a->hscPosOri->isVisible());
    EXPECT_FALSE(a->vscPosVert->isVisible());
    EXPECT_EQ(a->PicSec->pos(), QPoint(0, 0));
    EXPECT_EQ(a->PicPrinc->width(), a->width());

    a->MostraPagina(QImage(1100, 200, QImage::Format_RGB32), 1);
    EXPECT_TRUE(a->hscPosOri->isVisible());
    EXPECT_FALSE(a->vscPosVert->isVisible());
    EXPECT_EQ(a->PicPrinc->width(), a->width());
    EXPECT_EQ(a->hscPosOri->minimum(), -100);
    // The bars count in twips and leave a margin of 100 at either end. With a window 800 wide at
    // 96 dots per inch, the excess of 300 pixels is 4500 twips and the maximum 4600.
    EXPECT_EQ(a->hscPosOri->maximum(), qRound(Twips::DaPixel(1100 - a->width())) + 100);
    a->hscPosOri->setValue(300);
    // Scrolling moves the page the opposite way: 300 to the right puts its left edge 300 twips
    // outside the area.
    EXPECT_EQ(a->PicSec->x(), -Twips::InPixel(300));

    a->MostraPagina(QImage(200, 1500, QImage::Format_RGB32), 1);
    EXPECT_TRUE(a->vscPosVert->isVisible());
    // The vertical bar takes its width from the page area.
    EXPECT_LT(a->PicPrinc->width(), a->width());
    EXPECT_EQ(a->vscPosVert->maximum(), qRound(Twips::DaPixel(1500 - a->PicPrinc->height())) + 100);

    // A page beyond the 16-bit range is told once and can be scrolled as far as the range goes.
    dialoghi->Rispondi(Msg::Ok);
    a->MostraPagina(QImage(200, 3000, QImage::Format_RGB32), 1);
    // A second layout of the same page, which must not repeat the message: one answer is queued
    // and one dialog is expected.
    a->DisponiAnteprima();
    // The excess in twips would go past 32767, the largest signed 16-bit value, so the maximum is
    // capped there.
    EXPECT_EQ(a->vscPosVert->maximum(), 32767);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati().constFirst().testo,
              QStringLiteral("La lunghezza del foglio può essere al massimo di 32.666 mmm. (vedi parametri stampante "
                             "selezionata)"));
    EXPECT_EQ(dialoghi->mostrati().constFirst().titolo, QStringLiteral("Stampa a video"));
    a->close();
    EXPECT_FALSE(gbAnteprimaAperta());
}

TEST_F(FinestreStampa, TheZoomDialogShowsTheSampleAndItsDoubleClick) {
    frmVStaPar z;
    z.VsbProp->setValue(100);
    z.show();
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Grandezza visualizzazione stampe"));
    EXPECT_EQ(z.LabProp->text(), QStringLiteral("100"));
    // The sample's size is a tenth of the percentage: 100 gives 10.0, and 67 below gives 6.7.
    EXPECT_DOUBLE_EQ(z.DimensioneProva(), 10.0);
    EXPECT_EQ(z.PicProva->font().family(), QStringLiteral("Arial"));
    SalvaSchermata(z, QStringLiteral("frmVStaPar"));
    // A double click on the figure puts the zoom back to 67.
    QTest::mouseDClick(z.LabProp, Qt::LeftButton);
    EXPECT_EQ(z.VsbProp->value(), 67);
    EXPECT_EQ(z.LabProp->text(), QStringLiteral("67"));
    EXPECT_DOUBLE_EQ(z.DimensioneProva(), 6.7);
    EXPECT_TRUE(z.CheMemVid->isChecked());
    EXPECT_EQ(z.VsbProp->minimum(), 50);
    EXPECT_EQ(z.VsbProp->maximum(), 180);
    z.CmdOk->click();
    EXPECT_FALSE(z.isVisible());
}

TEST_F(FinestreStampa, TheProgressWindowStopsALongPrint) {
    // Enough rows for many pages, so a stop at page 3 clearly cuts the print short.
    ElencoDiProva elenco(6000);
    FrmCtrlEleStampa* d = Dialogo(elenco);
    d->Opzioni()->ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
    // Counts the progress windows found at page 3. Without it the test could pass with the checks
    // inside the loop never run.
    int vista = 0;
    QObject::connect(&elenco.motore, &MotoreStampa::PaginaProdotta, &elenco.motore, [&](int pagina) {
        // The lambda runs within the engine's signal, so the stop is pressed while page 3 is being
        // announced. That page still counts, hence the 3 printed pages expected below.
        if (pagina != 3)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmStampaInCorso*>(w); p && p->isVisible()) {
                ++vista;
                EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa ordini in corso"));
                EXPECT_EQ(p->LblPag->text(), QStringLiteral("003"));
                EXPECT_TRUE(p->LblPrePag->isVisible());
                EXPECT_FALSE(p->ChiediEmailLogPwd());
                SalvaSchermata(*p, QStringLiteral("frmStampaInCorso"));
                p->ComSTampa->click();
                p->ComSTampa->click(); // a second press is harmless
            }
    });
    d->CmdStampa->click();
    EXPECT_EQ(vista, 1);
    EXPECT_EQ(elenco.esito, MotoreStampa::Esito::Interrotta);
    EXPECT_EQ(elenco.motore.PagineStampate(), 3);
    // An interrupted print leaves no partial PDF behind.
    EXPECT_FALSE(QFile::exists(FilePdf()));
    // Carries out the pending deletions, after which no progress window may remain, not even a
    // hidden one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmStampaInCorso*>(w), nullptr);
}

TEST_F(FinestreStampa, TheStopButtonWithoutAnEngineDoesNothing) {
    frmStampaInCorso p;
    // The handler is called directly on a window that was given no engine, and must return without
    // using one.
    p.ComSTampa_Click();
    // isHidden tells whether the label itself was hidden, so it is meaningful even though the
    // window is never shown.
    EXPECT_TRUE(p.LblPag->isHidden());
}

} // namespace

namespace {

// Works without the fixture, so it registers the windows itself and deletes the ones it creates.
TEST(FinestreStampaRegistrate, OneListPrintDialogForTheProgramMadeAgainAfterItCloses) {
    RegistraFinestreStampaProgramma();
    DialogoStampaLista* primo = DialogoStampaListaProgramma();
    ASSERT_NE(primo, nullptr);
    // While the dialog exists, a second request returns the same one.
    EXPECT_EQ(DialogoStampaListaProgramma(), primo);
    EXPECT_NE(dynamic_cast<FrmCtrlEleStampa*>(primo), nullptr);
    delete primo->Finestra();
    // The deleted dialog must have been forgotten, or this would return a dangling pointer. The
    // new address is not compared with the old one, since the allocator may hand out the same
    // memory again.
    DialogoStampaLista* secondo = DialogoStampaListaProgramma();
    ASSERT_NE(secondo, nullptr);
    EXPECT_NE(dynamic_cast<FrmCtrlEleStampa*>(secondo), nullptr);
    delete secondo->Finestra();
    // The first call fetches the factory and the second makes a window. The pointer is not kept,
    // so the loop below finds these windows among the top-level widgets and deletes them.
    EXPECT_NE(dynamic_cast<FrmVStampa*>(FabbricaFinestraAnteprima()()), nullptr);
    EXPECT_NE(dynamic_cast<frmStampaInCorso*>(FabbricaFinestraAvanzamento()()), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmVStampa*>(w) || qobject_cast<frmStampaInCorso*>(w))
            delete w;
    // The preview was deleted without being closed, so its mark is cleared by hand for the tests
    // that follow.
    gbAnteprimaAperta() = false;
}

} // namespace
