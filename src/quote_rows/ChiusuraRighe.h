#pragma once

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

// The closing of the rows window on the quote's working copy: the decision, the write-back and the drop.
class ChiusuraRighe {
public:
    // A read-only window never writes the working copy back, whatever its rows show; rows written outside the
    // controller count as changed.
    static DecisioneChiusura Decidi(const StatoChiusura& stato);
    // Writes the working copy of quote (anno, numRif) back; false with the reason in `messaggi` (the edits stay in
    // the working copy, so that the close can be tried again once the cause is mended).
    static bool Riporta(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi);
    // Empties the quote's working rows and level rows.
    static void Svuota(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi);
};

} // namespace quote_rows
