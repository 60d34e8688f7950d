#pragma once

#include <QString>

namespace totals {

// True for the VAT kinds that carry no VAT: "2" not taxable, "3" exempt, "4" excluded, "5" outside the scope.
inline bool TipoIvaEsente(const QString& tipoIva) {
    const QString t = tipoIva.trimmed();
    return t == QLatin1String("2") || t == QLatin1String("3") || t == QLatin1String("4") || t == QLatin1String("5");
}

} // namespace totals
