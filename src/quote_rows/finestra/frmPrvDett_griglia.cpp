// The rows grid's query and columns, the totals strip above it, and the row the grid opens on are GrigliaRighe's
// work; here, what it reads of the window and the totals strip it writes.
#include <QLabel>
#include <QLineEdit>

#include "PreventivoDelleRighe.h"
#include "frmPrvDett.h"

namespace quote_rows {

QString frmPrvDett::AnnoMostrato() const {
    return txt(Campo::Anno)->text();
}

QString frmPrvDett::NumRifMostrato() const {
    return txt(Campo::NumRif)->text();
}

long frmPrvDett::RigaSceltaTestata() const {
    const FinestraTestataRighe* t = TestataDelleRighe();
    return t ? t->RigaScelta() : -1;
}

void frmPrvDett::MostraTotaliRighe(const TotaliRighe& totali) {
    lab(Dato::TotaleMerce)->setText(totali.merce);
    lab(Dato::TotaleEuro)->setText(totali.valuta);
    lab(Dato::TotaleQta)->setText(totali.quantita);
}

} // namespace quote_rows
