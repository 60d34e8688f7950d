#include "RigaLivello.h"

#include "ArticoliRoutine.h"
#include "UtilGenerali.h"

namespace levels {

QString SenzaLivello2() {
    return util::SegnapostoLivello();
}

QString FiltroRigaPreventivo(const QVariant& anno, const QVariant& numRif, const QVariant& rigLiv) {
    const UtilGenerali& u = ggUtil();
    return QStringLiteral(" WHERE Anno = ") + u.LetteraleSql(anno, 2) + QStringLiteral(" AND NumRif = ") +
           u.LetteraleSql(numRif, 3) + QStringLiteral(" AND RigLiv = ") + u.LetteraleSql(rigLiv, 3);
}

int RegolaPrezzi(const QString& flagLivLis) {
    return ggUtil().ValoreInteger(flagLivLis, true, true);
}

} // namespace levels
