#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "ImpostazioniRighe.h"
#include "PreparazioneRighe.h"

class FinestraRighe;
class QWidget;
struct ContestoDettaglio;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class ArticoloNellaFinestra;
class ChiusuraRighe;
class ComandiRighe;
class GrigliaRighe;
class IncollaRighe;
class LivelliNellaFinestra;
class OperazioniPaginaRighe;
class OrdineRighe;
class PagineRighe;
class PannelloLivelliRiga;
class RigheRaee;
class TastiNeiControlli;
class TimerPassi;
struct AspettoRighe;

// The window's own steps the load runs in its order.
struct PassiFinestraCaricamento {
    // The window's own marks as a load starts: no deferred step, not closing, the rows carried back, no row's
    // article, no bar code saved, the orders of page 3 not read.
    std::function<void()> azzeraMarche;
    // The language note's setting, and the reader file's switch and section.
    std::function<void()> leggiImpostazioneNota;
    std::function<void()> preparaLetturaDaFile;
    // The grid's own signals to the window's handlers, once the controller has the grid.
    std::function<void()> collegaGriglia;
};

// The row's collaborators that a load clears or sets up.
struct CollaboratoriCaricamento {
    util::ControllerSuRichiesta& ctrl; // made on first use
    TimerPassi& timer;                 // the rows shown once the window is up
    ArticoloNellaFinestra& articolo;
    PagineRighe& pagine;
    IncollaRighe& incolla;
    ComandiRighe& comandi;
    LivelliNellaFinestra& livelliFinestra;
    PannelloLivelliRiga& pannelloLivelli;
    OperazioniPaginaRighe& operazioniPagina;
    RigheRaee& raee;
    ChiusuraRighe& chiusura;
    OrdineRighe& ordine;
    GrigliaRighe& griglia;
    TastiNeiControlli& tasti; // the article caption's colour and the level panel's place the keys restore
};

// The rows window's load once its form is built: the settings read, the fixed header strip, the rows controller
// with its row fields and hooks, the toolbar, the rows read, the window's size from the header. It keeps what the
// load read for the rest of the window's life.
class CaricamentoRighe {
public:
    CaricamentoRighe(PassiFinestraCaricamento finestra, QWidget& widget, FinestraRighe& perController, AspettoRighe& ui,
                     const ContestoDettaglio& contesto, const CollaboratoriCaricamento& con)
        : m_f(std::move(finestra)), m_widget(widget), m_perController(perController), m_ui(ui), m_c(contesto),
          m_con(con) {}

    // The whole load; a fault shows the error box and leaves the load failed.
    void Carica();
    // 1 once loaded, -1 before or after a failed load.
    int Esito() const { return m_esito; }

    // What the load read: the user's settings, the stock year and the other total's currency of the fixed strip.
    const ImpostazioniRighe& Impostazioni() const { return m_impostazioni; }
    const PreparazioneRighe::TestataFissa& Fissa() const { return m_fissa; }
    // The field name registered for each control index.
    const QMap<int, QString>& NomiCampi() const { return m_nomiCampi; }
    // The codes the print-position lists and the command rows' list stand for, entry by entry.
    const QStringList& CodiciStampa() const { return m_codiciStampa; }
    const QStringList& CodiciComando() const { return m_codiciComando; }

private:
    void passi();
    void azzeraStato();
    void leggiImpostazioni();
    void collegaController();
    void impostaController();
    void registraCampi();
    void leggiRighe();
    void completa();

    PassiFinestraCaricamento m_f;
    QWidget& m_widget;
    FinestraRighe& m_perController;
    AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    CollaboratoriCaricamento m_con;

    int m_esito = -1;
    ImpostazioniRighe m_impostazioni;
    PreparazioneRighe::TestataFissa m_fissa;
    QMap<int, QString> m_nomiCampi;
    QString m_sqlRighe;
    QStringList m_codiciStampa, m_codiciComando;
};

} // namespace quote_rows
