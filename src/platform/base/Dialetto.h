#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>

// The database engines the program speaks to; the few SQL differences between them hang on this.
enum class Dialetto { SQLite, PostgreSQL, Odbc };

inline Dialetto DialettoDi(const QSqlDatabase& db) {
    const QString driver = db.driverName();
    if (driver.startsWith(QLatin1String("QPSQL")))
        return Dialetto::PostgreSQL;
    if (driver.startsWith(QLatin1String("QODBC")))
        return Dialetto::Odbc;
    return Dialetto::SQLite;
}
