#pragma once

#include <QtGlobal>

struct ContestoDettaglio;

namespace quote_rows {

// The quote the rows belong to, by the year and number the header handed over (0 when not a number).
qint16 AnnoPreventivo(const ContestoDettaglio& contesto);
qint32 NumRifPreventivo(const ContestoDettaglio& contesto);

} // namespace quote_rows
