#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "DecodificheTestata.h"
#include "UscitaCampoTestata.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
struct GemelliNascosti;
class AbilitazioniSuiControlli;
class PaginaSuRichiesta;
class PiedeTestata;

// The window's own work a box sets off: a command word run as the user's, and the decoding of a code box (the
// decoders' table, else the window's own decoders of the customer, the currency and the rest).
struct DecisioniCampi {
    std::function<void(const QString& chiave)> comando;
    std::function<void(int indice, bool cambiato)> decodificaCodice;
};

// What the header's boxes reach besides their controls.
struct CollaboratoriCampi {
    PaginaSuRichiesta& pagina;      // the page controller; none once the window let it go
    const GemelliNascosti& gemelli; // the hidden twin a visible copy writes
    PiedeTestata& piede;
    AbilitazioniSuiControlli& abilitazioni;
    util::CodiciInesistenti& inesistenti; // the codes that did not decode, until mended or cleared
    const ClienteRicordato& cliente;
};

// The header's boxes as entering and leaving them and decoding their codes reach them: their texts, states and
// focus look, the status bar's message and hints, the page controller's forms of a box, and the footer a value
// sets off. The message keeps the box it is about, so leaving another box does not take it away.
class CampiSuiControlli : public FinestraUscitaCampoTestata, public FinestraDecodifiche {
public:
    // `finestra` is the window the controls of `ui` stand on.
    CampiSuiControlli(AspettoTestata& ui, QWidget& finestra, DecisioniCampi decisioni,
                      const CollaboratoriCampi& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_decisioni(std::move(decisioni)), m_c(collaboratori) {}

    // Shows `testo` in the panel "Messaggio". `causa` is the box it is about (nullptr: the quote as a whole): the
    // message goes when that box is left again (its check shows it anew if it still applies), when a box is left
    // while a message about the quote or about a box no longer in error is shown, and when another quote is shown.
    void MessaggioStato(const QString& testo, QWidget* causa = nullptr);
    void TogliMessaggioStato();
    // The box the panel's message is about: the window for the quote as a whole, nullptr when none is shown.
    const QWidget* CausaMessaggio() const { return m_causaMessaggio.data(); }

    // ---- entering and leaving a box (FinestraUscitaCampoTestata) ----
    bool HaCampo(int indice) const override;
    QString TestoCampo(int indice) const override;
    void ScriviCampo(int indice, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    bool CampoInErrore(int indice) const override;
    bool CampoVuoto(int indice) const override;
    int GemelloNascosto(int indice) const override;
    TestataPreventivo TestataDaiCampi() const override;
    void CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) override;
    void MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) override;
    void MessaggioCampo(const QString& testo, int indice) override;
    // Leaving box `indice`: the panel's message goes unless it is about another box still in error.
    void MessaggioSuperato(int indice) override;
    void MostraSuggerimento(int indice) override;
    void Avviso(const QString& testo) override;
    void SelezionaCampo(int indice, bool evidenzia) override;
    void TogliEvidenza(int indice) override;
    int StatoPagina() override;
    QDate DataMemorizzata() override;
    void FormaDiModifica(int indice) override;
    void FormaDiVisualizzazione(int indice) override;
    bool DataValida(int indice, QString& messaggio) override;
    QString ContoSenzaTrattini(int indice) const override;
    void CercaNumeroDigitato() override;
    void Comando(const QString& chiave) override { m_decisioni.comando(chiave); }
    void DecodificaCodice(int indice, bool cambiato) override { m_decisioni.decodificaCodice(indice, cambiato); }
    void MostraRitAcc() override;
    void MostraTotMon() override;

    // ---- the decoders' needs (FinestraDecodifiche) ----
    QLineEdit* CasellaDecodifica(int indice) const override;
    QLabel* EtichettaDecodifica(int indice) const override;
    util::CodiciInesistenti& Inesistenti() override { return m_c.inesistenti; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override;
    void FuocoSu(int indice) override;
    QString ProvvigioneCliente(bool secondo) const override;

private:
    QLineEdit* txt(int indice) const;
    QLabel* pannello(const QString& chiave) const;

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    DecisioniCampi m_decisioni;
    CollaboratoriCampi m_c;
    QPointer<QWidget> m_causaMessaggio; // the box the panel's message is about; the window itself for the quote
};

} // namespace quote_header
