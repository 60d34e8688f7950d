// Entering a row field and the focus steps on the rows window's form, without the window: which control counts as
// the active text box (the window's own when another window has the focus), the entry step keeping the text on
// entry, the exit step asked of the window for that box alone, and the row counter handing the focus on.
#include "IngressoCampoSuiControlli.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ContrattiFinestre.h"
#include "ControlliRigheDiProva.h"
#include "ControlliRighe.h"

using namespace quote_rows;

namespace {

class IngressoSuiControlli : public ::testing::Test {
protected:
    void SetUp() override {
        righe.resize(800, 600);
        righe.show();
        attiva(righe);
    }

    static void attiva(QWidget& finestra) {
        finestra.activateWindow();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }

    // Gives `controllo` the focus, with its panels in sight, and waits until the application sees it there.
    static void fuocoSu(QWidget* controllo) {
        for (QWidget* w = controllo; w && !w->isWindow(); w = w->parentWidget()) {
            w->setEnabled(true);
            w->show();
        }
        controllo->setFocusPolicy(Qt::StrongFocus);
        controllo->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([controllo] { return QApplication::focusWidget() == controllo; }));
    }

    ControlliRigheDiProva righe;
    IngressoCampoSuiControlli& ingressoFinestra = righe.ingressoFinestra;
};

// Only the text boxes (a one-line box or a note's text area) count as the active box; a list, the row counter
// and the search-mode button do not, and the window is told which it was.
TEST_F(IngressoSuiControlli, SoloUnaCasellaDiTestoEIlCampoAttivo) {
    struct Caso {
        const char* nome;
        QWidget* controllo;
        int indice;
    } const casi[] = {
        {"quantità", righe.ui.txt.value(Campo::Quantita), Campo::Quantita},
        {"nota sopra", righe.ui.txt.value(Campo::NotaSopra), Campo::NotaSopra},
        {"lista", righe.ui.cob.value(righe.ui.cob.firstKey()), -1},
        {"contatore", righe.ui.txtRiga, -1},
        {"tipo di ricerca", righe.ui.comTipoRic, -1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        fuocoSu(k.controllo);
        righe.testoAttivo.clear();
        EXPECT_EQ(ingressoFinestra.SegnaCampoAttivo(), k.indice);
        EXPECT_EQ(righe.testoAttivo, QList<bool>{k.indice >= 0});
    }
}

// With another window active, the box that had the focus last in the rows window is the active one, not the other
// window's box.
TEST_F(IngressoSuiControlli, ConUnAltraFinestraAttivaValeLUltimaCasellaDelleRighe) {
    fuocoSu(righe.ui.txt.value(Campo::Quantita));
    QWidget altra;
    auto* casella = new QLineEdit(&altra);
    casella->setObjectName(QStringLiteral("txt_5"));
    altra.show();
    attiva(altra);
    fuocoSu(casella);
    EXPECT_EQ(ingressoFinestra.SegnaCampoAttivo(), Campo::Quantita);
}

// The exit step goes to the window for the box holding the focus, and to no one for another control; the entry
// step keeps the box's text as its text on entry.
TEST_F(IngressoSuiControlli, EntrataEUscitaSoloPerLaCasellaAttiva) {
    QLineEdit* quantita = righe.ui.Testo(Campo::Quantita);
    quantita->setText(QStringLiteral("3"));
    fuocoSu(quantita);
    ingressoFinestra.EntraNelCampoAttivo();
    EXPECT_EQ(righe.valoriPrecedenti.value(Campo::Quantita), QStringLiteral("3"));
    ingressoFinestra.LasciaCampoAttivo();
    EXPECT_EQ(righe.passi, QStringList{QStringLiteral("Lascia %1").arg(Campo::Quantita)});

    righe.passi.clear();
    righe.valoriPrecedenti.clear();
    fuocoSu(righe.ui.comTipoRic);
    ingressoFinestra.EntraNelCampoAttivo();
    ingressoFinestra.LasciaCampoAttivo();
    EXPECT_TRUE(righe.passi.isEmpty());
    EXPECT_TRUE(righe.valoriPrecedenti.isEmpty());
}

// The row counter hands the focus on when it holds it, and leaves the focus alone when a box holds it.
TEST_F(IngressoSuiControlli, IlContatoreCedeIlFuocoSoloSeLoHa) {
    QLineEdit* quantita = righe.ui.Testo(Campo::Quantita);
    fuocoSu(quantita);
    ingressoFinestra.ContatoreConFuoco();
    EXPECT_EQ(QApplication::focusWidget(), quantita);

    fuocoSu(righe.ui.txtRiga);
    ingressoFinestra.ContatoreConFuoco();
    EXPECT_NE(QApplication::focusWidget(), righe.ui.txtRiga);
}

} // namespace
