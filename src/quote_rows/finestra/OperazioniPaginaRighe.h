#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "FinestraDettaglioPreventivo.h"
#include "OperazioniRiga.h"
#include "RigaPreventivo.h"

class GestPaginaRighe;
class QWidget;

namespace quote_rows {

class NumerazioneRighe;
class OrdineRighe;
class RigheRaee;

// The step the rows controller's hook runs before an operation, by operation code.
enum class PassoPrima {
    Nessuno,
    ControlloRiga,     // the checks of the row about to be written
    SvuotaRiga,        // a new empty row: the row's fields and what was remembered of the last article go
    Inserimento,       // a new row is numbered and must have an article or a description
    Salvataggio,       // what the save keeps of the stored row, and its RAEE companion row
    Cancellazione,     // the rows selected may go, with their RAEE companion rows
    CancellazioneRiga, // one row being deleted leaves the totals and its links
    RigheCancellate,   // the rows are deleted: their level rows go and the rows after close the gap
};

// The step the rows controller's hook runs after an operation, by operation code.
enum class PassoDopo {
    Nessuno,
    NumeroSenzaEvidenza, // a new row set up: its position box loses any error colour
    CambioStato,         // the page state changed: entry position, tab order, focus and row commands
    ValoriNuovaRiga,     // a new empty row takes its defaults
    Inserimento,         // the outcome of a row's insert
    Salvataggio,         // the outcome of a row's save
    RigaMostrata,        // a stored row was shown
    Cancellazione,       // the outcome of a delete
};

// A text box of the entry order (its control index) and the tab position it takes.
struct PostoTab {
    int campo = -1;
    int tab = -1;
    bool operator==(const PostoTab& altro) const = default;
};

// What a new empty row starts with: its type, and the place of its long description when the quote's own
// place is not one a row keeps ("0" then).
struct ValoriNuovaRiga {
    QString tipoRiga;
    std::optional<QString> doveStampoDesLung;
};

// What the rows controller's hooks need of the rows window: the row shown and the totals as values, the messages,
// and the chores on its controls each step hands over.
class FinestraOperazioniRighe {
public:
    virtual ~FinestraOperazioniRighe() = default;

    // The rows controller; nullptr once the closing released it.
    virtual GestPaginaRighe* Controller() = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    // The row shown, its level codes as shown included.
    virtual RigaInOperazione RigaNeiCampi() const = 0;
    // Whether the save runs from the level windows.
    virtual bool SalvataggioInCorsoDaiLivelli() const = 0;
    // The totals under the grid, read and written as figures.
    virtual CifreTotali TotaliMostrati() const = 0;
    virtual void MostraCifreTotali(const CifreTotali& totali) = 0;
    // Numbers the new row: "" when done, else the field or reason the check refused.
    virtual QVariant RicUltNum() = 0;
    // Whether rows are marked for a paste.
    virtual bool RigheMarcate() const = 0;

    // ---- messages ----------------------------------------------------------------------------------------
    // A message box with "Ok"; the error box of the fault just caught; the status-bar panel "Messaggio".
    virtual void Avvisa(const QString& testo) = 0;
    virtual void MostraErrore() = 0;
    virtual void Messaggio(const QString& testo) = 0;
    // The focus on the field a refusal points at.
    virtual void FuocoSuRifiuto(const RifiutoRiga& rifiuto) = 0;
    // The first code box of the row still holding a code that did not decode (nothing when none), and the caption
    // of a box as the window shows it.
    virtual std::optional<util::CodiceInesistente> CodiceDaCorreggere() = 0;
    virtual QString DidascaliaCampo(int casella) const = 0;

    // ---- chores before an operation ----------------------------------------------------------------------
    // A new empty row: its fields, displays and what was remembered of the last article cleared.
    virtual void SvuotaCampiRiga() = 0;

    // ---- chores after an operation -----------------------------------------------------------------------
    virtual void NumeroRigaSenzaEvidenza() = 0;
    // Out of insertion: the next new row goes after the last one.
    virtual void DimenticaPosizioneInserimento() = 0;
    // The text boxes of the entry order take these tab positions and follow one another in this order; a box
    // the window does not have is passed by.
    virtual void OrdinaTab(const QList<PostoTab>& posti) = 0;
    // The focus on text box `campo` once the pending events ran; on the controller's first field.
    virtual void FuocoDopoGliEventi(int campo) = 0;
    virtual void FuocoSulPrimoCampo() = 0;
    virtual void AbilitaPulsanti(const PulsantiStato& pulsanti) = 0;
    virtual void MostraValoriNuovaRiga(const ValoriNuovaRiga& valori) = 0;
    // The single level row of a row with its level codes typed in it is written.
    virtual void SalvaLivelloUnico() = 0;
    // The positions numbered again and the rows read again, after companion rows went or came.
    virtual void RinumeraERimostra() = 0;
    // The document's totals computed again from the rows.
    virtual void RicalcolaTotali() = 0;
    // The level codes of the row as shown, remembered.
    virtual void RicordaLivelliMostrati() = 0;
    // The grid's row and column to go back to once the level window closes.
    virtual void RicordaRitorno(long riga, int colonna) = 0;
    virtual int LivelliCrea() const = 0;
    virtual void ImpostaLivelliCrea(int valore) = 0;
    // The deferred step `stato`, run once the current event is over.
    virtual void AvviaTimer(int stato) = 0;
    // A stored row shown: what the window showed of the row left (levels' groups, sales orders, level panel)
    // goes, and the coded fields' lists and flags follow their boxes.
    virtual void SvuotaRigaMostrata() = 0;
    // The decodings of a stored article row.
    virtual void MostraArticoloRiga() = 0;
    // The control the controller treats as the row's quantity: text box `campo`, or the command list.
    virtual void ImpostaCampoQuantita(int campo) = 0;
    // The row shown: its level display, and its panel laid out again when `cambiaPannello`.
    virtual void MostraLivelliEPannello(bool cambiaPannello) = 0;
    // The row's locks (its fields open when `pbStatoEmpty`), the focus set after them when `pbSetFocus`.
    virtual void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) = 0;
    // After a row is shown and its state locks set: a level row's own locks again, and the focus left on the grid
    // when the row was reached from it, otherwise moved off a box the row locks, to the article.
    virtual void FuocoRigaMostrata(const QString& tipo) = 0;
};

// The rows controller's hooks before and after each row operation: which step an operation code runs (as data),
// the refusals of the checks with their messages, and the work each outcome starts. What is kept between the two
// hooks of one operation lives here, with the rules of OperazioniRiga.
class OperazioniPaginaRighe {
public:
    OperazioniPaginaRighe(FinestraOperazioniRighe& finestra, RigheRaee& raee, NumerazioneRighe& numerazione,
                          const OrdineRighe& ordine)
        : m_f(finestra), m_raee(raee), m_numerazione(numerazione), m_ordine(ordine) {}

    static PassoPrima Prima(int operazione);
    static PassoDopo Dopo(int operazione);

    // The hooks: before, 0 go on and 1 refuse with `pvRit` naming the field or the reason; after, `pvRit` is
    // the outcome ("" when it went through).
    QVariant PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray);
    void PersLPaDop(int piOper, const QVariant& pvRit, const QVariantList& pvArray);

    // The tab order of the entry order's boxes: the user's order for new rows, and back to the design.
    static QList<PostoTab> OrdineInserimento(const OrdineRighe& ordine);
    static QList<PostoTab> OrdineProgetto(const OrdineRighe& ordine);
    // A new row's values under the quote's place of the long description.
    static ValoriNuovaRiga PerNuovaRiga(const QString& doveStampoDesLung);
    // The control the controller takes as the quantity of a row of type `tipo`.
    static int CampoQuantita(const QString& tipo);

    // The row operations' rules and what they keep between two hooks.
    OperazioniRiga& Regole() { return m_regole; }
    const OperazioniRiga& Regole() const { return m_regole; }
    // The RAEE article of the stored row shown, as its article named it when shown.
    const QString& RaeeMostrato() const { return m_artRaeeRiga; }
    void RicordaRaeeMostrato(const QString& artRaee) { m_artRaeeRiga = artRaee; }
    // A new load: the type of the row last shown is an article row's.
    void DimenticaTipoMostrato() { m_tipoMostrato = QStringLiteral("A"); }

private:
    QVariant rifiuta(QVariant& pvRit, const RifiutoRiga& rifiuto);
    // The checks of the row about to be written, its code boxes included.
    std::optional<RifiutoRiga> controllaRiga();
    QVariant primaDellInserimento(QVariant& pvRit);
    QVariant primaDelSalvataggio(QVariant& pvRit);
    void ricordaRigaMemorizzata(const RigaInOperazione& riga);
    QVariant primaDellaCancellazione(QVariant& pvRit);
    bool nonCancellabile(const RigaInOperazione& riga);
    void primaDellaCancellazioneRiga();
    void mostraTotali(const std::optional<CifreTotali>& totali);

    void dopoCambioStato(int stato);
    void abilitaPulsanti(int stato);
    void valoriNuovaRiga();
    void dopoInserimento(bool riuscita);
    void dopoSalvataggio(bool riuscita);
    void programmaLivelli(const RigaInOperazione& riga);
    void dopoRigaMostrata();
    // The rows deleted: their level rows go and the rows after close the gap, in the deletion's transaction; 1 with
    // the reason in pvRit when that fails, which undoes the deletion.
    QVariant righeCancellate(QVariant& pvRit);
    void dopoCancellazione(bool riuscita);
    bool gruppiLivelli() const;

    FinestraOperazioniRighe& m_f;
    RigheRaee& m_raee;
    NumerazioneRighe& m_numerazione;
    const OrdineRighe& m_ordine;
    OperazioniRiga m_regole;
    QString m_artRaeeRiga;                        // the RAEE article of the stored row shown
    QString m_tipoMostrato = QStringLiteral("A"); // the type of the row last shown
};

} // namespace quote_rows
