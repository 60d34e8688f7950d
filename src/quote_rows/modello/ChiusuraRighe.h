#pragma once

#include <QString>

#include "ContrattiFinestre.h"
#include "FinestraDettaglioPreventivo.h"
#include "MessaggiServizio.h"

namespace quote_rows {

// What the closing of the rows window reads of it.
struct StatoChiusura {
    bool scrivibile = false;   // the window may write (not read-only) and still holds its rows controller
    bool righeScritte = false; // rows were written into the working copy outside the controller's own save
    int statoModifica = 0;     // the controller's change state: 1 when rows changed
    bool riportaRighe = true;  // false once the user asked to leave without saving
    int aggTest = 0;           // above 1 when the header asks the rows back
    int gestDupl = 0;          // 1 or more while a duplicated quote is being written
};

// What the closing does with the working copy: write it back into the quote, drop it, or drop it once the user
// confirms that the changes are lost.
enum class DecisioneChiusura { Riporta, Lascia, ChiediSeLasciare };

// What the closing needs of the rows window: the field being typed, the rows controller, the reader file, the
// flags the commands share with it, its questions and the header it hands control back to.
class FinestraChiusuraRighe {
public:
    virtual ~FinestraChiusuraRighe() = default;

    // The window is closing: the rows are handed back already.
    virtual bool InChiusura() const = 0;
    virtual void SegnaInChiusura() = 0;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;

    // ---- the field being typed -----------------------------------------------------------------------------
    // The text box holding the focus; -1 when another control, or none, holds it.
    virtual int CampoConFuoco() const = 0;
    // Whether the control recorded as active (by the last command or close) is a text box.
    virtual bool CampoTestoAttivo() const = 0;
    virtual void RegistraCampoTestoAttivo(bool campoTesto) = 0;
    // Text box `indice` is left (its check and follow-up run), or entered again.
    virtual void LasciaCampo(int indice) = 0;
    virtual void EntraNelCampo(int indice) = 0;

    // ---- the rows --------------------------------------------------------------------------------------------
    // The window still holds its rows controller; the controller lets the window close (it may ask about the row
    // being changed); its change state (1 when rows changed).
    virtual bool ConController() const = 0;
    virtual bool ControllerLasciaChiudere() = 0;
    virtual int StatoModificaRighe() const = 0;
    // The quote may be changed (read-write mode).
    virtual bool DocumentoScrivibile() const = 0;
    // Rows were written into the working copy outside the controller's own save.
    virtual bool ConRigheScritteFuori() const = 0;
    // Whether closing writes the changed rows back into the quote.
    virtual bool RiportaRighe() const = 0;
    virtual void ImpostaRiportaRighe(bool riporta) = 0;
    // The timer stops and the rows controller goes (once its current call returned); the program's closing takes
    // its step.
    virtual void RilasciaController() = 0;

    // ---- the reader file -------------------------------------------------------------------------------------
    virtual bool LetturaDaFileInCorso() const = 0;
    // The load from the reader file stops, its file dropped.
    virtual void FermaLetturaFile() = 0;

    // ---- questions and messages ------------------------------------------------------------------------------
    // The program's message box with "&Sì" and "&No": true on "&Sì".
    virtual bool ChiediSiNo(const QString& testo) = 0;
    // A question with OK and Cancel, Cancel the default: true on OK.
    virtual bool ChiediOkAnnulla(const QString& testo) = 0;
    virtual void MostraMessaggiServizio(const util::MessaggiServizio& messaggi) = 0;
    // The error box of the fault just caught.
    virtual void MostraErrore() = 0;

    // ---- the header ------------------------------------------------------------------------------------------
    // The header window that opened the rows; nullptr when it is gone.
    virtual FinestraTestataRighe* TestataRighe() const = 0;
    // The window's size and place, kept for its next opening.
    virtual DimensioniFinestra DimensioniAttuali() const = 0;
};

// The closing of the rows window on the quote's working copy: the field being typed is left, the controller and
// a reader file in progress may keep the window open, the working copy is written back or dropped (the user asked
// first when changes would be lost), and control goes back to the header once.
class ChiusuraRighe {
public:
    explicit ChiusuraRighe(FinestraChiusuraRighe& finestra) : m_f(finestra) {}

    // A read-only window never writes the working copy back, whatever its rows show; rows written outside the
    // controller count as changed.
    static DecisioneChiusura Decidi(const StatoChiusura& stato);
    // Writes the working copy of quote (anno, numRif) back; false with the reason in `messaggi` (the edits stay in
    // the working copy, so that the close can be tried again once the cause is mended).
    static bool Riporta(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi);
    // Empties the quote's working rows and level rows.
    static void Svuota(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi);
    // Why the working copy can neither go back into the quote nor be emptied, as the user is told (`modificate`:
    // the rows had changes); blank when it can. The server cannot be reached: the rows saved stay in the working
    // copy and the lock row in place, for the next opening to recover. The quote was taken by another workstation
    // while the connection was down: its work is never written over.
    static QString CopiaNonRiportabile(bool modificate);

    // The unload: false when the window stays open (the controller or the user kept it, or the write-back failed
    // with the edits kept). A fault shows its box and hands control back without releasing the quote.
    bool Chiudi();
    // Hands control back to the header window once, with the size and place for the next opening when `ok`.
    void Restituisci(bool agg, bool ok);
    // The controller asks the close (ChiudiFrm): the field being typed is not left first.
    void ImpostaDalController(bool dalController) { m_dalController = dalController; }

private:
    bool chiudi(bool& agg, bool& annulla);
    bool chiudiLetturaFile();
    bool riportaOLasciaRighe(bool& agg);
    // The window closes leaving the working copy and the lock row as they are (CopiaNonRiportabile).
    void abbandona(bool agg, const QString& motivo);
    StatoChiusura stato() const;

    FinestraChiusuraRighe& m_f;
    bool m_dalController = false;
    bool m_restituito = false;
    bool m_abbandonata = false; // the working copy is left as it is (CopiaNonRiportabile)
};

} // namespace quote_rows
