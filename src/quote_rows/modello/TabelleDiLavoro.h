#pragma once

#include <QSqlDatabase>
#include <QString>

#include "GestConnessioni.h"
#include "Globali.h"

namespace quote_rows {

// The program's primary connection, which holds the quote's working rows tables.
inline QSqlDatabase DbPrimario() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// Runs a statement on the primary connection; the rows it changed. Throws ErroreEsecuzione.
inline long EseguiSuPrimario(const QString& sql) {
    const auto& g = shell::globali();
    return g.ggGestConn->EseguiSql(g.gsConnPrimaria, sql);
}

} // namespace quote_rows
