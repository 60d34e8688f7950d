#include "TestoColonnaTestata.h"

namespace quote_header {

QString TestoColonnaTestata(const QVariant& valore) {
    // An empty column is blank whatever type the engine's driver gives it: PostgreSQL types an empty number.
    if (valore.isNull())
        return QString();
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return valore.toString();
    }
}

} // namespace quote_header
