/*
 * Identifies the quote the rows belong to, turning the year and number texts into integers, and
 * finds its header window by form name.
 */
#include "PreventivoDelleRighe.h"

#include <QVariant>

#include "FinestraDettaglioPreventivo.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"

namespace quote_rows {

qint16 AnnoPreventivo(const ContestoDettaglio& contesto) {
    return ggUtil().ValoreInteger(QVariant(contesto.osAnno), false, true);
}

qint32 NumRifPreventivo(const ContestoDettaglio& contesto) {
    return ggUtil().ValoreLong(QVariant(contesto.osNumRif), false, true);
}

FinestraTestataRighe* TestataDelleRighe() {
    auto& registro = shell::finestre();
    // A window of another type gives nullptr as well, so callers must test the result.
    return dynamic_cast<FinestraTestataRighe*>(registro.Finestra(registro.IndiceForm(QStringLiteral("frmPrvTest"))));
}

} // namespace quote_rows
