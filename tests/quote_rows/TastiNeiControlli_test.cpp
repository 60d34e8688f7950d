// The keys' side of the rows window on its real controls, without the window: which toolbar words a key may
// press, which note holds the focus, where the level panel goes and comes back to, and the article caption's
// colour that shows whether leaving a scanned code saves the row.
#include "TastiNeiControlli.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "Globali.h"
#include "PagineRighe.h"
#include "StatoProgramma.h"
#include "Twips.h"
#include "UtilGenerali.h"

namespace {

using namespace quote_rows;

class TastiSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        ctrl.SegnaInChiusura();
    }
    void TearDown() override { AzzeraStatoProgramma(); }

    QColor coloreArticolo() const {
        return ui.label1.value(Etichetta::Articolo)->palette().color(QPalette::WindowText);
    }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    ContestoDettaglio contesto;
    // a closing window's controller, none made; no language note
    util::ControllerSuRichiesta ctrl;
    PagineRighe pagine{
        {.paginaOrdiniInVista = [] {}, .abilDisabVariaz = [](bool, bool) {}, .rigaDiLivelli = [] { return false; }},
        finestra,
        ui};
    TastiNeiControlli tasti{
        ctrl,     {.annullaIns = [] {}, .notaLinguaStampa = [] { return QString(); }, .chiediNotaLingua = [] {}},
        finestra, ui,
        contesto, pagine};
};

// A word's key presses its button only while the button is enabled and in sight (a toolbar button out of sight is
// never enabled).
TEST_F(TastiSenzaFinestra, UnaParolaSoloSeIlSuoPulsanteLaPermette) {
    const struct {
        const char* parola;
        bool abilitato, visibile, ammessa;
    } casi[] = {{"Copia", true, true, true},     {"Copia", false, true, false},     {"Copia", true, false, false},
                {"Inserisci", true, true, true}, {"Inserisci", true, false, false}, {"Inserisci", false, true, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.parola << " abilitato " << c.abilitato << " visibile " << c.visibile);
        QAction* pulsante = ui.Pulsante(QString::fromLatin1(c.parola));
        ASSERT_NE(pulsante, nullptr);
        pulsante->setEnabled(c.abilitato);
        pulsante->setVisible(c.visibile);
        EXPECT_EQ(tasti.ParolaAmmessa(QString::fromLatin1(c.parola)), c.ammessa);
    }
    EXPECT_FALSE(tasti.ParolaAmmessa(QStringLiteral("NessunPulsante")));
}

// The arrows stay inside a note: the keys are told which note holds the focus, 0 for another control, -1 for none.
TEST_F(TastiSenzaFinestra, LaNotaCheHaIlFuoco) {
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(tasti.NotaConFuoco(), -1);
    pagine.Sistema(2, false);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const std::pair<int, int> casi[] = {
        {Campo::NotaSopra, Campo::NotaSopra}, {Campo::NotaSotto, Campo::NotaSotto}, {Campo::NotaSottoStamp, 0}};
    for (const auto& [campo, atteso] : casi) {
        SCOPED_TRACE(campo);
        QWidget* controllo =
            campo == Campo::NotaSottoStamp ? static_cast<QWidget*>(ui.cob.value(campo)) : ui.txt.value(campo);
        ASSERT_NE(controllo, nullptr);
        controllo->setEnabled(true);
        controllo->show();
        controllo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == controllo; }));
        EXPECT_EQ(tasti.NotaConFuoco(), atteso);
    }
}

// Ctrl with Home and Page Up moves the level panel left and up under the grid's top; Ctrl with End and Page Down
// bring it back to the place it had at the load, each on its own axis.
TEST_F(TastiSenzaFinestra, IlPannelloDeiLivelliVaETorna) {
    QWidget* livelli = ui.picLivelli;
    livelli->move(700, 350);
    tasti.RicordaPostoLivelli();
    const int sottoLaGriglia = ui.dbgRiga->y() + Twips::InPixel(100);
    const struct {
        ComandoTasto dove;
        QPoint posto;
    } passi[] = {{ComandoTasto::LivelliInizio, {Twips::InPixel(60), 350}},
                 {ComandoTasto::LivelliSu, {Twips::InPixel(60), sottoLaGriglia}},
                 {ComandoTasto::TipoRicerca, {Twips::InPixel(60), sottoLaGriglia}},
                 {ComandoTasto::LivelliFine, {700, sottoLaGriglia}},
                 {ComandoTasto::LivelliGiu, {700, 350}}};
    for (const auto& passo : passi) {
        SCOPED_TRACE(static_cast<int>(passo.dove));
        tasti.SpostaPannelloLivelli(passo.dove);
        EXPECT_EQ(livelli->pos(), passo.posto);
    }
}

// The caption turns to the error colour only while codes are scanned and leaving one saves the row; otherwise it
// gets back the colour it had at the load, whatever it showed since.
TEST_F(TastiSenzaFinestra, IlColoreDellArticoloDiceSeSalvaInUscita) {
    auto& g = shell::globali();
    const QColor proprio(Qt::darkBlue);
    QLabel* articolo = ui.label1.value(Etichetta::Articolo);
    QPalette tavolozza = articolo->palette();
    tavolozza.setColor(QPalette::WindowText, proprio);
    articolo->setPalette(tavolozza);
    tasti.RicordaColoreArticolo();
    const QColor errore = UtilGenerali::ColoreDaBgr(g.glColoreErrore);
    ASSERT_NE(errore, proprio);
    const struct {
        int lettore;
        bool salva;
        bool rosso;
    } casi[] = {{1, true, true}, {1, false, false}, {0, true, false}, {1, true, true}, {0, false, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "lettore " << c.lettore << " salva " << c.salva);
        g.giRicCodBar = c.lettore;
        contesto.obCodBarLostFocusSalva = c.salva;
        tasti.ColBackAutoSalva();
        EXPECT_EQ(coloreArticolo(), c.rosso ? errore : proprio);
    }
    // Ctrl+Alt+S switches the save on leaving and shows it at once
    g.giRicCodBar = 1;
    tasti.CambiaSalvaInUscita();
    EXPECT_TRUE(contesto.obCodBarLostFocusSalva);
    EXPECT_EQ(coloreArticolo(), errore);
    tasti.CambiaSalvaInUscita();
    EXPECT_FALSE(contesto.obCodBarLostFocusSalva);
    EXPECT_EQ(coloreArticolo(), proprio);
}

} // namespace
