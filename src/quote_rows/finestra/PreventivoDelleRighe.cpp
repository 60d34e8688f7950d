#include "PreventivoDelleRighe.h"

#include <QVariant>

#include "FinestraDettaglioPreventivo.h"
#include "UtilGenerali.h"

namespace quote_rows {

qint16 AnnoPreventivo(const ContestoDettaglio& contesto) {
    return ggUtil().ValoreInteger(QVariant(contesto.osAnno), false, true);
}

qint32 NumRifPreventivo(const ContestoDettaglio& contesto) {
    return ggUtil().ValoreLong(QVariant(contesto.osNumRif), false, true);
}

} // namespace quote_rows
