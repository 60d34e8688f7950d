#pragma once

#include <QMap>
#include <QString>

#include "IngressoCampoRiga.h"

class FinestraConCampi;

namespace quote_rows {

class PrezziNeiCampi;
struct AspettoRighe;

// What entering a field and the window's focus steps need of the rows window beyond its form and the row's
// collaborators.
class FinestraIngressoSuiControlli {
public:
    virtual ~FinestraIngressoSuiControlli() = default;
    // The rows controller (nullptr when none).
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    // True while the window closes: no field step runs then.
    virtual bool InChiusura() const = 0;
    // The status-bar panel "Messaggio".
    virtual void Messaggio(const QString& testo) = 0;
    // Leaving a box: its check and follow-up.
    virtual void LasciaCampo(int indice) = 0;
    // Whether the control holding the focus, when it was last looked at, was a text box.
    virtual void RegistraCampoTestoAttivo(bool campoTesto) = 0;
};

// What entering a field reads and writes of the row beside the controls: the field names the controller
// registered, each box's text on entry, the row's VAT rate.
struct ValoriIngressoCampo {
    const QMap<int, QString>& nomiCampi;
    QMap<int, QString>& valoriPrecedenti;
    const double& percIva;
};

// The row's collaborators that entering a field and its keys set to work.
struct CollaboratoriIngresso {
    PrezziNeiCampi& prezzi;
    IngressoCampoRiga& ingresso;
    // The window's boxes and key step, as a ".." button presses its field's key.
    ::FinestraConCampi& campi;
};

// Entering a row field on the rows window's controls (the window side of IngressoCampoRiga), and the focus steps
// of whichever text box holds the focus: the entry or exit step run for it, the counter handing the focus on.
class IngressoCampoSuiControlli final : public FinestraIngressoCampo {
public:
    IngressoCampoSuiControlli(FinestraIngressoSuiControlli& finestra, QWidget& widget, const AspettoRighe& ui,
                              const ContestoDettaglio& contesto, const ArticoloRicordato& ricordato,
                              ValoriIngressoCampo valori, CollaboratoriIngresso con)
        : m_f(finestra), m_widget(widget), m_ui(ui), m_c(contesto), m_ricordato(ricordato), m_valori(valori),
          m_con(con) {}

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
    bool InChiusura() const override { return m_f.InChiusura(); }
    void Messaggio(const QString& testo) override { m_f.Messaggio(testo); }
    GestPaginaRighe* ControllerRighe() const override { return m_f.ControllerRighe(); }
    QString NomeCampoRegistrato(int indice) const override { return m_valori.nomiCampi.value(indice); }
    void ImpostaValorePrecedente(int indice, const QString& testo) override {
        m_valori.valoriPrecedenti[indice] = testo;
    }
    void PremiTasto(int indice, int tasto) override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    const ArticoloRicordato& Ricordato() const override { return m_ricordato; }
    double PercentualeIvaRiga() const override { return m_valori.percIva; }
    double PrezzoMenoZona(double prezzo) const override;
    void RileggiPrezzo() override;
    void RileggiSconti() override;
    void CalcolaImporti(util::BaseCalcolo base) override;

private:
    FinestraIngressoSuiControlli& m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const ArticoloRicordato& m_ricordato;
    ValoriIngressoCampo m_valori;
    CollaboratoriIngresso m_con;
};

} // namespace quote_rows
