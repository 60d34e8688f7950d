/*
 * Runs one statement with positional values: each is converted for the connection's dialect and
 * bound in list order, so the list must follow the placeholders. Riconnessione::Ripristina comes
 * before the query is created on the connection.
 */
#include "IstruzioneLegata.h"

#include <QSqlError>

#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "Riconnessione.h"

QSqlQuery EseguiLegata(const QSqlDatabase& db, const QString& sql, const QVariantList& valori, const QString& origine) {
    const Dialetto dialetto = DialettoDi(db);
    Riconnessione::Ripristina(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), origine);
    for (const QVariant& v : valori)
        q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, v));
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), origine);
    return q;
}
