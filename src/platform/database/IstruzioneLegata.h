#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A statement with its values bound as the engine stores them, run at once; a failure to prepare or run it
// is raised as the database error, with `origine` as its source. The result is read forward only.
QSqlQuery EseguiLegata(const QSqlDatabase& db, const QString& sql, const QVariantList& valori, const QString& origine);
