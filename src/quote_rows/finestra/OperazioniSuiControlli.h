#pragma once

#include <QString>
#include <QVariant>

#include "NumerazioneRighe.h"
#include "OperazioniPaginaRighe.h"

class GestPaginaRighe;

namespace quote_rows {

class AperturaLivelliRiga;
class ComandiRighe;
class GrigliaRighe;
class IncollaRighe;
class LegameRigaCampi;
class LivelliNellaFinestra;
class LivelliRiga;
class PannelloLivelliRiga;
class TipiRiga;
struct AspettoRighe;

// What the row operations' chores need of the rows window beyond its controls and the row's collaborators: the
// quote, the controller, the messages and locks, and the window's memory of the row it showed last.
class FinestraDelleOperazioni {
public:
    virtual ~FinestraDelleOperazioni() = default;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows controller, created on first use; nullptr once the closing released it.
    virtual GestPaginaRighe* Controller() = 0;
    virtual ArticoloRicordato& Ricordato() = 0;
    // The field name registered for a control index ("" when none).
    virtual QString NomeCampoRegistrato(int indice) const = 0;
    // The status-bar panel "Messaggio"; the deferred step `stato`; the row's locks.
    virtual void Messaggio(const QString& testo) = 0;
    virtual void AvviaTimer(int stato) = 0;
    virtual void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) = 0;
    // While it is suspended, the record counter is not refreshed.
    virtual void SospendiContatore(bool sospeso) = 0;
    // The decodings of a stored article row.
    virtual void MostraArticoloRiga() = 0;
    // The first code box of the row still holding a code that did not decode.
    virtual std::optional<util::CodiceInesistente> CodiceDaCorreggere() = 0;
    // What the window remembers of the row it showed last, forgotten for the next one: the boxes' texts when
    // they got the focus, the revenue account's accrual kind and cost-centre requirement, the article shown,
    // the bar code's save, the sales orders read for page 3.
    virtual void DimenticaValoriPrecedenti() = 0;
    virtual void DimenticaTipoCompetenza() = 0;
    virtual void DimenticaCentroObbligatorio() = 0;
    virtual void DimenticaArticoloMostrato() = 0;
    virtual void DimenticaCodiceABarre() = 0;
    virtual void DimenticaDocumentiDestinazione() = 0;
};

// The collaborators the chores of a row operation hand their work to.
struct CollaboratoriOperazioni {
    ComandiRighe& comandi;
    GrigliaRighe& griglia;
    TipiRiga& tipi;
    const IncollaRighe& incolla;
    NumerazioneRighe& numerazione;
    LegameRigaCampi& legame;
    LivelliNellaFinestra& livelliFinestra;
    LivelliRiga& livelli;
    AperturaLivelliRiga& aperturaLivelli;
    PannelloLivelliRiga& pannelloLivelli;
};

// The rows controller's hooks (OperazioniPaginaRighe) and the numbering of a new row (NumerazioneRighe) on the
// rows window's controls: the row shown and the totals read from them, and the chores of each step done on them.
class OperazioniSuiControlli final : public FinestraOperazioniRighe, public FinestraNumerazione {
public:
    OperazioniSuiControlli(FinestraDelleOperazioni& finestra, AspettoRighe& ui, const CollaboratoriOperazioni& con)
        : m_f(finestra), m_ui(ui), m_con(con) {}

    // FinestraOperazioniRighe: the row shown and the totals as values, and the chores of each step.
    GestPaginaRighe* Controller() override { return m_f.Controller(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    const ArticoloRicordato& Ricordato() const override { return m_f.Ricordato(); }
    RigaInOperazione RigaNeiCampi() const override;
    bool SalvataggioInCorsoDaiLivelli() const override;
    CifreTotali TotaliMostrati() const override;
    void MostraCifreTotali(const CifreTotali& totali) override;
    QVariant RicUltNum() override;
    bool RigheMarcate() const override;
    void Avvisa(const QString& testo) override;
    void MostraErrore() override;
    void Messaggio(const QString& testo) override { m_f.Messaggio(testo); }
    void FuocoSuRifiuto(const RifiutoRiga& rifiuto) override;
    std::optional<util::CodiceInesistente> CodiceDaCorreggere() override { return m_f.CodiceDaCorreggere(); }
    QString DidascaliaCampo(int casella) const override;
    void SvuotaCampiRiga() override;
    void NumeroRigaSenzaEvidenza() override;
    void DimenticaPosizioneInserimento() override;
    void OrdinaTab(const QList<PostoTab>& posti) override;
    void FuocoDopoGliEventi(int campo) override;
    void FuocoSulPrimoCampo() override;
    void AbilitaPulsanti(const PulsantiStato& pulsanti) override;
    void MostraValoriNuovaRiga(const ValoriNuovaRiga& valori) override;
    void SalvaLivelloUnico() override;
    void RinumeraERimostra() override;
    void RicalcolaTotali() override;
    void RicordaLivelliMostrati() override;
    void RicordaRitorno(long riga, int colonna) override;
    int LivelliCrea() const override;
    void ImpostaLivelliCrea(int valore) override;
    void AvviaTimer(int stato) override { m_f.AvviaTimer(stato); }
    void SvuotaRigaMostrata() override;
    void MostraArticoloRiga() override { m_f.MostraArticoloRiga(); }
    void ImpostaCampoQuantita(int campo) override;
    void MostraLivelliEPannello(bool cambiaPannello) override;
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) override { m_f.AbilDisabVariaz(pbStatoEmpty, pbSetFocus); }
    void FuocoRigaMostrata(const QString& tipo) override;

    // FinestraNumerazione: the numbers of the row shown and the controller's check of it.
    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    QString RigDetMostrato() const override;
    QString RigLivMostrato() const override;
    void MostraNumeri(const QString& rigDet, const QString& rigLiv) override;
    QString ControllaRiga() override;
    int PosizioneInserimento() const override;
    void PosizioniSpostate(qint32 da, qint32 quanto) override;

private:
    // The sales orders of page 3 belong to the row left.
    void svuotaDocumentiDestinazione();

    FinestraDelleOperazioni& m_f;
    AspettoRighe& m_ui;
    CollaboratoriOperazioni m_con;
};

} // namespace quote_rows
