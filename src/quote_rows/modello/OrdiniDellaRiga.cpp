/*
 * Looks up the sales order rows that name a given quote row as their source, and gives the column
 * widths for showing them. The query is prepared with positional parameters, so the values must be
 * bound in the order of its question marks: kind, year, number, row.
 */
#include "OrdiniDellaRiga.h"

#include <QSqlError>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"

namespace quote_rows {

namespace {

// The source kind of a document row made from a quote.
const QString kProvPreventivo = QStringLiteral("P");

// Orders are joined on year and number together, since the number alone does not tell one order
// from another. The aliases are the names Larghezze uses, so a renamed column must change in both
// places.
const QString kSqlOrdiniRiga =
    QStringLiteral("Select OrdVenTest.Anno AS Anno, OrdVenTest.NumRif AS NumRif, OrdVenTest.PreDoc AS PrefDoc, "
                   "OrdVenTest.NumDoc AS NumDoc, OrdVenTest.DataDoc AS DataDoc, OrdVenDett.Qta AS Qta "
                   "FROM OrdVenDett INNER JOIN OrdVenTest ON OrdVenDett.NumRif = OrdVenTest.NumRif "
                   "AND OrdVenDett.Anno = OrdVenTest.Anno "
                   "Where OrdVenDett.TipoProv = ? And OrdVenDett.AnnoRifProv = ? And OrdVenDett.NumRifProv = ? "
                   "And OrdVenDett.RigaRifProv = ? "
                   "Order By OrdVenTest.Anno, OrdVenTest.NumRif, OrdVenDett.RigDet");

} // namespace

QSqlQuery OrdiniDellaRiga::Leggi(qint16 anno, qint32 numRif, qint32 rigLiv) {
    const auto& g = shell::globali();
    QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    const Dialetto dialetto = DialettoDi(db);
    QSqlQuery q(db);
    if (!q.prepare(kSqlOrdiniRiga))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestProv"));
    q.addBindValue(kProvPreventivo);
    q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, QVariant(int(anno))));
    q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, QVariant(numRif)));
    q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, QVariant(rigLiv)));
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestProv"));
    // The query comes back executed but before its first record: the caller must call next(),
    // which fails at once when no order was made from the row.
    return q;
}

const std::vector<std::pair<const char*, int>>& OrdiniDellaRiga::Larghezze() {
    static const std::vector<std::pair<const char*, int>> larghezze{
        {"Anno", 700}, {"NumRif", 800}, {"PrefDoc", 700}, {"NumDoc", 900}, {"DataDoc", 1200}, {"Qta", 700}};
    return larghezze;
}

} // namespace quote_rows
