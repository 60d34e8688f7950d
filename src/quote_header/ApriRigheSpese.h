#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ContestoRighe.h"
#include "ContrattiFinestre.h"
#include "DuplicazionePreventivo.h"
#include "FinestraSpese.h"

class FinestraDettaglioPreventivo;

namespace quote_header {

// The header window as the hand-over of its quote to the rows window and to the expenses window reaches it.
class FinestraTestataDettaglio {
public:
    virtual ~FinestraTestataDettaglio() = default;
    // False only for a stored quote shown without unsaved changes.
    virtual bool InVar() = 0;
    // The page controller's state (StatoScheda), -1 without a controller.
    virtual int StatoPagina() = 0;
    // A command word run as the user's.
    virtual void ButtonComando(const QString& psKey) = 0;
    // The quote read again as stored ("Aggiorna" of the page controller).
    virtual void RileggiPagina() = 0;
    // False when the page may only read; the header's own read-write mode.
    virtual bool PaginaScrivibile() = 0;
    virtual int AbilitazioneTestata() const = 0;
    // The header's launch members, handed on to its child windows.
    virtual const FinestraLanciabile& Lancio() const = 0;

    // The quote shown: its key, a box's text, and what the rows window takes of it.
    virtual ChiavePreventivo ChiaveMostrata() const = 0;
    virtual QString Testo(int campo) const = 0;
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    virtual TestiTestataRighe TestiPerRighe() const = 0;
    virtual DecodificheTestataRighe DecodifichePerRighe() const = 0;
    virtual const ImpostazioniTestata& impostazioni() const = 0;

    // The child window open over the header (FiglioTestata).
    virtual int oiInDett() const = 0;
    virtual void FiglioAperto(int quale) = 0;
    // The row double-clicked in the grid is forgotten once the rows window has opened, or could not.
    virtual void DimenticaRigaScelta() = 0;
    // The customer's zone and its discount, read by the rows' price search.
    virtual void ImpostaScontoZona(const QString& zona, double sconto, double scontoLire) = 0;
    // The footer is due because the stored rows changed outside the rows window (a lock's rows taken back).
    virtual bool PiedeDovuto() const = 0;
    virtual void PiedeDovuto(bool dovuto) = 0;

    // The header waiting, disabled, under a child window, or taking input again.
    virtual void AbilitaTestata(bool abilitata) = 0;
    // The header shown again; in front too when `attiva`.
    virtual void InPrimoPiano(bool attiva) = 0;
    virtual void TogliCursore() = 0;
    // The header's timer goes again, unless the window is closing: it takes commands again.
    virtual void RiprendiComandi() = 0;
    // What follows the rows or the expenses: the grid read again, the footer recomputed, the declaration shown.
    virtual void MostraDett() = 0;
    virtual bool AggPiede(bool pbSoloImpRitAcc) = 0;
    virtual void MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) = 0;
};

// The hand-over of the quote shown to the rows window ("frmPrvDett") and to the expenses window ("frmSpeseDoc"),
// both made through the window registry, and what the header does when they hand back; and its print request. The
// database decisions are AperturaDettaglio's; the questions and messages go through the dialog seam.
class ApriRigheSpese : public TestataSpese {
public:
    explicit ApriRigheSpese(FinestraTestataDettaglio& finestra) : m_finestra(finestra) {}

    // "Dettaglio": saves the header when needed, copies the quote's rows into the working tables under the
    // document lock, hands the rows window its values and opens it, the header disabled. `pbDupl`: the working
    // copy exists already (a duplication made it); `piModo` (ModoDettaglio) goes to the rows window as
    // oiGestDupl.
    void GestDettaglio(bool pbDupl, int piModo);
    // The rows window closed: `pbAgg` the rows were written back, `pbOk` the close went through (the lock may go).
    void DopoGestDettaglio(bool pbAgg, bool pbOk);
    // "Spese": a saved quote, locked, in the expenses window; the header stays disabled until DopoGestSpese.
    void GestSpese();
    // The expenses window has unloaded: footer recomputed and saved (unless the quote is in state "E"), lock
    // released, the header enabled again.
    void DopoGestSpese() override;
    // "Stampa": a new quote is saved and not printed; otherwise pending changes are saved, the quote is queued for
    // the suite's print program, and the header waits for that program to start.
    void StampaDoc();
    // Before the quote shown is locked: a lock left by a holder that is gone is recovered as the user chooses (its
    // working rows taken back make the footer due). False when the user kept it or the recovery failed.
    bool RecuperaBlocco();

    // The rows window open over the header, nullptr when none.
    QWidget* FinestraRighe() const { return m_righe; }

private:
    bool salvatoPrima();
    void fineGestDettaglio();
    bool apriCopiaDiLavoro();
    void caricaRighe(QWidget* finestra, FinestraDettaglioPreventivo& dettaglio, FinestraLanciabile& lancio,
                     FinestraLetturaScrittura& modo, int piModo);
    void leggiScontoZona();
    bool bloccaPerSpese();
    bool apriSpese(QWidget* finestra, FinestraSpese& spese, FinestraLanciabile& lancio, FinestraLetturaScrittura& modo);
    void preparaFinestraSpese(FinestraSpese& spese, FinestraLanciabile& lancio);
    int abilitazioneFiglio();

    FinestraTestataDettaglio& m_finestra;
    QPointer<QWidget> m_righe;
};

} // namespace quote_header
