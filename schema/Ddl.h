#pragma once

#include "Descrizione.h"

#include <Dialetto.h>
#include <QString>
#include <QStringList>

namespace schema {

// The statements that create the whole schema on that engine, in order, without a closing ";".
// PostgreSQL's first statement makes sure the citext extension is there. ODBC is not a target of the
// schema: it throws ErroreEsecuzione.
QStringList IstruzioniDdl(Dialetto dialetto);

// The CREATE TABLE statement of one table.
QString CreaTabellaDdl(const Tabella& tabella, Dialetto dialetto);

// The CREATE INDEX statement of one index.
QString CreaIndiceDdl(const Indice& indice);

// The whole schema as a script: a heading comment, then each statement closed by ";".
QString ScriptDdl(Dialetto dialetto);

} // namespace schema
