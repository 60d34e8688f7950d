#include "DecodificheTestata.h"

#include "Confronti.h"

namespace quote_header {

QString TestoColonnaTestata(const QVariant& valore) {
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return valore.toString();
    }
}

QString ProvvigioneAgente(const QString& tipo, const QString& agente, const QString& provvCliente,
                          const QString& provvAgente) {
    if (agente.trimmed().isEmpty())
        return QString();
    if (util::StessoCodice(tipo, QStringLiteral("C")))
        return provvCliente;
    if (util::StessoCodice(tipo, QStringLiteral("G")))
        return provvAgente;
    return QString();
}

} // namespace quote_header
