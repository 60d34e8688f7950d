#include "Numerazione.h"

#include <limits>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace shell {

qint32 ProssimoNumero(int piAnno, const QString& tabella, const QString& campo, int piContinua) {
    auto& g = globali();
    const UtilGenerali& u = ggUtil();
    // Null numbers are left out: the engines disagree on where they sort.
    QString sql = QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabella + QStringLiteral(" WHERE ") +
                  campo + QStringLiteral(" IS NOT NULL");
    if (piContinua == 0) {
        sql += QStringLiteral(" AND Anno = ") + u.LetteraleSql(piAnno, TipoLetterale::Intero);
    } else {
        const qint16 annoAzzera = u.ValoreInteger(LeggiParMenu(QStringLiteral("Coge.AnnoAzzera")));
        if (annoAzzera != 0)
            sql += QStringLiteral(" AND Anno ") + (piAnno < annoAzzera ? QStringLiteral("<") : QStringLiteral(">=")) +
                   QStringLiteral(" ") + u.LetteraleSql(annoAzzera, TipoLetterale::Intero);
    }
    sql += QStringLiteral(" ORDER BY ") + campo + QStringLiteral(" DESC LIMIT 1");

    GestRecordset rs;
    const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    if (rs.RecordsetVuoto(handle))
        return 1;
    const qint32 massimo = rs.ValoreCampo(handle, campo, TipoValore::Lungo).toInt();
    if (massimo == std::numeric_limits<qint32>::max())
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow: numero di documento oltre il massimo"),
                               QStringLiteral("ProssimoNumero"));
    return massimo + 1;
}

} // namespace shell
