#pragma once

#include <QString>

#include "Valute.h"

namespace quote_header {

// The Lire and Euro values of a row amount in the quote's currency, as every writer of a row's amounts computes
// them: rounded to the company's Lira and Euro decimals. Conversion errors are thrown.
util::ValoriValuta LireEdEuroRiga(double importo, const QString& cambio, const QString& operatore,
                                  const QString& moneta);

} // namespace quote_header
