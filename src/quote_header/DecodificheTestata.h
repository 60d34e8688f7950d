#pragma once

#include <QString>
#include <QVariant>

// The rules of the header's decoding that need nothing but the values: what a decoded code's columns put into the
// header's boxes.
namespace quote_header {

// A column value of a decoded code as a box shows it: numbers with the decimal comma, so that the page reads them
// back alike; any other value as its text.
QString TestoColonnaTestata(const QVariant& valore);

// The commission an agent's box takes when the agent's code is decoded, by where the agent's commissions come from
// (`tipo`): "C" the customer's own commission for that agent, "G" the agent's own, any other none; a blank agent none.
QString ProvvigioneAgente(const QString& tipo, const QString& agente, const QString& provvCliente,
                          const QString& provvAgente);

} // namespace quote_header
