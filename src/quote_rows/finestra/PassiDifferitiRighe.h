#pragma once

#include <QString>
#include <functional>

#include "RigaPreventivo.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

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

class TimerPassi;

// The steps the ticks run, as the rows window wires them to its collaborators.
struct PassiRighe {
    std::function<void()> apriLivelli;
    // A command word, run as from the toolbar.
    std::function<void(const QString&)> comando;
    std::function<void()> mostraRigheCaricate;
    // The rows of a reader file, or its next row; whether a reader file is being read.
    std::function<void()> leggiRigheDaFile;
    std::function<bool()> letturaDaFileInCorso;
    std::function<void()> creaRigaRaee;
    std::function<void()> entraNelCampoAttivo;
};

// The deferred steps of the rows window: one state, one tick. A state names its step; a step may ask the next one
// (the next row of a reader file, a RAEE companion row), which the tick keeps; any other state ends as 0.
class PassiDifferitiRighe {
public:
    // `timer` holds the state asked; `ctrl` the window's rows controller, whose closing stops the steps; `ricordato`
    // the article the row's work last loaded.
    PassiDifferitiRighe(TimerPassi& timer, const util::ControllerSuRichiesta& ctrl, const ArticoloRicordato& ricordato,
                        PassiRighe passi)
        : m_timer(timer), m_ctrl(ctrl), m_ricordato(ricordato), m_passi(std::move(passi)) {}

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

    TimerPassi& m_timer;
    const util::ControllerSuRichiesta& m_ctrl;
    const ArticoloRicordato& m_ricordato;
    PassiRighe m_passi;
};

} // namespace quote_rows
