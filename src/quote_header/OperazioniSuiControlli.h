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
class DecodificheTestata;
class PaginaSchedaTestata;
class PiedeTestata;
class ScadenzeTestata;

// What the page controller's call-backs need of the header window beyond its controls: the page controller, its
// state, the launch mode, stock year and tab of the window, and the window's own work on a quote shown, cleared,
// duplicated or given its defaults.
class TestataDelleOperazioni {
public:
    virtual ~TestataDelleOperazioni() = default;
    virtual PaginaSchedaTestata* Scheda() = 0;
    virtual int StatoPagina() = 0;
    virtual QWidget* CampoTxt(int indice, bool appo) = 0;
    virtual int AbilitazioneTestata() const = 0;
    virtual int AnnoMag() const = 0;
    virtual int PaginaCorrente() const = 0;
    virtual void ComandoConcluso() = 0;
    virtual void AggNonText() = 0;
    virtual void IniziaSecondaFaseDuplicazione() = 0;
    virtual void DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) = 0;
    virtual void MostraTutto() = 0;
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

    int StatoPagina() override { return m_testata.StatoPagina(); }
    QString Testo(int campo) const override;
    void ScriviCasella(int campo, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    const ImpostazioniTestata& impostazioni() const override { return m_c.impostazioni; }
    QWidget* CampoTxt(int indice, bool appo) override { return m_testata.CampoTxt(indice, appo); }
    int AbilitazioneTestata() const override { return m_testata.AbilitazioneTestata(); }
    int AnnoMag() const override { return m_testata.AnnoMag(); }

    void ChiediInserimento() override;
    void ModoScrittura(bool scrivibile) override;
    bool InMovimento() override;
    void FuocoSulNumero() override;

    // The checks and the deletion of the dependent rows before the header row of a quote is deleted.
    bool PrimaDiCancellare() override;
    void DopoCancellazione(bool cancellato) override;
    void IniziaSecondaFaseDuplicazione() override { m_testata.IniziaSecondaFaseDuplicazione(); }
    void DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) override {
        m_testata.DopoDuplicazione(pvRit, pvArray);
    }

    void TogliMessaggioStato() override;
    void ComandoConcluso() override { m_testata.ComandoConcluso(); }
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

    void MostraTutto() override { m_testata.MostraTutto(); }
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
