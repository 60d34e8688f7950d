// The rows grid's query and columns, the totals strip above it, and the row the grid opens on are GrigliaRighe's
// work; here, the totals strip it writes.
#include <QLabel>

#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::MostraTotaliRighe(const TotaliRighe& totali) {
    lab(Dato::TotaleMerce)->setText(totali.merce);
    lab(Dato::TotaleEuro)->setText(totali.valuta);
    lab(Dato::TotaleQta)->setText(totali.quantita);
}

} // namespace quote_rows
