#include "Schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include "ErroriDatabase.h"
#include "GuardiaTransazione.h"

namespace schema {

void CreaSchema(QSqlDatabase& db) {
    const Dialetto dialetto = DialettoDi(db);
    const QStringList istruzioni = IstruzioniDdl(dialetto);
    // The query outlives the transaction, so a failed statement is rolled back before the query is freed.
    QSqlQuery q(db);
    GuardiaTransazione transazione(db);
    for (const QString& istruzione : istruzioni) {
        if (!q.exec(istruzione)) {
            const QString oggetto = istruzione.section(QLatin1Char('('), 0, 0).trimmed();
            throw ErroreEsecuzione(
                ErroriDatabase::NumeroErrore(q.lastError()),
                QStringLiteral("Impossibile creare lo schema del database (%1): %2").arg(oggetto, q.lastError().text()),
                QStringLiteral("CreaSchema"));
        }
    }
    transazione.Conferma();
}

} // namespace schema
