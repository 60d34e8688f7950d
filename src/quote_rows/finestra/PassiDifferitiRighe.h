#pragma once

#include <QString>

#include "RigaPreventivo.h"

namespace quote_rows {

// A step the rows window runs once the event or call-back that asked it is over.
enum class PassoDifferito {
    Nessuno,
    ApriLivelli,         // the level window a command asked for
    LivelliDopoArticolo, // the level window of a level article just loaded, when the company keeps sizes
    MostraRigheCaricate, // after the load: the row shown again, the entry order's first field
    AttendeArticolo,     // nothing until the row's article is loaded: the state is kept
    RigaDaFile,          // the next row of a reader file
    RigaRaee,            // the RAEE companion row
    EntraNelCampo,       // the entry step of the text box holding the focus
};

// The timer states, as the rows window keeps them: each asks the step of the same name (Nessuno none).
namespace StatoDifferito {
enum : int {
    Nessuno = 0,
    ApriLivelli = 1,
    LivelliDopoArticolo = 2,
    MostraRigheCaricate = 3,
    AttendeArticolo = 4,
    RigaDaFile = 5,
    RigaRaee = 9,
    EntraNelCampo = 14,
};
} // namespace StatoDifferito

// What the deferred steps need of the rows window: the state asked, whether the window can still run them, and
// the steps themselves.
class FinestraPassiDifferiti {
public:
    virtual ~FinestraPassiDifferiti() = default;

    // The state asked of the next tick (StatoDifferito).
    virtual int StatoTimer() const = 0;
    virtual void ImpostaStatoTimer(int stato) = 0;
    // The window is closing; it still holds its rows controller.
    virtual bool InChiusura() const = 0;
    virtual bool ConController() const = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    virtual bool LetturaDaFileInCorso() const = 0;

    // ---- the steps ---------------------------------------------------------------------------------------------
    virtual void ApriLivelliDifferiti() = 0;
    // A command word, run as from the toolbar.
    virtual void Comando(const QString& chiave) = 0;
    virtual void MostraRigheCaricate() = 0;
    // The rows of a reader file, or its next row.
    virtual void LeggiRigheDaFile() = 0;
    virtual void CreaRigaRaee() = 0;
    virtual void EntraNelCampoAttivo() = 0;
};

// The deferred steps of the rows window: one state, one tick. A state names its step; a step may ask the next one
// (the next row of a reader file, a RAEE companion row), which the tick keeps; any other state ends as 0.
class PassiDifferitiRighe {
public:
    explicit PassiDifferitiRighe(FinestraPassiDifferiti& finestra) : m_f(finestra) {}

    // The step of state `stato` (Nessuno for a state that names none).
    static PassoDifferito Passo(int stato);
    // The state a tick leaves once its step ran and left `stato`: a reader file's row and a RAEE companion row stay
    // asked, any other ends.
    static int StatoDopoIlPasso(int stato);

    // The tick: nothing while the window closes or without its rows controller.
    void Esegui();

private:
    // False when the step keeps the state as it is.
    bool esegui(PassoDifferito passo);

    FinestraPassiDifferiti& m_f;
};

} // namespace quote_rows
