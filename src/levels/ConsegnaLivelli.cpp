/*
 * Calls AggQtaPrzLivelli only when totals must be returned, and DopoGestLivelli once on either
 * path, before any error is rethrown.
 */
#include "ConsegnaLivelli.h"

namespace levels {

void ConsegnaTotaliLivelli(FinestraRigheLivelli& righe, FinestraLivelli& finestra, bool restituisci, double qta,
                           double importo) {
    if (restituisci) {
        try {
            righe.AggQtaPrzLivelli(qta, importo, finestra);
        } catch (...) {
            righe.DopoGestLivelli();
            throw;
        }
    }
    righe.DopoGestLivelli();
}

} // namespace levels
