#pragma once

#include <QString>
#include <QVariant>

#include "OperazioniPaginaTestata.h"

class QWidget;

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
class AbilitazioniSuiControlli;
class ApriRigheSpese;
class CampiSuiControlli;
class CaricamentoTestata;
class ComandiNeiControlli;
class DecodificheTestata;
class DuplicazioneNellaFinestra;
class PaginaSchedaTestata;
class PiedeTestata;
class ScadenzeTestata;
class VistaTestataDecodificata;

// What the page controller's call-backs need of the header window beyond its controls and collaborators: the page
// controller, the launch mode, and the window's own work on a quote shown, cleared or given its defaults.
class TestataDelleOperazioni {
public:
    virtual ~TestataDelleOperazioni() = default;
    // The page controller; nullptr once the window has released it.
    virtual PaginaSchedaTestata* Scheda() = 0;
    virtual int AbilitazioneTestata() const = 0;
    // The check boxes and lists shown again from their hidden boxes.
    virtual void AggNonText() = 0;
    virtual void MostraRighe(bool documenti) = 0;
    // The values the window keeps of the quote that was shown, forgotten, with its rows grid.
    virtual void SvuotaValori() = 0;
    virtual void DecodDefault() = 0;
};

// The collaborators of the header window the call-backs reach besides the window itself.
struct CollaboratoriOperazioni {
    CampiSuiControlli& campi;
    AbilitazioniSuiControlli& abilitazioni;
    DecodificheTestata& decodifiche;
    PiedeTestata& piede;
    ScadenzeTestata& scadenze;
    ApriRigheSpese& righe; // the rows window's lock, recovered before a deletion
    const ImpostazioniTestata& impostazioni;
    DuplicazioneNellaFinestra& duplicazione;
    VistaTestataDecodificata& vista;       // a stored quote's whole header shown
    ComandiNeiControlli& comandi;          // the page shown and the command running
    const CaricamentoTestata& caricamento; // the stock year the load found
};

// The header window's side of its page controller's call-backs, on the window's controls: what a page state
// enables, the pages and the focus, the deletion's questions, a new quote shown and the copies of a quote cleared
// with the page.
class OperazioniSuiControlli : public FinestraOperazioniPagina {
public:
    // `finestra` is the window the controls of `ui` stand on.
    OperazioniSuiControlli(AspettoTestata& ui, QWidget& finestra, TestataDelleOperazioni& testata,
                           const CollaboratoriOperazioni& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_testata(testata), m_c(collaboratori) {}

    int StatoPagina() override;
    QString Testo(int campo) const override;
    void ScriviCasella(int campo, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    const ImpostazioniTestata& impostazioni() const override { return m_c.impostazioni; }
    // Box `indice` of the form; there are no copies (`appo`).
    QWidget* CampoTxt(int indice, bool appo) override;
    int AbilitazioneTestata() const override { return m_testata.AbilitazioneTestata(); }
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
    void MostraRighe(bool documenti) override { m_testata.MostraRighe(documenti); }
    void SvuotaCopie() override;
    void DecodDefault() override { m_testata.DecodDefault(); }

private:
    AspettoTestata& m_ui;
    QWidget& m_finestra;
    TestataDelleOperazioni& m_testata;
    CollaboratoriOperazioni m_c;
};

} // namespace quote_header
