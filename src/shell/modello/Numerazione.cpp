/*
 * Works out the next document number from the highest one stored in one or more tables.
 * CondizioneAnno turns the year rule into an SQL fragment, ProssimoNumero adds it to one MAX query
 * per table, and an outer MAX picks the largest. The single-table form only wraps its name in a
 * list.
 */
#include "Numerazione.h"

#include <limits>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace shell {

namespace {

// Which rows count for piAnno's sequence (see ProssimoNumero).
QString CondizioneAnno(int piAnno, int piContinua) {
    const UtilGenerali& u = ggUtil();
    if (piContinua == 0)
        return QStringLiteral(" AND Anno = ") + u.LetteraleSql(piAnno, TipoLetterale::Intero);
    // With a restart year of 2020, piAnno 2019 selects the years < 2020 and piAnno 2021 the years
    // >= 2020.
    const qint16 annoAzzera = u.ValoreInteger(LeggiParMenu(QStringLiteral("Coge.AnnoAzzera")));
    if (annoAzzera == 0)
        return QString();
    return QStringLiteral(" AND Anno ") + (piAnno < annoAzzera ? QStringLiteral("<") : QStringLiteral(">=")) +
           QStringLiteral(" ") + u.LetteraleSql(annoAzzera, TipoLetterale::Intero);
}

} // namespace

qint32 ProssimoNumero(int piAnno, const QString& tabella, const QString& campo, int piContinua) {
    return ProssimoNumero(piAnno, QStringList{tabella}, campo, piContinua);
}

qint32 ProssimoNumero(int piAnno, const QStringList& tabelle, const QString& campo, int piContinua) {
    auto& g = globali();
    const QString condizione = CondizioneAnno(piAnno, piContinua);
    // Null numbers are left out (MAX skips them); one statement over every table, whose highest number counts.
    QStringList massimi;
    // The IS NOT NULL test also supplies the WHERE that the year condition, which starts with AND,
    // needs before it.
    for (const QString& tabella : tabelle)
        if (!tabella.trimmed().isEmpty())
            massimi << QStringLiteral("SELECT MAX(") + campo + QStringLiteral(") AS Massimo FROM ") + tabella +
                           QStringLiteral(" WHERE ") + campo + QStringLiteral(" IS NOT NULL") + condizione;
    if (massimi.isEmpty())
        return 1;
    // Two tables with highest numbers 12 and 15 give 15 here, and so 16 as the answer.
    const QString sql = QStringLiteral("SELECT MAX(Massimo) AS Massimo FROM (") +
                        massimi.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") Numeri");

    GestRecordset rs;
    const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    if (rs.RecordsetVuoto(handle))
        return 1;
    // A MAX without grouping returns a row even when nothing matches, with a null value, so the
    // empty check above is not enough.
    const QVariant valore = rs.ValoreCampo(handle, QStringLiteral("Massimo"));
    if (valore.isNull() || !valore.isValid())
        return 1;
    const qint32 massimo = rs.ValoreCampo(handle, QStringLiteral("Massimo"), TipoValore::Lungo).toInt();
    // Tested before adding, because signed overflow is undefined behaviour in C++.
    if (massimo == std::numeric_limits<qint32>::max())
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow: numero di documento oltre il massimo"),
                               QStringLiteral("ProssimoNumero"));
    return massimo + 1;
}

} // namespace shell
