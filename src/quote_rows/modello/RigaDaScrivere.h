#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "RigaPreventivo.h"

namespace quote_rows {

// What the rows controller writes for registered field `nomeCampo` of the row being saved, taken from the row under
// edit `riga`: a figure (quantity, unit price, total) as its exact number, any other field the row owns as its text.
// Nothing for a field the row does not own, nor for one whose box (`testoCasella` of its design index) no longer
// shows the row's value, a figure as `testoCifra` writes it: what wrote the box since then wrote the row's value
// there.
std::optional<QVariant> ValoreDaScrivere(const RigaPreventivo& riga, const QString& nomeCampo,
                                         const std::function<QString(int indice)>& testoCasella,
                                         const std::function<QString(CampoRigaPreventivo, double)>& testoCifra);

} // namespace quote_rows
