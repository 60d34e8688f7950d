#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Read-only queries of the header window on the primary connection, with their values bound.
namespace quote_header {

// The query run forward-only and positioned before its first row; a failure throws the database's error.
QSqlQuery Interroga(const QString& sql, const QVariantList& valori, const QString& origine);

// True when the table of the primary connection has that column (names compared without regard to case).
bool ColonnaEsistente(const QString& tabella, const QString& colonna);

} // namespace quote_header
