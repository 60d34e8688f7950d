/*
 * Converts a row amount into Lire and Euro through the shared conversion routine with one fixed
 * set of options, so that every caller gets the same rounding.
 */
#include "ValutaRighe.h"

#include <QVariant>

namespace quote_header {

util::ValoriValuta LireEdEuroRiga(double importo, const QString& cambio, const QString& operatore,
                                  const QString& moneta) {
    util::ValoriValuta valori;
    util::ConvertiValuta(importo, cambio, operatore, moneta, valori, true, true, true, QVariant(), QVariant(),
                         QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"), false);
    return valori;
}

} // namespace quote_header
