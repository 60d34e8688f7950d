#include "Schema.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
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

void CreaFileDittaDemo(const QString& percorso) {
    {
        QFile nuovo(percorso);
        if (!nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw ErroreEsecuzione(3024, QStringLiteral("Impossibile creare il file ") + percorso);
    }
    try {
        GestConnessioni gestore;
        QSqlDatabase db = gestore.DatabaseConnessione(gestore.ApriConnessione(percorso));
        CreaSchema(db);
        CreaDittaDemo(db);
    } catch (...) {
        QFile::remove(percorso); // a half-made company file is worse than none; the error goes on
        throw;
    }
}

} // namespace schema
