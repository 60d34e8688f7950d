#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "OperazioniPaginaTestata.h"

class FinestraLetturaScrittura;
class QWidget;

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
class AbilitazioniSuiControlli;
class ApriRigheSpese;
class CaricamentoTestata;
class ComandiNeiControlli;
class DecodificheTestata;
class DuplicazioneNellaFinestra;
class MessaggioTestata;
class PaginaSuRichiesta;
class PiedeTestata;
class ScadenzeTestata;
class VistaTestataDecodificata;

// The window's own work on a quote shown, cleared or given its defaults, which the call-backs set off.
struct DecisioniOperazioni {
    // The check boxes and lists shown again from their hidden boxes.
    std::function<void()> aggNonText;
    std::function<void(bool documenti)> mostraRighe;
    // The values the window keeps of the quote that was shown, forgotten, with its rows grid.
    std::function<void()> svuotaValori;
    std::function<void()> decodDefault;
};

// The collaborators of the header window the call-backs reach besides the window itself.
struct CollaboratoriOperazioni {
    MessaggioTestata& messaggio; // the status bar's message
    AbilitazioniSuiControlli& abilitazioni;
    DecodificheTestata& decodifiche;
    PiedeTestata& piede;
    ScadenzeTestata& scadenze;
    ApriRigheSpese& righe; // the rows window's lock, recovered before a deletion
    const ImpostazioniTestata& impostazioni;
    DuplicazioneNellaFinestra& duplicazione;
    VistaTestataDecodificata& vista;         // a stored quote's whole header shown
    ComandiNeiControlli& comandi;            // the page shown and the command running
    const CaricamentoTestata& caricamento;   // the stock year the load found
    PaginaSuRichiesta& pagina;               // the page controller; none once the window let it go
    const FinestraLetturaScrittura& lettura; // the header's own read-write mode
};

// The header window's side of its page controller's call-backs, on the window's controls: what a page state
// enables, the pages and the focus, the deletion's questions, a new quote shown and the copies of a quote cleared
// with the page.
class OperazioniSuiControlli : public FinestraOperazioniPagina {
public:
    // `finestra` is the window the controls of `ui` stand on.
    OperazioniSuiControlli(AspettoTestata& ui, QWidget& finestra, DecisioniOperazioni decisioni,
                           const CollaboratoriOperazioni& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_decisioni(std::move(decisioni)), m_c(collaboratori) {}

    int StatoPagina() override;
    QString Testo(int campo) const override;
    void ScriviCasella(int campo, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    const ImpostazioniTestata& impostazioni() const override { return m_c.impostazioni; }
    // Box `indice` of the form; there are no copies (`appo`).
    QWidget* CampoTxt(int indice, bool appo) override;
    int AbilitazioneTestata() const override;
    int AnnoMag() const override;

    void ChiediInserimento() override;
    void ModoScrittura(bool scrivibile) override;
    bool InMovimento() override;
    void FuocoSulNumero() override;

    // The checks and the deletion of the dependent rows before the header row of a quote is deleted.
    bool PrimaDiCancellare() override;
    void DopoCancellazione(bool cancellato) override;
    void IniziaSecondaFaseDuplicazione() override;
    void DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) override;

    void TogliMessaggioStato() override;
    void ComandoConcluso() override;
    void MostraTipoOperazione(const QString& testo) override;
    void AbilitaComando(const QString& parola, bool abilitato) override;
    void AbilitaMoneta(bool abilitata) override;
    void AbilitaGrigliaRighe(bool abilitata) override;

    int PaginaMostrata() const override;
    void MostraPagina(int pagina) override;
    void FuocoSullePagine() override;
    void MettiFuocoSu(int campo) override;
    QString NomeControlloAttivo() const override;
    QWidget* FinestraDelFuoco() override { return &m_finestra; }

    void MostraTutto() override;
    void MostraNuovo() override;
    void MostraCodificatiEColori() override;
    void MostraEtichetteDelloStato(int stato) override;
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) override;
    void MostraRighe(bool documenti) override { m_decisioni.mostraRighe(documenti); }
    void SvuotaCopie() override;
    void DecodDefault() override { m_decisioni.decodDefault(); }
    void MostraPiedeMemorizzato() override;

private:
    AspettoTestata& m_ui;
    QWidget& m_finestra;
    DecisioniOperazioni m_decisioni;
    CollaboratoriOperazioni m_c;
};

} // namespace quote_header
