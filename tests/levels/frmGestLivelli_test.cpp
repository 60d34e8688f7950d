// The level matrix window driven through its controls on the demo company, on both engines.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QDate>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "frmGestLivelli.h"

namespace {

using levels::frmGestLivelli;

// Quote 2024/99, row 1, of the garment MAG-T in sizes (TAG: L, M, S, XL) and colours (COL: BLU, ROS), one level
// row stored (M / BLU, 3 at 10).
class FinestraGestLivelli : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        int ordine = 0;
        for (const char* colore : {"BLU", "ROS"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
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
        membri.osLiv1VertOriz = "O";
    }

    frmGestLivelli& Apri(int abilRw = 1) {
        finestra = std::make_unique<frmGestLivelli>();
        ApriFinestraLivelli(*finestra, righe, membri, abilRw, [this] { righe.chiamate << "disabilita"; });
        QApplication::setActiveWindow(finestra.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        QApplication::processEvents();
        return *finestra;
    }
    QLineEdit* Cella(int k) { return qobject_cast<QLineEdit*>(finestra->txtLiv(k)); }
    QString Lab(int i) { return qobject_cast<QLabel*>(finestra->lab(i))->text(); }
    void Scrivi(int k, const QString& qta) {
        QLineEdit* cella = Cella(k);
        cella->setFocus();
        QApplication::processEvents();
        cella->selectAll();
        QTest::keyClicks(cella, qta);
        QTest::keyClick(cella, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Premi(const char* nome) {
        auto* p = finestra->findChild<QPushButton*>(nome);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->isVisible() && p->isEnabled()) << nome;
        QTest::mouseClick(p, Qt::LeftButton);
        QApplication::processEvents();
    }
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
    std::unique_ptr<frmGestLivelli> finestra;
};

TEST_P(FinestraGestLivelli, SiApreSullaRigaEFaEntrareLeQuantitaPoiSalvaEdEsce) {
    frmGestLivelli& f = Apri();
    EXPECT_EQ(righe.chiamate, QStringList{"disabilita"});
    EXPECT_EQ(f.Matrice().NumColonne(), 4);
    EXPECT_EQ(f.Matrice().NumRighe(), 2);
    ASSERT_EQ(f.findChild<QLabel*>("labLivOriz_2")->text(), "M");
    EXPECT_EQ(f.findChild<QLabel*>("labLivVert_1")->text(), "BLU");
    EXPECT_EQ(f.findChild<QLabel*>("labLivVert_1")->toolTip(), "Colore BLU");
    EXPECT_EQ(Cella(2)->text(), "3");
    EXPECT_EQ(Lab(270), "3");
    EXPECT_EQ(Lab(280), "30,00");
    EXPECT_FALSE(f.findChild<QLabel*>("label1_28")->isVisible());

    Scrivi(1, "2");
    Scrivi(7, "5");
    EXPECT_EQ(Lab(270), "10");
    // The keys move between cells and wrap at the ends.
    Cella(8)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(QApplication::focusWidget(), Cella(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), Cella(8));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Cella(4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Cella(1));
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(30))->text(), "L");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.txt(40))->text(), "BLU");

    f.grab().save(CartellaSchermate() + QStringLiteral("/frmGestLivelli_%1.png").arg(NomeMotore(GetParam())));
    Premi("comOk");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 2", "M-BLU 3", "S-ROS 5"}));
    ASSERT_EQ(righe.chiamate.size(), 3);
    EXPECT_TRUE(righe.chiamate[1].startsWith("AggQtaPrzLivelli 10 ")) << righe.chiamate[1].toStdString();
    EXPECT_EQ(righe.chiamate[2], "DopoGestLivelli");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

TEST_P(FinestraGestLivelli, InSolaLetturaNonSiModificaNeSiSalva) {
    frmGestLivelli& f = Apri(0);
    EXPECT_TRUE(f.findChild<QLabel*>("label1_28")->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("comSalva")->isVisible());
    EXPECT_FALSE(f.findChild<QPushButton*>("comOk")->isVisible());
    EXPECT_EQ(f.findChild<QPushButton*>("ComAnnulla")->text(), "&Esci");
    EXPECT_TRUE(Cella(1)->isReadOnly());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(f.txt(60))->isReadOnly());
    EXPECT_FALSE(f.findChild<QPushButton*>("ComHlp_60")->isEnabled());
    f.grab().save(CartellaSchermate() +
                  QStringLiteral("/frmGestLivelli_solalettura_%1.png").arg(NomeMotore(GetParam())));
    Cella(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
    Premi("ComAnnulla");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "DopoGestLivelli"}));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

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
    Scrivi(2, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 5", "M-BLU 1"}));
}

TEST_P(FinestraGestLivelli, IlPrezzoDellaCellaVieneDalListinoEPassaAlleCelleDelloStessoLivello) {
    righe.valori.osFlagLivLis = "1"; // one price per size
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
    auto* prezzo = qobject_cast<QLineEdit*>(f.txt(60));
    auto* importo = qobject_cast<QLineEdit*>(f.txt(70));
    // M / BLU has its stored price; S / BLU looks its own up and computes its amount.
    Cella(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prezzo->text(), "10,00");
    Scrivi(3, "2");
    EXPECT_EQ(f.Matrice().msPrezzo[3][1], "11,00");
    EXPECT_EQ(f.Matrice().msImporto[3][1], "22,00");
    EXPECT_EQ(Lab(280), "52,00");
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
    QTest::keyClick(prezzo, Qt::Key_F2);
    EXPECT_EQ(prezzo->text(), "11,00");
    EXPECT_EQ(f.Matrice().msImporto[3][1], "22,00");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

TEST_P(FinestraGestLivelli, UnaMatriceGrandeScorreFinoAllaCellaConIlFuoco) {
    Inserisci("LivGruppi", {{"LivGruppo", "NUM"}, {"Descrizione", "Numeri"}});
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
    EXPECT_EQ(QApplication::focusWidget(), Cella(160));
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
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

TEST_P(FinestraGestLivelli, UscireSenzaSalvareChiedeConfermaENonRestituisceNulla) {
    frmGestLivelli& f = Apri();
    Scrivi(1, "7");
    dialoghi->Rispondi(2); // "&Annulla": the window stays
    Premi("ComAnnulla");
    EXPECT_TRUE(f.isVisible());
    dialoghi->Rispondi(1);
    f.close(); // the close box follows the same rules
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList(2, "Confermi uscita senza salvataggio dei dati"));
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "DopoGestLivelli"}));
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
}

TEST_P(FinestraGestLivelli, F6PassaDallaCellaAlPrezzoEViceversa) {
    frmGestLivelli& f = Apri();
    Cella(6)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(60));
    // A cell move from the price box shows the new cell and comes back to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(QApplication::focusWidget(), f.txt(60));
    EXPECT_EQ(f.Matrice().miC, 1);
    EXPECT_EQ(f.Matrice().miC2, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), Cella(5));
}

TEST_P(FinestraGestLivelli, UnErroreDiLetturaSpegneIlSalvataggio) {
    membri.osFileDocLiv = "TabellaCheNonCe";
    frmGestLivelli& f = Apri();
    ASSERT_EQ(dialoghi->mostrati().size(), 1); // the error box of the load
    EXPECT_FALSE(f.findChild<QPushButton*>("comSalva")->isEnabled());
    EXPECT_FALSE(f.findChild<QPushButton*>("comOk")->isEnabled());
    Scrivi(1, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialoghi->testi().last(), "I livelli non sono stati letti correttamente: impossibile salvare");
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
}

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
    EXPECT_EQ(QApplication::focusWidget(), Cella(5)) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(Memorizzate(), QStringList{"M-BLU 3"});
    // Put right, the same key saves and closes.
    Scrivi(5, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 4", "L-ROS 1", "M-BLU 3"}));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraGestLivelli);

} // namespace
