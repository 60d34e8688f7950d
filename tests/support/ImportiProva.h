#pragma once

#include <ostream>

#include "Importo.h"

// Fixed-point amount from a double, for expectations.
inline Importo I(double v) {
    return Importo::daDouble(v);
}

// Amounts printed with their four decimals in the failure reports.
inline void PrintTo(const Importo& importo, std::ostream* os) {
    *os << importo.testo(4, false).toStdString();
}
