/*
 * Runs queries with bound values on the program's primary connection and tells whether a table
 * there has a given column, raising an error under the caller's `origine` when no connection
 * manager is set.
 */
#include "LetturaTestata.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "IstruzioneLegata.h"

namespace quote_header {

namespace {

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

bool ColonnaEsistente(const QString& tabella, const QString& colonna) {
    const QSqlRecord campi = Primario(QStringLiteral("frmPrvTest")).record(tabella);
    // An unknown table yields an empty record, hence false; QSqlRecord compares column names
    // without regard to case.
    return !colonna.trimmed().isEmpty() && campi.indexOf(colonna.trimmed()) >= 0;
}

} // namespace quote_header
