#pragma once

#include "Ddl.h"
#include "Descrizione.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace schema {

// Creates every table of the company database on db (SQLite or PostgreSQL) in one transaction.
// Fails with ErroreEsecuzione and an Italian message (nothing is left created) when any table cannot be
// made, for example because a table of that name is already there.
void CreaSchema(QSqlDatabase& db);

// Fills a freshly created schema with the demo company, in one transaction, with bound values only;
// `oggi` gives the year of the quote numbering row and the dates of the price lists.
// Fails with ErroreEsecuzione and an Italian message, leaving nothing written.
void CreaDittaDemo(QSqlDatabase& db, const QDate& oggi = QDate::currentDate());

// Writes the demo company into a new SQLite file: the file is created readable and writable by its owner only
// (it holds customers' data), then the schema and the demo company go in. Fails with ErroreEsecuzione when the
// file already exists or cannot be created or filled; nothing is left behind on failure.
void CreaFileDittaDemo(const QString& percorso);

} // namespace schema
