#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <utility>

#include "ControllerSuRichiesta.h"
#include "IngressoCampoRiga.h"

class FinestraConCampi;

namespace quote_rows {

class LegameRigaCampi;
class PrezziNeiCampi;
struct AspettoRighe;

// What entering a field and the window's focus steps ask of the window itself: the status-bar panel "Messaggio",
// a box's exit step (its check and follow-up), and the note whether the control holding the focus, when it was
// last looked at, was a text box.
struct RichiamiIngresso {
    std::function<void(const QString&)> mostraMessaggio;
    std::function<void(int indice)> lasciaCampo;
    std::function<void(bool campoTesto)> registraCampoTestoAttivo;
};

// What entering a field reads and writes of the row beside the controls: the field names the controller
// registered, each box's text on entry, the row's VAT rate.
struct ValoriIngressoCampo {
    const QMap<int, QString>& nomiCampi;
    QMap<int, QString>& valoriPrecedenti;
    const double& percIva;
};

// The row's collaborators that entering a field and its keys set to work: the rows controller as it stands (no
// field step runs while the window closes), the pricing, entering a field itself and the window's boxes.
struct CollaboratoriIngresso {
    const util::ControllerSuRichiesta& ctrl;
    LegameRigaCampi& legame;
    PrezziNeiCampi& prezzi;
    IngressoCampoRiga& ingresso;
    // The window's boxes and key step, as a ".." button presses its field's key.
    ::FinestraConCampi& campi;
};

// Entering a row field on the rows window's controls (the window side of IngressoCampoRiga), and the focus steps
// of whichever text box holds the focus: the entry or exit step run for it, the counter handing the focus on.
class IngressoCampoSuiControlli final : public FinestraIngressoCampo {
public:
    IngressoCampoSuiControlli(RichiamiIngresso richiami, QWidget& widget, const AspettoRighe& ui,
                              const ContestoDettaglio& contesto, const ArticoloRicordato& ricordato,
                              ValoriIngressoCampo valori, CollaboratoriIngresso con)
        : m_richiami(std::move(richiami)), m_widget(widget), m_ui(ui), m_c(contesto), m_ricordato(ricordato),
          m_valori(valori), m_con(con) {}

    // The text box holding the focus (the window's own when another window has it): its index, -1 for another
    // control or none; whether it is a text box is registered with the window.
    int SegnaCampoAttivo();
    // The entry or exit step of whichever text box holds the focus; a field step's failure is ignored.
    void EntraNelCampoAttivo();
    void LasciaCampoAttivo();
    // The row counter took the focus: it hands it to the next control.
    void ContatoreConFuoco();

    // FinestraIngressoCampo
    QWidget* Casella(int indice) const override;
    QLineEdit* CasellaTesto(int indice) const override;
    QLabel* EtichettaDato(int indice) const override;
    QToolButton* PulsanteAiuto(int indice) const override;
    bool InChiusura() const override { return m_con.ctrl.InChiusura(); }
    void Messaggio(const QString& testo) override { m_richiami.mostraMessaggio(testo); }
    GestPaginaRighe* ControllerRighe() const override { return m_con.ctrl.Fatto(); }
    QString NomeCampoRegistrato(int indice) const override { return m_valori.nomiCampi.value(indice); }
    void ImpostaValorePrecedente(int indice, const QString& testo) override {
        m_valori.valoriPrecedenti[indice] = testo;
    }
    void PremiTasto(int indice, int tasto) override;
    void ScriviTesto(int indice, const QString& testo) override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    const ArticoloRicordato& Ricordato() const override { return m_ricordato; }
    double PercentualeIvaRiga() const override { return m_valori.percIva; }
    double PrezzoMenoZona(double prezzo) const override;
    void RileggiPrezzo() override;
    void RileggiSconti() override;
    void CalcolaImporti(util::BaseCalcolo base) override;

private:
    RichiamiIngresso m_richiami;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const ArticoloRicordato& m_ricordato;
    ValoriIngressoCampo m_valori;
    CollaboratoriIngresso m_con;
};

} // namespace quote_rows
