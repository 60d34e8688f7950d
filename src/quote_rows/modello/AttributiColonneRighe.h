#pragma once

#include <QString>
#include <QVariant>

namespace quote_rows {

// The attributes of a column of the rows grid, as the rows controller asks them of the window.
class AttributiColonneRighe {
public:
    // Attribute `attributo` ("name", "type", "sourcefield", "sourcetable", "dataupdatable", "size", "fieldsize";
    // case and blanks ignored) of the grid's column `colonna` (a "table." prefix is dropped), read from the
    // table of the grid's query that holds it: the working rows first, then the articles, then the header.
    // Only the working rows' columns can be written. Never raises: a column that cannot be read answers the
    // attribute's default, an unknown attribute an invalid variant.
    static QVariant Attributo(const QString& colonna, const QVariant& attributo);
};

} // namespace quote_rows
