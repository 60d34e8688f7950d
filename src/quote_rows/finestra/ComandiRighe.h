#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "OperazioniRiga.h"

class GestPaginaRighe;

namespace quote_rows {

class RigheRaee;

// What a command word asks of the rows window before the rows controller runs it.
enum class PreparazioneComando {
    Nessuna,
    Inserisci,     // a new row before the one shown, the row shown saved first
    Copia,         // the rows selected are marked to be copied
    Taglia,        // ... to be moved
    Incolla,       // the rows marked go before the row shown
    Livelli,       // the level window of the row ("Livelli", "LivelliCrea"), or the save of a new row that opens it
    LetturaDaFile, // rows read from a reader file instead of a controller's command
};

// What the command dispatcher needs of the rows window: the row shown, the field being typed, the flags the
// commands share with the level windows and the closing, and the steps it hands over.
class FinestraComandiRighe {
public:
    virtual ~FinestraComandiRighe() = default;

    // The rows controller; nullptr once the closing released it.
    virtual GestPaginaRighe* Controller() = 0;
    virtual RigaInOperazione RigaNeiCampi() const = 0;
    // The row's article has level groups and the company keeps sizes and colours.
    virtual bool ArticoloConLivelli() const = 0;
    // The window is closing: the rows are handed back already.
    virtual bool InChiusura() const = 0;
    virtual bool LetturaDaFileInCorso() const = 0;
    // The quote may be changed (read-write mode).
    virtual bool DocumentoScrivibile() const = 0;
    // The level command in progress (1 "LivelliCrea", -1 "Livelli" on a new row, -2 after a stored row's save)
    // and the step after the level window (1 after a new row's save, 2 "LivelliCrea", 3 "Livelli").
    virtual int LivelliCrea() const = 0;
    virtual void ImpostaLivelliCrea(int valore) = 0;
    virtual void ImpostaDopoLivelli(int valore) = 0;
    // Whether closing writes the changed rows back into the quote.
    virtual bool RiportaRighe() const = 0;
    virtual void ImpostaRiportaRighe(bool riporta) = 0;
    // The control holding the focus, recorded as the one the command left: its text box's index, nothing for any
    // other control.
    virtual std::optional<int> ControlloAttivoAlComando() = 0;
    // Text box `indice` is left (its check and follow-up run); no text box was left.
    virtual void LasciaCampo(int indice) = 0;
    virtual void NessunCampoLasciato() = 0;
    // A new row: the focus goes to the grid, so that the field being typed is left (a scanned code then saved, when
    // the quote asks it).
    virtual void FuocoSullaGriglia() = 0;
    // "Copia" (1), "Taglia" (2) and "Incolla".
    virtual void CopiaTagliaDett(int piCopiaTaglia) = 0;
    virtual void IncollaDett() = 0;
    // The rows of a reader file, or its next row.
    virtual void LeggiRigheDaFile() = 0;
    // The level window of the row shown: false when refused or when none could be made.
    virtual bool ApriLivelli() = 0;
    // A message box with "Ok"; the error box of the fault just caught.
    virtual void Avvisa(const QString& testo) = 0;
    virtual void MostraErrore() = 0;
    // The deferred step `stato`, run once the current event is over.
    virtual void AvviaTimer(int stato) = 0;
    // The stored row after the grid's current line, and that line's place among the lines in sight (-1 each when
    // the grid has no current line).
    virtual void PosizioneNellaGriglia(long& posizione, long& linea) const = 0;
};

// The one entry of every command word of the rows window: the field being typed is left, the word's own step runs
// (a new row's place, the marks of a paste, the level window, a reader file), the rows controller runs the word,
// and a RAEE companion row or a row read from a file takes its next step. It keeps where a new row goes.
class ComandiRighe {
public:
    ComandiRighe(FinestraComandiRighe& finestra, RigheRaee& raee) : m_f(finestra), m_raee(raee) {}

    // The step of a command word before the controller runs it.
    static PreparazioneComando Preparazione(const QString& parola);
    // The word run in page state `stato`: "Salva" on a new row inserts it where it stands.
    static QString ParolaEseguita(const QString& parola, int stato);
    // A new row takes the focus off the fields before anything else.
    static bool FuocoAllaGriglia(const QString& parola);
    // The deferred step's state after the controller ran `parola` (StatoDifferito): the RAEE companion row or the
    // next row of a reader file, unless the row's article has levels; none else.
    static int PassoDopoComando(const QString& parola, bool letturaFile, bool raeeDaCreare, bool conLivelli);
    // A new level article row whose level codes are left to the level window, once it is saved.
    static bool AttendeLivelli(bool conLivelli, int livelliCrea, const RigaInOperazione& riga);

    // Runs a command word: "" when it went through or was refused with a message already shown; the controller's
    // message when it refused; an invalid variant for "LetturaDaFile" while a file is being read; "Errore" after a
    // fault (its box shown).
    QVariant Esegui(const QString& parola);
    // "Inserisci" reaches the controller as "Nuovo" at the current row's place, on the current row's line.
    void CompletaInserisci(QString& parola);
    // An article row still without article and description is dropped without a question.
    void AnnullaInserimento();

    // ---- where a new row goes -------------------------------------------------------------------------------
    // The position the new row takes (0 or less after the last row), and whether it goes before the row shown.
    int RigaIns() const { return m_rigaIns; }
    bool InsPrima() const { return m_insPrima; }
    // Whether the command in progress inserts before the row shown.
    bool InsPrimaComando() const { return m_insPrimaCom; }
    void ImpostaInsPrimaComando(bool prima) { m_insPrimaCom = prima; }
    // A new load, or out of insertion: the next new row goes after the last one.
    void DimenticaPosizione();
    // The command's choice of place holds for the rows that follow.
    void ConfermaPosizione() { m_insPrima = m_insPrimaCom; }
    // The new row after the row shown at position `mostrata` (or in its place when inserting before it).
    void PosizioneDopo(int mostrata) { m_rigaIns = m_insPrimaCom ? mostrata : mostrata + 1; }

private:
    QVariant esegui(QString parola, GestPaginaRighe& ctrl, const std::optional<int>& campo);
    void lasciaCampo(const QString& parola, const std::optional<int>& campo);
    std::optional<QVariant> preparaInserisci(QString& parola);
    std::optional<QVariant> preparaLivelli(QString& parola);
    void dopoComando(const QString& parola, bool riuscito);

    FinestraComandiRighe& m_f;
    RigheRaee& m_raee;
    int m_rigaIns = 0;
    bool m_insPrima = false;
    bool m_insPrimaCom = false;
};

} // namespace quote_rows
