#pragma once

#include "FinestraLivelli.h"

namespace levels {

// The hand-back of a closing level window: when `restituisci` (level rows changed and kept), the total quantity
// and total amount go to the quote row through the rows window's AggQtaPrzLivelli; then DopoGestLivelli gives the
// rows window back its control, always last, even when the hand-back failed (its error then reaches the caller),
// so the rows window never stays disabled behind a closed level window.
void ConsegnaTotaliLivelli(FinestraRigheLivelli& righe, FinestraLivelli& finestra, bool restituisci, double qta,
                           double importo);

} // namespace levels
