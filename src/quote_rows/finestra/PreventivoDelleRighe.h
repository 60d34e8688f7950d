#pragma once

#include <QtGlobal>

class FinestraTestataRighe;
struct ContestoDettaglio;

namespace quote_rows {

// The quote the rows belong to, by the year and number the header handed over (0 when not a number).
qint16 AnnoPreventivo(const ContestoDettaglio& contesto);
qint32 NumRifPreventivo(const ContestoDettaglio& contesto);
// The header window the rows were opened from, as the registry of windows holds it (nullptr when none).
FinestraTestataRighe* TestataDelleRighe();

} // namespace quote_rows
