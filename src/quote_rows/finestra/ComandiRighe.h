#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "OperazioniRiga.h"

class FinestraLetturaScrittura;
class GestPaginaRighe;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class RigheRaee;
class TimerPassi;
struct ArticoloRicordato;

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

// What the command dispatcher asks of the rows window and of its other concerns.
struct PassiComandi {
    // The row shown as the commands read it.
    std::function<RigaInOperazione()> rigaNeiCampi;
    // The control holding the focus, recorded as the one the command left: its text box's index, nothing for any
    // other control.
    std::function<std::optional<int>()> controlloAttivo;
    // Text box `indice` is left (its check and follow-up run).
    std::function<void(int indice)> lasciaCampo;
    // A new row: the focus goes to the grid, so that the field being typed is left (a scanned code then saved, when
    // the quote asks it).
    std::function<void()> fuocoSullaGriglia;
    // "Copia" (1), "Taglia" (2) and "Incolla".
    std::function<void(int copiaTaglia)> copiaTaglia;
    std::function<void()> incolla;
    // Whether a reader file is being read; its rows, or its next row.
    std::function<bool()> letturaDaFileInCorso;
    std::function<void()> leggiRigheDaFile;
    // The level window of the row shown: false when refused or when none could be made.
    std::function<bool()> apriLivelli;
    // The stored row after the grid's current line, and that line's place among the lines in sight (-1 each when
    // the grid has no current line).
    std::function<void(long& posizione, long& linea)> posizioneNellaGriglia;
};

// The marks the commands share with the level windows and the closing, where the window keeps them.
struct MarcheComandi {
    // The level command in progress (LavoroLivelli) and the step after the level window (CodiceSeguito).
    int& livelliCrea;
    int& dopoLivelli;
    // Whether closing writes the changed rows back into the quote.
    bool& riportaRighe;
};

// The one entry of every command word of the rows window: the field being typed is left, the word's own step runs
// (a new row's place, the marks of a paste, the level window, a reader file), the rows controller runs the word,
// and a RAEE companion row or a row read from a file takes its next step. It keeps where a new row goes.
class ComandiRighe {
public:
    // `ctrl` is the window's rows controller, made on first use, which also keeps whether the window is closing;
    // `modo` the window's read-write mode; `ricordato` the article last loaded into the row.
    ComandiRighe(util::ControllerSuRichiesta& ctrl, PassiComandi passi, const FinestraLetturaScrittura& modo,
                 const ArticoloRicordato& ricordato, const MarcheComandi& marche, RigheRaee& raee, TimerPassi& timer)
        : m_ctrl(ctrl), m_f(std::move(passi)), m_modo(modo), m_ricordato(ricordato), m_marche(marche), m_raee(raee),
          m_timer(timer) {}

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

    bool conLivelli() const;
    bool letturaDaFile() const { return m_f.letturaDaFileInCorso(); }

    util::ControllerSuRichiesta& m_ctrl;
    PassiComandi m_f;
    const FinestraLetturaScrittura& m_modo;
    const ArticoloRicordato& m_ricordato;
    MarcheComandi m_marche;
    RigheRaee& m_raee;
    TimerPassi& m_timer;
    int m_rigaIns = 0;
    bool m_insPrima = false;
    bool m_insPrimaCom = false;
};

} // namespace quote_rows
