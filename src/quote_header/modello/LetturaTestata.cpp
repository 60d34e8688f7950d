/*
 * Runs bound queries and column checks on the primary connection, which one helper fetches anew
 * for each call.
 */
#include "LetturaTestata.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "IstruzioneLegata.h"

namespace quote_header {

namespace {

// The missing connection manager is reported as a program error before the pointer is used;
// `origine` travels with it to name the caller.
QSqlDatabase Primario(const QString& origine) {
    const shell::Globali& g = shell::globali();
    if (!g.ggGestConn)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"), origine);
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

} // namespace

QSqlQuery Interroga(const QString& sql, const QVariantList& valori, const QString& origine) {
    return EseguiLegata(Primario(origine), sql, valori, origine);
}

// Only the column name is trimmed; the table name is passed on exactly as given.
bool ColonnaEsistente(const QString& tabella, const QString& colonna) {
    // asked of the catalogue: PostgreSQL's driver takes "PianoConti" literally and finds no such table
    return DialettoSql::CampoEsiste(Primario(QStringLiteral("frmPrvTest")), tabella, colonna.trimmed());
}

} // namespace quote_header
