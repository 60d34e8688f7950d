#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

#include "CambiTestata.h"
#include "DuplicazionePreventivo.h"
#include "MessaggiServizio.h"
#include "PropagazioneCambi.h"

namespace quote_header {

// What the toolbar and the currency boxes allow in a page state (StatoScheda).
struct ComandiStato {
    bool dettaglio = false, spese = false, stampa = false;
    bool moneta = false; // the currency, its lookup and the VAT-inclusive flag may change
    bool operator==(const ComandiStato&) const = default;
};
ComandiStato ComandiDelloStato(int stato);

// A state the page controller may report beside its four, which the toolbar treats as a stored quote's.
inline constexpr int kStatoSchedaAltro = 7;
// A hook code the window enables at load and neither hook acts on.
inline constexpr int kAggancioSenzaUso = 9;

// After a write of a new quote failed: nothing to do (it went, or the error is not a taken number, or the quote is
// not new), write again under the next number, or give up (the tenth attempt failed).
enum class EsitoScrittura { Nulla, Ritenta, Rinuncia };
EsitoScrittura DopoScritturaFallita(long errore, int stato, int tentativi);
inline constexpr int kTentativiInserimento = 10;

// The quote as its page controller holds it stored.
struct TestataMemorizzata {
    bool dataRifNulla = true; // the stored date is Null
    QDate dataRif;
    QString stato;
    std::optional<ChiavePreventivo> chiave; // its year and number as stored, when read
};

// The header window as the saves of its quote reach it; its questions (Chiedi) are the user's to answer.
class FinestraSalvataggio : public util::DomandeServizio {
public:
    // The page state (StatoScheda); -1 once the window has released its page controller.
    virtual int StatoPagina() = 0;
    // The quote as the page controller holds it stored; none while it holds no stored row.
    virtual std::optional<TestataMemorizzata> Memorizzata() = 0;
    // The header as the window's boxes hold it.
    virtual TestataInSalvataggio Testata() const = 0;
    // The exchange rate's step of the carrying of the changes, with its progress window.
    virtual bool AggModCambio(bool& pbModifDett) = 0;
    // The reference number the quote takes, written into its box.
    virtual void MostraNumero(long numero) = 0;
    // The footer: due later (the totals could not be worked out), worked out again, written over the header
    // inside the save under way (false when the write failed, the user told why), its withholding tax shown anew.
    virtual void PiedeDovuto(bool dovuto) = 0;
    virtual bool AggPiede(bool pbSoloImpRitAcc) = 0;
    virtual bool ScriviPiede() = 0;
    virtual void MostraRitAcc() = 0;
    // The rows grid read again.
    virtual void MostraDett() = 0;
    // The page controller's changes dropped without its own question.
    virtual void AnnullaSenzaDomanda() = 0;
    // The page controller's own error on the header row's write, told to the user: its answer for the
    // controller; none when the row was written.
    virtual std::optional<QVariant> ErroreDiScrittura() = 0;
    // The state's description; a refusal told in the status bar too; the user put on the customer box.
    virtual QString DescrizioneStato() const = 0;
    virtual void MostraRifiuto(const QString& testo) = 0;
    virtual void PortaSulCliente() = 0;
    // The name the window gives the box of `campo`, as its caption reads.
    virtual QString NomeCasella(CampoTestataPreventivo campo) const = 0;
    // What the user must be told, shown when it happens.
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) = 0;
};

// The saves of the header's quote around the page controller's write: the change snapshot, the questions and the
// window's transaction of a stored quote's save with the steps that carry its changes into the rows, the standard
// expenses of a first save, and the new number of an insert whose number another workstation took.
class SalvataggioTestata {
public:
    // `propagazione` carries the header changes into the stored rows and expenses.
    SalvataggioTestata(FinestraSalvataggio& finestra, PropagazioneCambi& propagazione)
        : m_finestra(finestra), m_propagazione(propagazione) {}

    // The checks before the page controller writes the quote: each answers the refusal for the controller (pvRit),
    // invalid when the write may go on. The customer and the reference date (a field name to point at); the
    // printed number and date (1); the save itself (1): a processed quote, a state changed under the window, two
    // equal agents, a new key already taken or the quote in use. On the way a new quote numbered 0 takes the next
    // number, and a withholding typed on a stored quote that had none has its amounts recomputed before the write.
    QVariant ControlloPrimaDiScrivere(const QVariantList& pvArray);
    QVariant ControlloNumero();
    QVariant ControlloSalvataggio();

    // The change snapshot: the header values as loaded or last saved (blank while a quote is being inserted,
    // unless right after its first save, `pbDopoIns`).
    void SalDatiBase(bool pbDopoIns);
    const FotografiaTestata& Base() const { return m_base; }

    // Before the write of a stored quote: the questions on the changes.
    void DomandePrimaDiAggiornare();
    // After the write, inside the page controller's transaction of the save (pvRit not blank fails it and rolls
    // it all back): for a stored quote the changes carried into the rows and expenses, for a new one its standard
    // expenses; then the footer they change, stored over the header just written.
    void DopoSalvataggioMemorizzato(QVariant& pvRit, const QVariantList& pvArray);
    void DopoPrimoSalvataggio(QVariant& pvRit);
    // The save committed: the answers carried out, the new snapshot, the rows grid read again when rows changed.
    void DopoSalvataggioConfermato();

    // A write of the header row is about to start; the write that follows it, and what it answers the controller
    // (pvRit 4 write again, 2 give up).
    void IniziaScrittura() { m_tentativi = 1; }
    void DopoScrittura(QVariant& pvRit, const QVariantList& pvArray);
    int Tentativi() const { return m_tentativi; }

    // The six steps of a stored quote's save, in their order; a test may stand in for one of them.
    enum class Passo { Iva, ScontoCliente, Provvigioni, SpesePagamento, SpesaCliente, Cambio };
    using Sostituto = std::function<bool(bool& pbModifDett, bool& pbAggPiede)>;
    void SostituisciPasso(Passo passo, Sostituto sostituto);

private:
    // `testo` told in the program's message dialog, at once.
    void comunica(const QString& testo);
    // A step of the propagation whose errors come back as messages, shown once it has ended.
    bool conMessaggi(const std::function<bool(util::MessaggiServizio&)>& passo);
    bool catenaPropagazione(bool& pbModifDett, bool& pbAggPiede);
    bool passo(Passo quale, bool& pbModifDett, bool& pbAggPiede);
    // The footer worked out and written over the header inside the save; a failed write fails the save.
    void memorizzaPiede(QVariant& pvRit);
    // A stored quote whose key the user changed: whether it may take the new one (the refusal told).
    QString controllaNuovaChiave(const TestataMemorizzata& memorizzata);
    QString controllaRigheRimaste();
    // A key refused: told in a box and on the status bar.
    void rifiutaChiave(const QString& testo);

    FinestraSalvataggio& m_finestra;
    PropagazioneCambi& m_propagazione;
    FotografiaTestata m_base;
    int m_tentativi = 0;           // write attempts of the current insert
    bool m_dettModificato = false; // the save under way changed stored rows
    // The save under way gives the stored quote another key ("Varia campi chiave"): from, to.
    std::optional<std::pair<ChiavePreventivo, ChiavePreventivo>> m_nuovaChiave;
    QMap<int, Sostituto> m_sostituti;
};

} // namespace quote_header
