#pragma once

#include <QPointer>
#include <QString>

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
class AbilitazioniSuiControlli;
class PaginaSchedaTestata;
class PiedeTestata;

// What the header's boxes need of the window beyond its controls: the page controller and its state, a command,
// the window's own decoding of a code and the hidden box a visible copy writes.
class TestataDeiCampi {
public:
    virtual ~TestataDeiCampi() = default;
    virtual PaginaSchedaTestata* Scheda() = 0;
    virtual int StatoPagina() = 0;
    virtual void ButtonComando(const QString& psKey) = 0;
    virtual void DecodificaCodice(int indice, bool cambiato) = 0;
    virtual int GemelloNascosto(int indice) const = 0;
};

// The header's boxes as entering and leaving them and decoding their codes reach them: their texts, states and
// focus look, the status bar's message and hints, the page controller's forms of a box, and the footer a value
// sets off. The message keeps the box it is about, so leaving another box does not take it away.
class CampiSuiControlli : public FinestraUscitaCampoTestata, public FinestraDecodifiche {
public:
    // `finestra` is the window the controls of `ui` stand on.
    CampiSuiControlli(AspettoTestata& ui, QWidget& finestra, TestataDeiCampi& testata, PiedeTestata& piede,
                      AbilitazioniSuiControlli& abilitazioni, util::CodiciInesistenti& inesistenti,
                      const ClienteRicordato& cliente)
        : m_ui(ui), m_finestra(finestra), m_testata(testata), m_piede(piede), m_abilitazioni(abilitazioni),
          m_inesistenti(inesistenti), m_cliente(cliente) {}

    // Shows `testo` in the panel "Messaggio". `causa` is the box it is about (nullptr: the quote as a whole): the
    // message goes when that box is left again (its check shows it anew if it still applies), when a box is left
    // while a message about the quote or about a box no longer in error is shown, and when another quote is shown.
    void MessaggioStato(const QString& testo, QWidget* causa = nullptr);
    void TogliMessaggioStato();

    // ---- entering and leaving a box (FinestraUscitaCampoTestata) ----
    bool HaCampo(int indice) const override;
    QString TestoCampo(int indice) const override;
    void ScriviCampo(int indice, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    bool CampoInErrore(int indice) const override;
    bool CampoVuoto(int indice) const override;
    int GemelloNascosto(int indice) const override { return m_testata.GemelloNascosto(indice); }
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
    int StatoPagina() override { return m_testata.StatoPagina(); }
    QDate DataMemorizzata() override;
    void FormaDiModifica(int indice) override;
    void FormaDiVisualizzazione(int indice) override;
    bool DataValida(int indice, QString& messaggio) override;
    QString ContoSenzaTrattini(int indice) const override;
    void CercaNumeroDigitato() override;
    void Comando(const QString& chiave) override { m_testata.ButtonComando(chiave); }
    void DecodificaCodice(int indice, bool cambiato) override { m_testata.DecodificaCodice(indice, cambiato); }
    void MostraRitAcc() override;
    void MostraTotMon() override;

    // ---- the decoders' needs (FinestraDecodifiche) ----
    QLineEdit* CasellaDecodifica(int indice) const override;
    QLabel* EtichettaDecodifica(int indice) const override;
    util::CodiciInesistenti& Inesistenti() override { return m_inesistenti; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override;
    void FuocoSu(int indice) override;
    QString ProvvigioneCliente(bool secondo) const override;

private:
    QLineEdit* txt(int indice) const;
    QLabel* pannello(const QString& chiave) const;

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    TestataDeiCampi& m_testata;
    PiedeTestata& m_piede;
    AbilitazioniSuiControlli& m_abilitazioni;
    util::CodiciInesistenti& m_inesistenti; // the codes that did not decode, until mended or cleared
    const ClienteRicordato& m_cliente;
    QPointer<QWidget> m_causaMessaggio; // the box the panel's message is about; the window itself for the quote
};

} // namespace quote_header
