#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace quote_rows {

// The sales orders that other programs made from a quote row. The order rows name their source row by the
// quote's year and number and the row's permanent number RigLiv, which no insertion, deletion or paste
// changes, and by the source kind "P" (rows made from an order say "O"). Only read.
class OrdiniDellaRiga {
public:
    // The order rows made from row `rigLiv` of quote `anno`/`numRif`, in order of order and row: the columns
    // Anno, NumRif, PrefDoc, NumDoc, DataDoc and Qta. The query is run on the program's connection; throws
    // ErroreEsecuzione.
    static QSqlQuery Leggi(qint16 anno, qint32 numRif, qint32 rigLiv);
    // The width in twips of each column, by name.
    static const std::vector<std::pair<const char*, int>>& Larghezze();
};

} // namespace quote_rows
