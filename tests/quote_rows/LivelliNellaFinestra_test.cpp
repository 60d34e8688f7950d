// The rows window's side of the level link without the window, on the real form built on a plain widget: the row
// handed to a level window as its boxes show it, the level window's return written into the boxes before the price
// follows, the level codes compared with those of the row as shown, and the window locked behind a level window.
#include "RaeeInerteDiProva.h"
#include "LivelliNellaFinestra.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "AspettoRighe.h"
#include "BlocchiNeiControlli.h"
#include "ComandiRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "LegameRigaCampi.h"
#include "RigheRaee.h"
#include "TimerPassi.h"

using namespace quote_rows;

namespace {

// The rows window as the level link reaches it: the quote and the level window's call-backs. It never makes a RAEE
// companion row.
class FinestraDiProva : public RaeeInerteDiProva, public FinestraRigheLivelli {
public:
    QStringList passi;
    ContestoDettaglio contesto;
    RigaInModifica riga;
    ArticoloRicordato& ricordato = riga.Ricordato();
    ValoriRigheLivelli valori;

    // FinestraRaee: the quote the rows belong to
    const ContestoDettaglio& Contesto() const override { return contesto; }

    // FinestraRigheLivelli
    const ValoriRigheLivelli& ValoriLivelli() const override { return valori; }
    QVariant AggQtaPrzLivelli(double, double, FinestraLivelli&) override { return {}; }
    void DopoGestLivelli() override {}
};

class Livelli : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        modo.oiAbilRW(0);
    }

    QLineEdit* box(int campo) const { return ui.Testo(campo); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    FinestraDiProva f;
    // the rows as a whole, locked behind a level window
    QWidget righe;
    // no rows controller made; the window closes where a case says so
    util::ControllerSuRichiesta ctrl;
    int statoTimer = 0;
    TimerPassi timer{ui, statoTimer};
    BlocchiNeiControlli blocchi{ctrl,       {.copiaTaglia = [] { return 0; }, .impostaParametroComando = [](bool) {}},
                                righe,      ui,
                                f.contesto, f.ricordato};
    RigheRaee raee{f};
    // the row model on the form, with nothing shown beside it
    QStringList codiciStampa;
    double percIvaRiga = 22;
    int inAggNonText = 0;
    LegameRigaCampi legame{ui,
                           f.riga,
                           {codiciStampa, f.contesto, percIvaRiga, inAggNonText},
                           {[](const RigaPreventivo&) {}, [](const QString&) {}, [] {}}};
    // the window's launch values: its key, a read-only launch, the row's VAT 22 % and the stock year 2023
    const QString keySec = QStringLiteral("PRV");
    const QVariant param = QStringLiteral("/RO");
    FinestraLetturaScritturaSemplice modo;
    const QString iva = QStringLiteral("22");
    const double percIva = 22;
    const int annoMag = 2023;
    // Read when the price follows the level window's total: the boxes must hold the return by then.
    std::function<void()> leggiAlPrezzo;
    LivelliNellaFinestra livelli{ctrl,
                                 {.prezzoDalTotale =
                                      [this] {
                                          f.passi << QStringLiteral("Prezzo");
                                          if (leggiAlPrezzo)
                                              leggiAlPrezzo();
                                      },
                                  .righeScritte = [this] { f.passi << QStringLiteral("RigheScritte"); },
                                  .proseguiDopoLivelli = [this] { f.passi << QStringLiteral("Prosegui"); }},
                                 f,
                                 righe,
                                 ui,
                                 f.contesto,
                                 f.ricordato,
                                 {keySec, param, modo, iva, percIva, annoMag},
                                 {comandi, legame, blocchi, timer}};
    // the commands share the level link's marks; none of the window's steps runs here
    bool riporta = true;
    ComandiRighe comandi{ctrl, {},   modo, f.ricordato, {livelli.oiLivelliCrea, livelli.miDopoLivelli, riporta},
                         raee, timer};
};

// Each value a level window reads comes from its own box: two discounts swapped would price every level row wrong.
TEST_F(Livelli, LaFinestraDeiLivelliRiceveLaRigaComeLaMostranoLeCaselle) {
    const std::pair<int, const char*> caselle[] = {
        {Campo::Articolo, "ART1"}, {Campo::Descrizione, "Maglia"}, {Campo::Um, "PZ"},       {Campo::FatCon, "2"},
        {Campo::ScontoCli, "1"},   {Campo::ScontoTab, "2"},        {Campo::ScontoArt, "3"}, {Campo::ScontoQuant, "4"},
        {Campo::ScontoTot, "5"},   {Campo::Promozione, "S"},
    };
    for (const auto& [campo, testo] : caselle)
        box(campo)->setText(QString::fromLatin1(testo));
    ui.lab.value(Dato::RigLiv)->setText(QStringLiteral("7"));
    ui.lab.value(Dato::DescUm)->setText(QStringLiteral("Pezzi"));
    legame.Riga().MemoriaSconti().ridProvvTab = 10;
    legame.Riga().MemoriaSconti().ridProvvQta = 20;

    const RigaPerLivelli r = livelli.RigaLivelli();
    EXPECT_EQ(r.articolo, QStringLiteral("ART1"));
    EXPECT_EQ(r.descrizione, QStringLiteral("Maglia"));
    EXPECT_EQ(r.um, QStringLiteral("PZ"));
    EXPECT_EQ(r.descUm, QStringLiteral("Pezzi"));
    EXPECT_EQ(r.rigLiv, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(r.fatCon, 2);
    EXPECT_EQ(QStringList({r.scontoCli, r.scontoTab, r.scontoArt, r.scontoQta, r.scontoTot}),
              QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(r.promozione, QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(r.percIva, 22);
    EXPECT_EQ(r.annoMag, 2023);
    EXPECT_DOUBLE_EQ(r.percRidProvv, 10);
    EXPECT_DOUBLE_EQ(r.percRidProvvQta, 20);

    // the window's launch values, with the article last loaded and the kind of level work asked for
    f.ricordato.livGruppo1 = QStringLiteral("TAGLIA");
    f.ricordato.livGruppo2 = QStringLiteral("COLORE");
    f.ricordato.flagLivLis = QStringLiteral("E");
    f.ricordato.gruppo = QStringLiteral("G1");
    f.ricordato.sottoGruppo = QStringLiteral("S1");
    f.ricordato.segnalazione = QStringLiteral("S");
    livelli.ImpostaLivelliCrea(LavoroLivelli::Livelli);
    const ArticoloPerLivelli a = livelli.ArticoloLivelli();
    EXPECT_EQ(a.keySec, QStringLiteral("PRV"));
    EXPECT_EQ(a.param.toString(), QStringLiteral("/RO"));
    EXPECT_EQ(a.abilRW, 0);
    EXPECT_EQ(a.iva, QStringLiteral("22"));
    EXPECT_EQ(QStringList({a.livGruppo1, a.livGruppo2, a.flagLivLis, a.artGruppo, a.artSottoGru, a.segnalGiac}),
              QStringList({"TAGLIA", "COLORE", "E", "G1", "S1", "S"}));
    EXPECT_EQ(a.livelliCrea, LavoroLivelli::Livelli);
}

// The price follows the total the level window wrote: it must find every box and reduction already written.
TEST_F(Livelli, IlRitornoDeiLivelliScriveLeCasellePrimaDelPrezzo) {
    RitornoLivelli r;
    r.quantita = QStringLiteral("12");
    r.totale = QStringLiteral("240");
    r.scontoArt = QStringLiteral("3");
    r.scontoCli = QStringLiteral("1");
    r.scontoQta = QStringLiteral("4");
    r.scontoTab = QStringLiteral("2");
    r.scontoTot = QStringLiteral("5");
    r.percRidProvv = 10;
    r.percRidProvvQta = 20;
    QStringList alPrezzo;
    leggiAlPrezzo = [&] {
        for (int campo : {Campo::Quantita, Campo::TotaleRiga, Campo::ScontoCli, Campo::ScontoTab, Campo::ScontoArt,
                          Campo::ScontoQuant, Campo::ScontoTot})
            alPrezzo << box(campo)->text();
        alPrezzo << QString::number(legame.Riga().MemoriaSconti().ridProvvTab)
                 << QString::number(legame.Riga().MemoriaSconti().ridProvvQta);
    };

    livelli.ScriviRitornoLivelli(r);

    EXPECT_EQ(f.passi, QStringList{QStringLiteral("Prezzo")});
    EXPECT_EQ(alPrezzo, QStringList({"12", "240", "1", "2", "3", "4", "5", "10", "20"}));
}

// Leaving the row saves it when the level codes typed in the panel are not those it was shown with.
TEST_F(Livelli, LeModificheFuoriCampiSonoICodiciDelPannelloCambiati) {
    struct Caso {
        const char* nome;
        bool pannello;
        const char *livello1, *livello2;
        bool atteso;
    };
    const Caso casi[] = {
        {"pannello nascosto", false, "BLU", "XL", false}, {"codici come mostrati", true, "ROSSO", "M", false},
        {"altra maiuscola", true, "rosso", "m", false},   {"primo cambiato", true, "BLU", "M", true},
        {"secondo cambiato", true, "ROSSO", "XL", true},
    };
    box(Campo::Livello1)->setText(QStringLiteral("ROSSO"));
    box(Campo::Livello2)->setText(QStringLiteral("M"));
    livelli.RicordaLivelliMostrati();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ui.picLivelli->setVisible(c.pannello);
        box(Campo::Livello1)->setText(QString::fromLatin1(c.livello1));
        box(Campo::Livello2)->setText(QString::fromLatin1(c.livello2));
        EXPECT_EQ(livelli.ModificheFuoriCampi(), c.atteso);
    }

    // forgotten codes: any code in the shown panel counts as a change
    livelli.DimenticaLivelliMostrati();
    box(Campo::Livello1)->setText(QStringLiteral("ROSSO"));
    box(Campo::Livello2)->setText(QStringLiteral("M"));
    EXPECT_TRUE(livelli.ModificheFuoriCampi());
}

// Behind a level window the rows and their panels are locked; its closing frees them with the "Livelli" button,
// and the deferred steps resume unless the window is closing.
TEST_F(Livelli, LaFinestraBloccataDietroIlLivelloELiberataAllaChiusura) {
    QAction* pulsante = ui.Pulsante(QStringLiteral("Livelli"));
    ASSERT_NE(pulsante, nullptr);
    pulsante->setEnabled(false);

    livelli.BloccaRighe();
    EXPECT_FALSE(righe.isEnabled());
    for (int i : {0, 1})
        EXPECT_FALSE(ui.picDett.value(i)->isEnabled()) << i;

    livelli.SbloccaRighe();
    EXPECT_TRUE(righe.isEnabled());
    EXPECT_TRUE(righe.isVisible());
    for (int i : {0, 1})
        EXPECT_TRUE(ui.picDett.value(i)->isEnabled()) << i;
    EXPECT_TRUE(pulsante->isEnabled());

    ctrl.SegnaInChiusura();
    livelli.RiprendiPassi();
    EXPECT_FALSE(ui.timCtrlRig->isActive());
    ctrl.Riapri();
    livelli.RiprendiPassi();
    EXPECT_TRUE(ui.timCtrlRig->isActive());
    ui.timCtrlRig->stop();
}

} // namespace
