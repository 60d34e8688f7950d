#pragma once

#include "Importo.h"

namespace totals {

// Rounding half away from zero to a currency's decimals, for the loops of the totals engine that round every
// row. Each gives exactly what UtilGenerali::Arrotonda(valore, "A", 1, -decimali) gives (the double, or the
// amount Importo::daDouble makes of it): the same decimal reading of the double, without the texts and the
// 128-bit arithmetic a general step needs.
double ArrotondaVicino(double valore, int decimali);
Importo ImportoArrotondato(double valore, int decimali);

} // namespace totals
