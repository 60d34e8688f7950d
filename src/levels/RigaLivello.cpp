/*
 * Holds the small shared rules of a level row: the placeholder second level, the SQL filter of one
 * quote row and the reading of the price-sharing rule.
 */
#include "RigaLivello.h"

#include "ArticoliRoutine.h"
#include "UtilGenerali.h"

namespace levels {

QString SenzaLivello2() {
    return util::SegnapostoLivello();
}

QString FiltroRigaPreventivo(const QVariant& anno, const QVariant& numRif, const QVariant& rigLiv) {
    const UtilGenerali& u = ggUtil();
    // The leading blank lets callers append it straight after a table name.
    return QStringLiteral(" WHERE Anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) +
           QStringLiteral(" AND NumRif = ") + u.LetteraleSql(numRif, TipoLetterale::Lungo) +
           QStringLiteral(" AND RigLiv = ") + u.LetteraleSql(rigLiv, TipoLetterale::Lungo);
}

int RegolaPrezzi(const QString& flagLivLis) {
    return ggUtil().ValoreInteger(flagLivLis, true, true);
}

} // namespace levels
