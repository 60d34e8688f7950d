/*
 * Builds a working rows form for tests: one widget holds the controls, the row's values and the
 * objects that act on them, and also plays the window those objects call back. A test calls one of
 * these objects, which works on the shared boxes and fields, and the steps it asks of the window
 * end in passi, messaggio or testoAttivo for the test to check. Members are built in the order
 * they are declared, so each must stand after whatever its own constructor uses.
 */
#pragma once

// The rows window's real form on a plain widget with the row's pricing, the article's display, the level panel,
// entering and leaving a field on it, and a stand-in for what they ask of the window beyond the form, which records
// the calls back.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "ControllerSuRichiesta.h"
#include "IngressoCampoSuiControlli.h"
#include "LegameRigaCampi.h"
#include "LivelliRiga.h"
#include "PannelloLivelliRiga.h"
#include "PrezziNeiCampi.h"
#include "TimerPassi.h"
#include "UscitaCampoRiga.h"

namespace quote_rows {

// The header window as the pricing reads it: the zone discount in Lire and in the quote's currency.
class TestataZonaDiProva : public FinestraTestataRighe {
public:
    long RigaScelta() const override { return -1; }
    // Both figures start at 0, so a test that sets sconto alone still gets 0 when the Lire figure
    // is asked for.
    double ScontoZona(bool lire) const override { return lire ? scontoLire : sconto; }
    DimensioniFinestra DimensioniRighe() const override { return {}; }
    void ConservaDimensioniRighe(const DimensioniFinestra&) override {}
    void DopoGestDettaglio(bool, bool) override {}

    double sconto = 0, scontoLire = 0;
};

class ControlliRigheDiProva : public QWidget,
                              public ::FinestraConCampi,
                              public FinestraPannelloLivelli,
                              public FinestraLivelliRiga {
public:
    // This body runs after the members below are built, so they are handed a form that has no
    // controls yet; none of them may touch a box in its constructor.
    ControlliRigheDiProva() { ui.Costruisci(*this, filtro); }

    // the window's boxes and key step
    QWidget* CampoTxt(int indice, bool) override { return ui.txt.value(indice); }
    // The key is recorded and left as it came, though the reference would let a handler change it.
    // Key 113 in box 20 gives "Tasto 20 113"; the shift state is not kept.
    void txt_KeyUp(int indice, int& tasto, int) override {
        passi << QStringLiteral("Tasto %1 %2").arg(indice).arg(tasto);
    }

    // the level panel on the form, and a row without level groups
    QWidget* Casella(int indice) const override { return ui.txt.value(indice); }
    QLineEdit* CasellaTesto(int indice) const override { return ui.Testo(indice); }
    QLabel* EtichettaDato(int indice) const override { return ui.lab.value(indice); }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    QLabel* Didascalia(int indice) const override { return ui.label1.value(indice); }
    QToolButton* PulsanteAiuto(int indice) const override { return ui.comHlp.value(indice); }
    // Writes through the control directly, so indice must be that of a text box the form has.
    void ScriviCasella(int indice, const QString& testo) override { ui.Testo(indice)->setText(testo); }
    QWidget* picLivelli() const override { return ui.picLivelli; }
    void AbilitaCampiPerStato(bool) override {}
    void BloccaPrezziTerminale() override {}
    bool ArticoloInErrore() const override { return false; }
    bool ArticoloConLivelli() const override { return false; }
    bool ArticoloMemorizzato() const override { return false; }
    bool RigaDaSalvare() const override { return false; }
    bool ConPannelloLivelli() const override { return false; }
    void RicordaLivelliMostrati() override {}
    void DimenticaLivelliMostrati() override {}
    // These go to util::MostraMessaggi and not into messaggio, which is filled by the callbacks
    // below.
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }

    QObject filtro;
    AspettoRighe ui;
    // no rows controller until the article's display makes one
    util::ControllerSuRichiesta ctrl;
    int statoTimer = 0;
    TimerPassi timer{ui, statoTimer};
    ContestoDettaglio contesto;
    RigaInModifica rigaInModifica;
    // Another name for the article kept inside rigaInModifica, not a copy, so it must stay
    // declared after it.
    ArticoloRicordato& ricordato = rigaInModifica.Ricordato();
    QStringList codiciStampa;
    QMap<int, QString> nomiCampi, valoriPrecedenti;
    // messaggio keeps the last text only: each callback that shows a message overwrites it, and
    // uscitaCampo reads it back, so a text left by an earlier step is still there for the next
    // one.
    QString messaggio, iva, cdcObbligatorio, tipoCompetenza;
    double percIva = 0, divisorePezzi = 1;
    int annoMag = 0, rigaArticolo = -1, inAggNonText = 0;
    bool conTestata = true, codiceABarreSalvato = false;
    mutable TestataZonaDiProva testata;
    QStringList passi;
    QList<bool> testoAttivo;
    ImpostazioniRighe impostazioni;

    PannelloLivelliRiga pannello{*this};
    LivelliRiga livelli{*this, pannello};
    // The first callback names articolo, which is built further down. It captures this and reaches
    // the member only when called, so it must not run before the whole object is built.
    LegameRigaCampi legame{
        ui,
        rigaInModifica,
        {codiciStampa, contesto, percIva, inAggNonText},
        {.descrizioniDaRiga = [this](const RigaPreventivo& riga) { articolo.DescrizioniDaRiga(riga); },
         .mostraMessaggio = [this](const QString& testo) { messaggio = testo; },
         .ricalcolaScontoTotale = [this] { passi << QStringLiteral("RicalcolaScontoTotale"); }}};
    // The header is looked up at each call, so a test can clear conTestata at any moment and the
    // next request gets a null pointer.
    PrezziNeiCampi prezzi{ui,      contesto,
                          legame,  ricordato,
                          annoMag, [this]() -> FinestraTestataRighe* { return conTestata ? &testata : nullptr; }};
    ArticoloNellaFinestra articolo{
        ui,
        contesto,
        nomiCampi,
        legame,
        ricordato,
        {ctrl, timer, prezzi, livelli},
        {iva, percIva, cdcObbligatorio, tipoCompetenza, rigaArticolo, valoriPrecedenti, divisorePezzi},
        {.abilitaCreaLivelli = [this] { passi << QStringLiteral("AbilitaCreaLivelli"); },
         .obbligatoriConArticolo = [this](bool) { passi << QStringLiteral("ObbligatoriConArticolo"); }}};
    // This object and ingresso need each other, so ingresso is named here before its own
    // constructor has run. Nothing may be called through it until construction is over.
    IngressoCampoSuiControlli ingressoFinestra{
        {.mostraMessaggio = [this](const QString& testo) { messaggio = testo; },
         .lasciaCampo = [this](int indice) { passi << QStringLiteral("Lascia %1").arg(indice); },
         .registraCampoTestoAttivo = [this](bool campoTesto) { testoAttivo << campoTesto; }},
        *this,
        ui,
        contesto,
        ricordato,
        {nomiCampi, valoriPrecedenti, percIva},
        {ctrl, legame, prezzi, ingresso, *this}};
    IngressoCampoRiga ingresso{ingressoFinestra};
    UscitaCampoRiga uscitaCampo{*this,
                                ui,
                                contesto,
                                {nomiCampi, valoriPrecedenti, impostazioni, codiceABarreSalvato},
                                {ctrl, legame, articolo, prezzi, livelli, pannello, ingresso},
                                {.messaggio = [this] { return messaggio; },
                                 .mostraMessaggio = [this](const QString& testo) { messaggio = testo; },
                                 .comando = [this](const QString& chiave) { passi << chiave; }}};
};

} // namespace quote_rows
