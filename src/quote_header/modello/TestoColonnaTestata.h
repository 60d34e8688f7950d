#pragma once

#include <QString>
#include <QVariant>

namespace quote_header {

// A column value of a decoded code as a box shows it: numbers with the decimal comma, so that the page reads them
// back alike; any other value as its text; an empty column (NULL) blank.
QString TestoColonnaTestata(const QVariant& valore);

} // namespace quote_header
