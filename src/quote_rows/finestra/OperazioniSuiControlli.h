#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "NumerazioneRighe.h"
#include "OperazioniPaginaRighe.h"

class QWidget;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class AperturaLivelliRiga;
class ArticoloNellaFinestra;
class BlocchiNeiControlli;
class ComandiRighe;
class EventiGrigliaRighe;
class GrigliaRighe;
class IncollaRighe;
class LegameRigaCampi;
class LivelliNellaFinestra;
class LivelliRiga;
class OrdiniNellaFinestra;
class PannelloLivelliRiga;
class PrezziNeiCampi;
class TimerPassi;
class TipiRiga;
class UscitaCampoRiga;
struct AspettoRighe;

// What the rows window remembers of the row it showed last, forgotten for the next one (besides the article shown
// and the sales orders read for page 3, which their collaborators keep).
struct MemoriaRigaMostrata {
    QMap<int, QString>& valoriPrecedenti; // the boxes' texts when they got the focus
    QString& tipoCompConto;               // the revenue account's accrual kind
    QString& centroObbligatorio;          // and its cost-centre requirement
    bool& codiceABarreSalvato;            // the bar code's save
};

// The collaborators the chores of a row operation hand their work to.
struct CollaboratoriOperazioni {
    util::ControllerSuRichiesta& ctrl; // made on first use
    TimerPassi& timer;
    BlocchiNeiControlli& blocchi;      // the row's locks
    EventiGrigliaRighe& eventiGriglia; // the record counter
    ArticoloNellaFinestra& articolo;   // the decodings of a stored article row, and
    UscitaCampoRiga& uscitaCampo;      // its used goods,
    PrezziNeiCampi& prezzi;            // its total discount,
    OrdiniNellaFinestra& ordini;       // its sales orders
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
    // `widget` is the window the controls stand on; `contesto` the quote the header handed over; `nomiCampi` the
    // field name registered for each control index.
    OperazioniSuiControlli(QWidget& widget, AspettoRighe& ui, const ContestoDettaglio& contesto,
                           const QMap<int, QString>& nomiCampi, const MemoriaRigaMostrata& memoria,
                           const CollaboratoriOperazioni& con)
        : m_widget(widget), m_ui(ui), m_c(contesto), m_nomiCampi(nomiCampi), m_memoria(memoria), m_con(con) {}

    // FinestraOperazioniRighe: the row shown and the totals as values, and the chores of each step.
    GestPaginaRighe* Controller() override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    const ArticoloRicordato& Ricordato() const override;
    RigaInOperazione RigaNeiCampi() const override;
    bool SalvataggioInCorsoDaiLivelli() const override;
    CifreTotali TotaliMostrati() const override;
    void MostraCifreTotali(const CifreTotali& totali) override;
    QVariant RicUltNum() override;
    bool RigheMarcate() const override;
    void Avvisa(const QString& testo) override;
    void MostraErrore() override;
    void Messaggio(const QString& testo) override;
    void FuocoSuRifiuto(const RifiutoRiga& rifiuto) override;
    std::optional<util::CodiceInesistente> CodiceDaCorreggere() override;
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
    void AvviaTimer(int stato) override;
    void SvuotaRigaMostrata() override;
    void MostraArticoloRiga() override;
    void ImpostaCampoQuantita(int campo) override;
    void MostraLivelliEPannello(bool cambiaPannello) override;
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) override;
    void FuocoRigaMostrata(const QString& tipo) override;

    // FinestraNumerazione: the numbers of the row shown and the controller's check of it.
    qint16 Anno() const override;
    qint32 NumRif() const override;
    QString RigDetMostrato() const override;
    QString RigLivMostrato() const override;
    void MostraNumeri(const QString& rigDet, const QString& rigLiv) override;
    QString ControllaRiga() override;
    int PosizioneInserimento() const override;
    void PosizioniSpostate(qint32 da, qint32 quanto) override;

private:
    // The sales orders of page 3 belong to the row left.
    void svuotaDocumentiDestinazione();
    ArticoloRicordato& ricordato();

    QWidget& m_widget;
    AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const QMap<int, QString>& m_nomiCampi;
    MemoriaRigaMostrata m_memoria;
    CollaboratoriOperazioni m_con;
};

} // namespace quote_rows
