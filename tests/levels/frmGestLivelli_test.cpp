// The level matrix window driven through its controls on the demo company, on both engines.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QDate>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "Aiuto.h"
#include "DialoghiScriptati.h"
#include "FinestraRicerca.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "PilotaFinestra.h"
#include "Twips.h"
#include "ProgrammaDiProva.h"
#include "Schermo.h"
#include "Zoom.h"
#include "frmConn.h"
#include "frmGestLivelli.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;
namespace DatoLivelli = levels::DatoLivelli;
namespace DidascaliaLivelli = levels::DidascaliaLivelli;

using levels::frmGestLivelli;

// Quote 2024/99, row 1, of the garment MAG-T in sizes (TAG: L, M, S, XL) and colours (COL: BLU, ROS), one level
// row stored (M / BLU, 3 at 10).
class FinestraGestLivelli : public ProvaDittaDemo {
protected:
    // Builds the quote every test starts from. Tests that need something else change righe, membri
    // or the tables after this and before Apri, because the window loads its data on opening.
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or failure in the base set-up returns from the base's SetUp but not from this
        // one, so the check stops the inserts from running on a company that was not prepared.
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        // The counter is raised before use, so BLU gets Ordine 1 and ROS 2, the same order in
        // which the tests expect the matrix rows.
        int ordine = 0;
        for (const char* colore : {"BLU", "ROS"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
        // Year 2024, number 99 and row 1 must match oiAnnoMag, osNumRif and osRigLiv below and the
        // WHERE of Memorizzate; otherwise the window would open on an empty matrix. The amount
        // agrees with the rest: 3 x 10 = 30.
        Inserisci("QuotixLivApp", {{"Anno", 2024},
                                   {"NumRif", 99},
                                   {"RigLiv", 1},
                                   {"Livello1", "M"},
                                   {"Livello2", "BLU"},
                                   {"UM", "PZ"},
                                   {"FatCon", 1},
                                   {"Qta", 3},
                                   {"ValUnitario", 10},
                                   {"ValTotale", 30},
                                   {"ScontoTot", ""}});
        // Called before the assignments that follow, so that the values set here are the ones that
        // remain.
        ValoriPreventivo(righe.valori);
        righe.valori.osNumRif = "99";
        righe.valori.osNumDecMonGes = "#,##0.00";
        righe.valori.osNumDecMonGesPers = "#,##0.00";
        righe.valori.osNumDecMon = "#,##0.00";
        righe.valori.osIntRagSoc = "Rossi Abbigliamento S.r.l.";
        righe.valori.osLivGruppo1 = "TAG";
        righe.valori.osLivGruppo2 = "COL";
        righe.valori.osFlagLivLis = "2";
        membri.oiAnnoMag = 2024;
        membri.osRigLiv = "1";
        membri.osArticolo = "MAG-T";
        membri.osDescArt = "Maglietta girocollo";
        membri.osUm = "PZ";
        membri.osDescUm = "Pezzi";
        // In this set-up the sizes run across and the colours down, four columns by two rows. The
        // cells are numbered from 1, row by row: cell = (row - 1) * 4 + column. So 2 is M / BLU, 3
        // is S / BLU, 5 is L / ROS and 7 is S / ROS.
        membri.osLiv1VertOriz = "O";
    }

    // Opens a new window on righe and membri. The callback records "disabilita", which is why that
    // is the first entry of righe.chiamate in a fresh test. A second call replaces the window held
    // in finestra, so a reference returned earlier must not be used again.
    frmGestLivelli& Apri(int abilRw = 1) {
        finestra = std::make_unique<frmGestLivelli>();
        ApriFinestraLivelli(*finestra, righe, membri, abilRw, [this] { righe.chiamate << "disabilita"; });
        QApplication::setActiveWindow(finestra.get());
        // An EXPECT and not an ASSERT, because an ASSERT needs a function that returns void. The
        // window has to be active: without that QApplication::focusWidget() does not give the
        // focused cell and the key tests have nothing to send to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        QApplication::processEvents();
        return *finestra;
    }
    QLineEdit* Cella(int k) { return qobject_cast<QLineEdit*>(finestra->txtLiv(k)); }
    QString Lab(int i) { return qobject_cast<QLabel*>(finestra->lab(i))->text(); }
    // Types as a user would. Selecting everything first makes the new text replace the old
    // quantity, and the Tab leaves the cell, so the window takes the value in and works out the
    // totals. On return the focus is on the following cell: after Scrivi(1, ...) it is on cell 2.
    void Scrivi(int k, const QString& qta) {
        QLineEdit* cella = Cella(k);
        cella->setFocus();
        QApplication::processEvents();
        cella->selectAll();
        QTest::keyClicks(cella, qta);
        QTest::keyClick(cella, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Clicks a button by its object name. Visibility and enabling are checked first because a
    // disabled button would swallow the click and the test would fail later for a less clear
    // reason. A failed ASSERT leaves this helper, not the calling test.
    void Premi(const char* nome) {
        auto* p = finestra->findChild<QPushButton*>(nome);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->isVisible() && p->isEnabled()) << nome;
        QTest::mouseClick(p, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Reads the table directly instead of asking the window, so it shows what was really written.
    // Each row becomes a text such as "M-BLU 3", sorted by size and then colour so that the lists
    // can be compared whole.
    QStringList Memorizzate() const {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Livello1, Livello2, Qta FROM QuotixLivApp"
                           " WHERE Anno = 2024 AND NumRif = 99 AND RigLiv = 1 ORDER BY Livello1, Livello2"));
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + "-" + q.value(1).toString() + " " + q.value(2).toString();
        return r;
    }

    DialoghiDiProva dialoghi;
    RigheDiProva righe;
    MembriLivelli membri;
    // Declared last, so it is destroyed first: the window goes while the dialogs, rows and members
    // it works with still exist.
    std::unique_ptr<frmGestLivelli> finestra;
};

// The whole normal round: load, type, move by keys, save and leave. At the end it checks both the
// table and the calls the quote row received.
TEST_P(FinestraGestLivelli, SiApreSullaRigaEFaEntrareLeQuantitaPoiSalvaEdEsce) {
    frmGestLivelli& f = Apri();
    EXPECT_EQ(righe.chiamate, QStringList{"disabilita"});
    EXPECT_EQ(f.Matrice().NumColonne(), 4);
    EXPECT_EQ(f.Matrice().NumRighe(), 2);
    ASSERT_EQ(f.findChild<QLabel*>("labLivOriz_2")->text(), "M");
    EXPECT_EQ(f.findChild<QLabel*>("labLivVert_1")->text(), "BLU");
    EXPECT_EQ(f.findChild<QLabel*>("labLivVert_1")->toolTip(), "Colore BLU");
    EXPECT_EQ(Cella(2)->text(), "3");
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "30,00");
    EXPECT_FALSE(f.label1(DidascaliaLivelli::NonModificabile)->isVisible());

    // With the 3 already stored for M / BLU, 2 for L / BLU and 5 for S / ROS make the total of 10
    // expected below.
    Scrivi(1, "2");
    Scrivi(7, "5");
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "10");
    // The keys move between cells and wrap at the ends.
    Cella(8)->setFocus();
    QApplication::processEvents();
    // Page Down goes to the next cell, and from the last one, 8, it wraps to 1. End jumps to the
    // last cell, Up goes back one row (8 - 4 = 4) and Ctrl+Page Up returns to the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(QApplication::focusWidget(), Cella(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), Cella(8));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Cella(4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Cella(1));
    // The level boxes follow the cell with the focus, so on cell 1 they show L and BLU.
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::Livello1))->text(), "L");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::Livello2))->text(), "BLU");

    // The engine's name is part of the file name, so the runs on the two engines do not overwrite
    // each other's picture.
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_%1.png").arg(NomeMotore(GetParam())));
    Premi("comOk");
    EXPECT_FALSE(f.isVisible());
    // Cells left empty produce no row: three of the eight are stored.
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 2", "M-BLU 3", "S-ROS 5"}));
    ASSERT_EQ(righe.chiamate.size(), 3);
    // The total goes back to the quote row before DopoGestLivelli is called. The space after 10 in
    // the compared text is needed, or a total of 100 would match as well.
    EXPECT_TRUE(righe.chiamate[1].startsWith("AggQtaPrzLivelli 10 ")) << righe.chiamate[1].toStdString();
    EXPECT_EQ(righe.chiamate[2], "DopoGestLivelli");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

// The header keeps its "Tipo Doc." caption beside the document type's description, and the cells stand at the
// designed steps: 855 twips a column, 360 a row.
TEST_P(FinestraGestLivelli, DidascaliaTipoDocumentoECelleAiPassiDisegnati) {
    righe.valori.osFattDocum = "PRE";
    righe.valori.osLabFattDocum = "Preventivo";
    frmGestLivelli& f = Apri();
    auto* didascalia = qobject_cast<QLabel*>(f.label1(CampoLivelli::FattDocum));
    ASSERT_NE(didascalia, nullptr);
    EXPECT_EQ(didascalia->text(), "Tipo Doc.:");
    EXPECT_EQ(Lab(DatoLivelli::DescFattDocum), "Preventivo");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::FattDocum))->text(), "PRE");
    // the designed steps, at the zoom the window was given to fit the screen
    const double fattore = shell::FattoreApplicato(f);
    // Turns designed twips into pixels at the zoom in use. At 96 dots an inch, 855 twips are 57
    // pixels and 795 are 53, which leaves 4 pixels between two cells before the zoom.
    auto passo = [fattore](int twips) { return Twips::InPixel(twips) * fattore; };
    // The distance between two positions is compared, not the positions themselves. Each one is
    // rounded to a whole pixel on its own, hence the tolerance of 1.5.
    EXPECT_NEAR(Cella(2)->x() - Cella(1)->x(), passo(855), 1.5);
    // Cell 5 is the first of the second row, so its distance from cell 1 is one row step.
    EXPECT_NEAR(Cella(5)->y() - Cella(1)->y(), passo(360), 1.5);
    EXPECT_NEAR(Cella(1)->width(), passo(795), 1.5);
    EXPECT_NEAR(Cella(1)->height(), passo(300), 1.5);
    EXPECT_NEAR(f.findChild<QLabel*>("labLivOriz_2")->x() - f.findChild<QLabel*>("labLivOriz_1")->x(), passo(855), 1.5);
    // A quantity typed with the thousands point and the decimal comma keeps that form after the
    // cell is left.
    Scrivi(1, "1.234,5");
    EXPECT_EQ(Cella(1)->text(), "1.234,5");
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_testata_%1.png").arg(NomeMotore(GetParam())));
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
        f.resize(dimensione);
        QApplication::processEvents();
        f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_testata_%1x%2_%3.png")
                                                .arg(dimensione.width())
                                                .arg(dimensione.height())
                                                .arg(NomeMotore(GetParam())));
    }
}

// A cell's quantity seeks the quantity discount for the matrix total: a 5 % bracket from 10 pieces applies once
// the cells reach it, and never to a promotion row.
TEST_P(FinestraGestLivelli, LoScontoQuantitaSegueIlTotaleDellaMatrice) {
    Inserisci("ScoQua", ScaglioneScontoQuantita("MAG-T", 10, "5"));
    const struct {
        const char* promozione;
        const char* sconto;
    } casi[] = {{"", "5"}, {"S", ""}};
    // The same quantities are typed for an ordinary row and for a promotion row, so the promotion
    // flag alone accounts for the different discount.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.promozione);
        membri.osPromozione = c.promozione;
        frmGestLivelli& f = Apri();
        auto sconto = [&f] { return qobject_cast<QLineEdit*>(f.txt(CampoLivelli::ScontoQta))->text(); };
        // 3 stored and 4 typed: below the bracket
        Scrivi(4, "4");
        EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "7");
        EXPECT_EQ(sconto(), "");
        // 15 in all: the bracket applies, and the total discount joins it
        Scrivi(8, "8");
        // 3 stored, 4 and 8 typed: 15 is past the bracket's 10, although no single cell reaches
        // it. It is the matrix total that counts.
        EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "15");
        EXPECT_EQ(sconto(), c.sconto);
        // Tests the first character of the expected discount: it is the terminator for the
        // promotion row, where there is no discount to look for in the total one.
        if (*c.sconto) {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::ScontoTot))->text().contains("5"))
                << qobject_cast<QLineEdit*>(f.txt(CampoLivelli::ScontoTot))->text().toStdString();
        }
        // Destroying the window sends no close event, so the typed quantities raise no question.
        // Nothing was saved either, and the second round starts again from the 3 stored. The
        // reference f is no longer valid after this.
        finestra.reset();
    }
}

// With abilRw at 0 the window shows the matrix but hides both save buttons, and the cancel button
// becomes "&Esci".
TEST_P(FinestraGestLivelli, InSolaLetturaNonSiModificaNeSiSalva) {
    frmGestLivelli& f = Apri(0);
    EXPECT_TRUE(f.label1(DidascaliaLivelli::NonModificabile)->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("comSalva")->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("comOk")->isVisible());
    EXPECT_EQ(f.findChild<QPushButton*>("ComAnnulla")->text(), "&Esci");
    EXPECT_TRUE(Cella(1)->isReadOnly());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::PrezzoUnitario))->isReadOnly());
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("ComHlp_%1").arg(CampoLivelli::PrezzoUnitario))->isEnabled());
    f.grab().save(CartellaSchermate() +
                  QStringLiteral("/frmGestLivelli_solalettura_%1.png").arg(NomeMotore(GetParam())));
    Cella(1)->setFocus();
    // The key is a way to save that does not pass through the hidden buttons, so it is tried
    // separately: the window stays open and the table keeps its row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
    Premi("ComAnnulla");
    EXPECT_FALSE(f.isVisible());
    // Leaving a read-only window gives no total back: AggQtaPrzLivelli is missing, and only the
    // opening and closing calls are there.
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "DopoGestLivelli"}));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Checks what the quote row receives when the matrix and the table differ, then the two ways in
// which a matrix without a usable total is refused.
TEST_P(FinestraGestLivelli, IlTotaleRestituitoEQuelloMemorizzatoEDSoloNegativeNonSiEsce) {
    frmGestLivelli& f = Apri();
    Scrivi(2, "4");
    Premi("comSalva");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 4"});
    // Typed after the save and left without saving: the quote row gets what the table holds.
    Scrivi(3, "6");
    dialoghi->Rispondi(1); // "Confermi uscita senza salvataggio dei dati": Ok
    Premi("ComAnnulla");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList{"Confermi uscita senza salvataggio dei dati"});
    ASSERT_EQ(righe.chiamate.size(), 3);
    EXPECT_TRUE(righe.chiamate[1].startsWith("AggQtaPrzLivelli 4 ")) << righe.chiamate[1].toStdString();

    // Only negative quantities: the save empties the table, the closing is refused.
    righe.chiamate.clear();
    dialoghi->Azzera();
    frmGestLivelli& g = Apri();
    // A sum of -1 is not zero, so the save itself goes through; it is the closing that is refused
    // afterwards.
    Scrivi(2, "-1");
    Premi("comOk");
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList{"Nessun livello con quantità diversa da 0: impossibile uscire"});
    EXPECT_TRUE(Memorizzate().isEmpty());
    // 5 and -5 cancel out: refused before anything is written.
    dialoghi->Azzera();
    Scrivi(1, "5");
    Scrivi(2, "-5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Impossibile salvare senza inserire delle quantità"});
    // Replaces the -5, so the sum becomes 5 + 1 = 6 and the same key now saves and closes.
    Scrivi(2, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 5", "M-BLU 1"}));
}

// Follows one price from the list to the cell, to the other cells of its size and to the totals.
// The price is looked up when a cell is entered, and the amount needs a quantity too.
TEST_P(FinestraGestLivelli, IlPrezzoDellaCellaVieneDalListinoEPassaAlleCelleDelloStessoLivello) {
    righe.valori.osFlagLivLis = "1"; // one price per size
    // M has a list price of 12 against the 10 stored with its row, so the test can tell which of
    // the two the window shows.
    for (const auto& [taglia, prezzo] : {std::pair{"S", 11.0}, std::pair{"M", 12.0}})
        Inserisci("ArtListini", {{"Articolo", "MAG-T"},
                                 {"Listino", "01"},
                                 {"Livello1", taglia},
                                 {"Livello2", QString::fromUtf8("~ç~")},
                                 {"DataInizio", QDate(2024, 1, 1)},
                                 {"Prezzo", prezzo},
                                 {"PrezzoLire", prezzo * 2000},
                                 {"ScoSomSost", "0"},
                                 {"Sconto", ""}});
    frmGestLivelli& f = Apri();
    auto* prezzo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::PrezzoUnitario));
    auto* importo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::Importo));
    // M / BLU has its stored price; S / BLU looks its own up and computes its amount.
    Cella(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prezzo->text(), "10,00");
    // S / BLU has no stored price and takes 11 from the list: 2 x 11 = 22, and with the 30 of M /
    // BLU the article comes to 52.
    Scrivi(3, "2");
    // The matrix arrays are indexed by column and then row, both from 1: [3][1] is S / BLU.
    EXPECT_EQ(f.Matrice().msPrezzo[3][1], "11,00");
    EXPECT_EQ(f.Matrice().msImporto[3][1], "22,00");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "52,00");
    // S / ROS shares the size's price: no lookup.
    Cella(7)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prezzo->text(), "11,00");
    EXPECT_TRUE(importo->text().isEmpty());
    // A new price typed for S goes to every cell of that size, amounts recomputed.
    prezzo->setFocus();
    QApplication::processEvents();
    prezzo->selectAll();
    QTest::keyClicks(prezzo, "15");
    QTest::keyClick(prezzo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.Matrice().msPrezzo[3][1], "15,00");
    EXPECT_EQ(f.Matrice().msImporto[3][1], "30,00");
    EXPECT_EQ(f.Matrice().msPrezzo[2][1], "10,00");
    // F2 on the price box reads the list price again for the whole size.
    prezzo->setFocus();
    QApplication::processEvents();
    // The typed 15 is dropped for the list's 11 and the amount goes back to 2 x 11 = 22, in the
    // other cell of the size as well.
    QTest::keyClick(prezzo, Qt::Key_F2);
    EXPECT_EQ(prezzo->text(), "11,00");
    EXPECT_EQ(f.Matrice().msImporto[3][1], "22,00");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

TEST_P(FinestraGestLivelli, UnaMatriceGrandeScorreFinoAllaCellaConIlFuoco) {
    Inserisci("LivGruppi", {{"LivGruppo", "NUM"}, {"Descrizione", "Numeri"}});
    // The number is padded to two digits, N01 to N40, so that sorting the codes as text gives the
    // same order as their numbers.
    for (int i = 1; i <= 40; ++i)
        Inserisci("LivComp", {{"LivGruppo", "NUM"}, {"Livello", QString("N%1").arg(i, 2, 10, QChar('0'))}});
    righe.valori.osLivGruppo2 = "NUM";
    frmGestLivelli& f = Apri();
    ASSERT_EQ(f.Matrice().NumRighe(), 40);
    auto* area = f.findChild<QScrollArea*>("PicMaLiv");
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    Cella(1)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Cella(1), Qt::Key_End);
    // 40 rows of 4 columns make 160 cells, and End must reach the last one and scroll it into
    // view.
    EXPECT_EQ(QApplication::focusWidget(), Cella(160));
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    // The headers lie outside the area that scrolls with the cells, so their own visibility is
    // checked: visibleRegion() is empty for a label scrolled out of sight.
    EXPECT_FALSE(f.findChild<QLabel*>("labLivVert_40")->visibleRegion().isEmpty());
    EXPECT_FALSE(f.findChild<QLabel*>("labLivOriz_4")->visibleRegion().isEmpty());
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_grande_%1.png").arg(NomeMotore(GetParam())));
    QTest::keyClick(Cella(160), Qt::Key_PageDown);
    EXPECT_EQ(QApplication::focusWidget(), Cella(1));
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(Cella(1)->visibleRegion().isEmpty());
    // The row headers follow the cells.
    auto* righeTesta = f.findChild<QScrollArea*>("PicMaVert");
    EXPECT_EQ(righeTesta->verticalScrollBar()->value(), area->verticalScrollBar()->value());
}

// The counterpart of leaving after a save: nothing was written during this opening, so no total is
// handed back.
TEST_P(FinestraGestLivelli, UscireSenzaSalvareChiedeConfermaENonRestituisceNulla) {
    frmGestLivelli& f = Apri();
    Scrivi(1, "7");
    dialoghi->Rispondi(2); // "&Annulla": the window stays
    Premi("ComAnnulla");
    EXPECT_TRUE(f.isVisible());
    dialoghi->Rispondi(1);
    f.close(); // the close box follows the same rules
    EXPECT_FALSE(f.isVisible());
    // The text appears twice, once for the refused attempt with the button and once for the
    // close() that was confirmed.
    EXPECT_EQ(dialoghi->testi(), QStringList(2, "Confermi uscita senza salvataggio dei dati"));
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "DopoGestLivelli"}));
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
}

TEST_P(FinestraGestLivelli, F6PassaDallaCellaAlPrezzoEViceversa) {
    frmGestLivelli& f = Apri();
    Cella(6)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(CampoLivelli::PrezzoUnitario));
    // A cell move from the price box shows the new cell and comes back to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(CampoLivelli::PrezzoUnitario));
    // From cell 6, Page Up goes to cell 5: column 1 in miC and row 2 in miC2, since (2 - 1) * 4 +
    // 1 = 5.
    EXPECT_EQ(f.Matrice().miC, 1);
    EXPECT_EQ(f.Matrice().miC2, 2);
    // F6 returns to the cell that is current now, 5, and not to the 6 from which the price box was
    // entered.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), Cella(5));
}

TEST_P(FinestraGestLivelli, UnErroreDiLetturaSpegneIlSalvataggio) {
    // A table name that does not exist makes the reading of the level rows fail, while the real
    // table stays intact for the check at the end.
    membri.osFileDocLiv = "TabellaCheNonCe";
    frmGestLivelli& f = Apri();
    ASSERT_EQ(dialoghi->mostrati().size(), 1); // the error box of the load
    EXPECT_FALSE(f.findChild<QPushButton*>("comSalva")->isEnabled());
    EXPECT_FALSE(f.findChild<QPushButton*>("comOk")->isEnabled());
    Scrivi(1, "2");
    // The buttons are disabled, but the key does not depend on them; it must be refused by the
    // window itself, with a message. Saving after a failed load could replace stored rows the
    // window has not read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialoghi->testi().last(), "I livelli non sono stati letti correttamente: impossibile salvare");
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
}

// One bad cell stops the whole save: the valid 4 in cell 1 is not written either until cell 5 is
// put right.
TEST_P(FinestraGestLivelli, UnaQuantitaNonValidaFermaIlSalvataggio) {
    frmGestLivelli& f = Apri();
    Scrivi(1, "4");
    Scrivi(5, "abc");
    EXPECT_EQ(UtilGenerali::ColoreSfondo(Cella(5)), shell::globali().glColoreErrore);
    // Shift+F10 is not the save key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList{"ci sono dei dati non validi"});
    // The Tab had moved the focus on to cell 6; the refused save brings it back to the cell to
    // correct.
    EXPECT_EQ(QApplication::focusWidget(), Cella(5)) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
    // Put right, the same key saves and closes.
    Scrivi(5, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 4", "L-ROS 1", "M-BLU 3"}));
}

// F3 on the price box of M / BLU (3 pieces): the user picks a row of the article's price lists for size M; its
// price comes in the quote's currency and with or without VAT as the quote's prices.
TEST_P(FinestraGestLivelli, F3SceglieIlPrezzoTraIListiniDellaTaglia) {
    const QString nessuno = QString::fromUtf8("~ç~");
    Inserisci("Listini",
              {{"Listino", "03"}, {"Descrizione", "Listino al pubblico"}, {"Moneta", "Euro"}, {"Ivato", "S"}});
    // List 01 is without VAT and list 03 with VAT, both for size M. The row for S is there to
    // prove that it is not offered.
    for (const auto& [listino, taglia, prezzo] :
         {std::tuple{"01", "M", 12.0}, std::tuple{"03", "M", 12.2}, std::tuple{"01", "S", 11.0}})
        Inserisci("ArtListini", {{"Articolo", "MAG-T"},
                                 {"Listino", listino},
                                 {"Livello1", taglia},
                                 {"Livello2", nessuno},
                                 {"DataInizio", QDate(2024, 1, 1)},
                                 {"Prezzo", prezzo},
                                 {"PrezzoLire", prezzo * 2000},
                                 {"ScoSomSost", "S"},
                                 {"Sconto", ""}});
    membri.odPercIva = 22;
    frmGestLivelli& f = Apri();
    auto* prezzo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::PrezzoUnitario));
    auto* importo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::Importo));
    Cella(2)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Cella(2), Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), prezzo);

    // Presses F3 and answers the search window by picking the row with the given list code; the
    // codes offered are collected when a list is passed. The answer has to be registered before
    // the key, because it runs while the key press is still being handled.
    const auto scegli = [&](const QString& listino, QStringList* offerti = nullptr) {
        dialoghi->RispondiCon([=](QDialog& d) {
            auto& ricerca = static_cast<FinestraRicerca&>(d);
            QAbstractItemModel* m = ricerca.dbgRicerca()->model();
            int riga = -1;
            for (int i = 0; i < m->rowCount(); ++i) {
                const QString codice = m->index(i, 0).data().toString();
                if (offerti)
                    *offerti << codice;
                if (codice == listino)
                    riga = i;
            }
            // A code that is not in the grid leaves through the cancel button. The test uses this
            // with "99" to close the search without a choice.
            if (riga < 0) {
                ricerca.findChild<QPushButton*>("cmdAnnulla")->click();
                return 0;
            }
            ricerca.dbgRicerca()->selectRow(riga);
            ricerca.findChild<QPushButton*>("cmdScegli")->click();
            return 1;
        });
        QTest::keyClick(prezzo, Qt::Key_F3);
        QApplication::processEvents();
    };
    const QString lira = shell::globali().gsCodLira;
    const struct {
        QString moneta;
        const char* prezziIvati;
        const char* listino;
        const char* prezzo;
        const char* importo;
    } casi[] = {
        {"Euro", "N", "01", "12,00", "36,00"}, {lira, "N", "01", "24.000,00", "72.000,00"}, // the Lira column
        {"Euro", "N", "03", "10,00", "30,00"}, // a list with VAT into a quote without
        {"Euro", "S", "01", "14,64", "43,92"}, // a list without VAT into a quote with
        {"Euro", "S", "03", "12,20", "36,60"},
    };
    // With 3 pieces: 12 x 2000 = 24.000 in Lire; 12,20 / 1,22 = 10,00 when VAT is taken off; 12 x
    // 1,22 = 14,64 when it is added; 12,20 stays as it is when both sides include VAT.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.moneta.toStdString() + " " + c.prezziIvati + " " + c.listino);
        // Currency and VAT flag change while the window is open and take effect at the next F3, so
        // the window must read them at that moment and not keep a copy from the opening.
        righe.valori.osMoneta = c.moneta;
        righe.valori.osPrzIvato = c.prezziIvati;
        QStringList offerti;
        scegli(c.listino, &offerti);
        EXPECT_EQ(offerti, (QStringList{"03", "01"})); // size M only, by the lists' descriptions
        EXPECT_EQ(prezzo->text(), c.prezzo);
        EXPECT_EQ(importo->text(), c.importo);
        EXPECT_EQ(QApplication::focusWidget(), prezzo);
    }
    // Left without a choice: nothing changes.
    scegli("99");
    EXPECT_EQ(prezzo->text(), "12,20");
    // Five choices and the one abandoned: each F3 opened one window, and no error box was added.
    EXPECT_EQ(dialoghi->mostrati().size(), 6);
    // Leaving the box keeps the chosen price in the cell and refreshes the totals.
    Cella(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Matrice().msPrezzo[2][1], "12,20");
    EXPECT_EQ(f.Matrice().msImporto[2][1], "36,60");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "36,60");
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_listino_%1.png").arg(NomeMotore(GetParam())));
}

TEST_P(FinestraGestLivelli, InSolaLetturaF3EF7NonToccanoIlPrezzo) {
    frmGestLivelli& f = Apri(0);
    auto* prezzo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::PrezzoUnitario));
    Cella(2)->setFocus();
    QApplication::processEvents();
    prezzo->setFocus();
    QApplication::processEvents();
    // The text is taken before the keys are pressed and compared afterwards, so the test does not
    // depend on how the box formats the price.
    const QString mostrato = prezzo->text();
    for (Qt::Key tasto : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F7})
        QTest::keyClick(prezzo, tasto);
    EXPECT_EQ(prezzo->text(), mostrato);
    EXPECT_EQ(f.Matrice().msPrezzo[2][1], "10,00");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

// The load goes through the window framework: the loading notice comes and goes, the zoom scales the window and
// its cells, F1 opens the window's help page.
TEST_P(FinestraGestLivelli, CaricamentoConAvvisoZoomEAiuto) {
    // Stands in for the real opener and notes the pages asked for, so no browser starts. It keeps
    // a reference to the list, which must outlive it.
    class Pagine : public shell::ApriPaginaAiuto {
    public:
        explicit Pagine(QList<QUrl>& aperte) : m_aperte(aperte) {}
        void Apri(const QUrl& pagina) override { m_aperte << pagina; }

    private:
        QList<QUrl>& m_aperte;
    };
    QTemporaryDir cartella;
    QDir(cartella.path()).mkdir("aiuto");
    QFile mappa(cartella.path() + "/aiuto.map");
    ASSERT_TRUE(mappa.open(QIODevice::WriteOnly));
    // Ties the help number to its page. The map is the base path plus ".map", and the pages are in
    // the folder with the base path's own name.
    mappa.write("21625 = livelli.html\n");
    mappa.close();
    QList<QUrl> aperte;
    shell::ImpostaApriPaginaAiuto(std::make_unique<Pagine>(aperte));
    auto& g = shell::globali();
    const double zoomPrima = g.gdRisVidGenerale;
    const QString aiutoPrima = g.gsFileHelp;
    g.gdRisVidGenerale = 1.2;
    g.gsFileHelp = cartella.path() + "/aiuto";
    // a screen the zoomed window fits: a larger window would be scaled down to the screen
    shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1600, 1000)));
    // Puts the global zoom, help path, page opener and screen back when the test ends, also when
    // an ASSERT returns early; otherwise the following tests would run with them. Being declared
    // after aperte, it removes the opener before that list is destroyed.
    struct Ripristino {
        double zoom;
        QString aiuto;
        ~Ripristino() {
            shell::globali().gdRisVidGenerale = zoom;
            shell::globali().gsFileHelp = aiuto;
            shell::ImpostaApriPaginaAiuto(nullptr);
            shell::ImpostaSchermo(nullptr);
        }
    } ripristino{zoomPrima, aiutoPrima};

    frmGestLivelli& f = Apri();
    EXPECT_EQ(f.property("HelpContextID").toInt(), 21625);
    EXPECT_TRUE(f.windowTitle().startsWith("Gestione livelli - ")) << f.windowTitle().toStdString();
    EXPECT_TRUE(shell::frmConn::Istanza() == nullptr || !shell::frmConn::Istanza()->isVisible());
    EXPECT_DOUBLE_EQ(f.odRisVidVal(), 1.2);
    // The cell's 795 twips become 954 at zoom 1.2. The height is checked against the font instead,
    // since a line of text has to fit.
    EXPECT_EQ(Cella(1)->width(), Twips::InPixel(795 * 1.2));
    EXPECT_GE(Cella(1)->height(), QFontMetrics(f.font()).height());
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_zoom_%1.png").arg(NomeMotore(GetParam())));

    Cella(3)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Cella(3), Qt::Key_F1);
    ASSERT_EQ(aperte.size(), 1);
    EXPECT_EQ(aperte.first(), QUrl::fromLocalFile(cartella.path() + "/aiuto/livelli.html"));
    EXPECT_EQ(QApplication::focusWidget(), Cella(3));
}

// The stock of the cell's levels beside "Disponibilità:" and "Giacenza:"; a failure to read it is shown, once
// for the cell even when the error box hands the focus back to it, and no other cell's stock stays on show.
TEST_P(FinestraGestLivelli, DisponibilitaDellaCellaEErroreMostrato) {
    // The figures give a stock of 2 + 1 - 5 = -2, and an availability of -2 + 4 - 1 = 1: one sign
    // is negative and the other is not, so the two labels cannot be confused.
    Inserisci("ArticoliProg", {{"Anno", 2024},
                               {"Articolo", "MAG-T"},
                               {"Magazzino", "01"},
                               {"Livello1", "M"},
                               {"Livello2", "BLU"},
                               {"QtaIniziale", 2},
                               {"QtaCarico", 1},
                               {"QtaSCarico", 5},
                               {"QtaOrdFor", 4},
                               {"QtaImpCli", 1}});
    righe.valori.osSegnalGiac = "s";
    frmGestLivelli& f = Apri();
    Cella(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Lab(DatoLivelli::Disponibilita), "1");
    EXPECT_EQ(Lab(DatoLivelli::Giacenza), "-2");
    EXPECT_TRUE(f.label1(DidascaliaLivelli::GiacenzaNegativa)->isVisible());
    // S / BLU has no stock row: it shows 0 and the negative stock warning goes away.
    Cella(3)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Lab(DatoLivelli::Giacenza), "0");
    EXPECT_FALSE(f.label1(DidascaliaLivelli::GiacenzaNegativa)->isVisible());
    // Back to the cell with figures on show, so that the empty labels checked after the failure
    // prove they were cleared.
    Cella(2)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();

    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("DROP TABLE ArticoliProg"));
    // The error box takes the focus as a real one does, and gives it back to the cell when it closes.
    dialoghi->RispondiCon([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        d.setFocus();
        QApplication::processEvents();
        d.hide();
        QApplication::setActiveWindow(&f);
        Cella(6)->setFocus();
        QApplication::processEvents();
        return 1;
    });
    Cella(6)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Cella(6));
    // The focus came back to cell 6 while the first box was still being handled; a second reading
    // there would have shown a second box.
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().startsWith("Errore(")) << dialoghi->testi().first().toStdString();
    EXPECT_TRUE(Lab(DatoLivelli::Disponibilita).isEmpty());
    EXPECT_TRUE(Lab(DatoLivelli::Giacenza).isEmpty());
    EXPECT_FALSE(f.label1(DidascaliaLivelli::GiacenzaNegativa)->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(CampoLivelli::Livello1))->text(), "M");
    // Each other cell tells it again (cell 1, then cell 2 after the Tab); quantities can still be typed and saved.
    dialoghi->Rispondi(1);
    dialoghi->Rispondi(1);
    Scrivi(1, "2");
    EXPECT_EQ(dialoghi->mostrati().size(), 3);
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
    Premi("comOk");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 2", "M-BLU 3"}));
}

// A price typed for the current cell and saved at once (F10 from the box, or the button): the stored row and
// the total carry the amount the box worked out, not the cell's earlier one.
TEST_P(FinestraGestLivelli, IlPrezzoScrittoESalvatoSubitoArrivaConIlSuoImporto) {
    // The second round opens on the row stored by the first, with the price at 15. It types 14
    // instead, so a value left over from the first round cannot pass.
    for (bool conTasto : {true, false}) {
        SCOPED_TRACE(conTasto ? "F10" : "Salva");
        frmGestLivelli& f = Apri();
        auto* prezzo = qobject_cast<QLineEdit*>(f.txt(CampoLivelli::PrezzoUnitario));
        Cella(2)->setFocus();
        QApplication::processEvents();
        prezzo->setFocus();
        QApplication::processEvents();
        prezzo->selectAll();
        QTest::keyClicks(prezzo, conTasto ? "15" : "14");
        if (conTasto) {
            // The focus is still in the price box, so the save itself has to take in the typed
            // price: 3 x 15 = 45, where the cell still had 30.
            QTest::keyClick(prezzo, Qt::Key_F10);
        } else {
            Premi("comSalva");
            EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "42,00");
            dialoghi->Rispondi(1);
            Premi("ComAnnulla");
        }
        EXPECT_FALSE(f.isVisible());
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec("SELECT ValUnitario, ValTotale FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 99"));
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), conTasto ? 15 : 14);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), conTasto ? 45 : 42);
        EXPECT_TRUE(righe.chiamate.last() == "DopoGestLivelli");
        // Counted from the end, because the calls of both rounds are in the same list: the total
        // comes just before the closing call.
        EXPECT_TRUE(righe.chiamate[righe.chiamate.size() - 2].startsWith(
            QStringLiteral("AggQtaPrzLivelli 3 %1").arg(conTasto ? 45 : 42)))
            << righe.chiamate.join(" | ").toStdString();
    }
}

// Test bodies written with TEST_P run only once their fixture is instantiated with parameters,
// here the two engines.
QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraGestLivelli);

} // namespace
