#pragma once

#include "Descrizione.h"

#include <Dialetto.h>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QVariant>

namespace schema {

using ValoriRiga = QList<QPair<QString, QVariant>>;

// The value to bind for that column on that engine: on SQLite a date becomes 'YYYY-MM-DD' and a date-time
// 'YYYY-MM-DD HH:MM:SS'; everything else passes unchanged.
QVariant ValoreLegato(Dialetto dialetto, const Colonna& colonna, const QVariant& valore);

// Adds one row to a table of the description with bound values. A table or column that the description
// does not know, or a row the database refuses, throws ErroreEsecuzione (Italian message).
void Inserisci(QSqlDatabase& db, const QString& tabella, const ValoriRiga& valori);

} // namespace schema
