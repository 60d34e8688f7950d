// The rows window's controls without the window: every box, list and focus trap reports to the window's filter,
// the ".." buttons take the right end of their boxes, each row type's panel offers the other two types, the lists
// and check boxes keep their code in a hidden box, and what shows lies inside its panel.
#include "AspettoRighe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QSet>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlliRighe.h"
#include "TipiRiga.h"

using namespace quote_rows;

namespace {

// The window's event filter: it records who sent a focus event and lets every event through.
class FiltroRegistra : public QObject {
public:
    QSet<QObject*> mittenti;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn)
            mittenti.insert(oggetto);
        return false;
    }
};

class Aspetto : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    FiltroRegistra filtro;
    AspettoRighe ui;
};

// The window runs a field's entry and exit steps and its keys from the filter: a box that did not report would
// skip its checks.
TEST_F(Aspetto, OgniCasellaListaETrappolaRiferisceAlFiltro) {
    QList<QWidget*> controlli{ui.txtRiga};
    for (QWidget* box : ui.txt)
        controlli.append(box);
    for (QComboBox* lista : ui.cob)
        controlli.append(lista);
    for (QLineEdit* trappola : ui.textSpost)
        controlli.append(trappola);
    ASSERT_EQ(ui.textSpost.size(), 2);
    for (QWidget* controllo : controlli) {
        QFocusEvent entra(QEvent::FocusIn);
        QCoreApplication::sendEvent(controllo, &entra);
        EXPECT_TRUE(filtro.mittenti.contains(controllo)) << controllo->objectName().toStdString();
    }
    // the text areas are boxes too, but not line boxes
    for (int area : {Campo::NotaSopra, Campo::DescrizioneRigaDes, Campo::NotaSotto}) {
        EXPECT_NE(ui.txt.value(area), nullptr) << area;
        EXPECT_EQ(ui.Testo(area), nullptr) << area;
    }
    EXPECT_EQ(ui.Testo(Campo::Articolo), ui.txt.value(Campo::Articolo));
    constexpr int kSenzaCasella = 1; // an index no box has
    EXPECT_EQ(ui.Testo(kSenzaCasella), nullptr);
}

// The button takes the box's last part, so the code typed is never under it.
TEST_F(Aspetto, IPulsantiDiRicercaStannoInFondoAllaLoroCasella) {
    ASSERT_FALSE(ui.comHlp.isEmpty());
    for (auto voce = ui.comHlp.cbegin(); voce != ui.comHlp.cend(); ++voce) {
        SCOPED_TRACE(voce.key());
        const QLineEdit* box = ui.Testo(voce.key());
        ASSERT_NE(box, nullptr);
        const QRect b = voce.value()->geometry();
        EXPECT_EQ(voce.value()->parentWidget(), box->parentWidget());
        EXPECT_EQ(b.left(), box->geometry().right() + 1);
        EXPECT_EQ(b.top(), box->geometry().top());
        EXPECT_EQ(b.height(), box->geometry().height());
        EXPECT_FALSE(b.intersects(box->geometry()));
    }
}

// Each type's panel has one button for each of the two other types and none for its own.
TEST_F(Aspetto, OgniPannelloDiTipoPortaAgliAltriDueTipi) {
    const char* tipi[] = {"A", "D", "C"};
    for (int pannello = 0; pannello <= 2; ++pannello) {
        SCOPED_TRACE(pannello);
        QSet<int> mete;
        for (auto voce = ui.comTipoRiga.cbegin(); voce != ui.comTipoRiga.cend(); ++voce)
            if (ui.picDett.value(pannello)->isAncestorOf(voce.value()))
                mete.insert(TipiRiga::Pannello(TipiRiga::TipoDelPulsante(voce.key())));
        QSet<int> altri;
        for (const char* tipo : tipi)
            if (TipiRiga::Pannello(QString::fromLatin1(tipo)) != pannello)
                altri.insert(TipiRiga::Pannello(QString::fromLatin1(tipo)));
        EXPECT_EQ(mete, altri);
    }
}

// The rows controller reads and writes a list's or a check box's code in the box of its index, out of sight.
// The descriptive row's print list shares the note's box, and the sub-section list writes into the note.
TEST_F(Aspetto, ListeECaselleTengonoIlCodiceInUnaCasellaNascosta) {
    QList<int> indici = ui.che.keys();
    for (int indice : ui.cob.keys())
        if (indice != Campo::StampaRigaDes && indice != Campo::TipoSottosezione)
            indici.append(indice);
    for (int indice : indici) {
        const QLineEdit* box = ui.Testo(indice);
        ASSERT_NE(box, nullptr) << indice;
        EXPECT_TRUE(box->isHidden()) << indice;
    }
}

// At the designed size, every control that shows lies whole inside the panel that holds it; the descriptive and
// command panels in the place of the tab strip and the pages, where the window lays them.
TEST_F(Aspetto, CiOCheSiVedeStaNelSuoPannello) {
    for (int pannello : {1, 2})
        ui.picDett.value(pannello)->setGeometry(ui.tasPagine->geometry().united(ui.areaPagine->geometry()));
    QList<QWidget*> controlli;
    for (QWidget* w : ui.txt)
        controlli.append(w);
    for (QWidget* w : ui.lab)
        controlli.append(w);
    for (QWidget* w : ui.label1)
        controlli.append(w);
    for (QWidget* w : ui.che)
        controlli.append(w);
    for (QWidget* w : ui.cob)
        controlli.append(w);
    for (QWidget* w : ui.comHlp)
        controlli.append(w);
    for (QWidget* w : ui.comTipoRiga)
        controlli.append(w);
    for (QWidget* w : controlli) {
        if (w->isHidden())
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " in " << w->parentWidget()->objectName().toStdString();
    }
}

} // namespace
