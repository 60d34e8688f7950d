/*
 * Pairs transaction steps on a workspace with an isolation-level statement on a connection, and
 * answers whether tables and columns exist. Begin, commit and roll back each run the workspace
 * operation through ggUtil() first and then share one helper for the isolation statement, so a
 * failure there cannot undo or block the work already begun or ended. The schema questions share
 * another helper, which finds the database through the program-wide manager and turns failures
 * into false.
 */
#include "Transazioni.h"

#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "UtilGenerali.h"

namespace shell {

namespace {

const QString kLetturaNonConfermata = QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED");
const QString kLetturaConfermata = QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");

int indiceArea(const QVariant& indice) {
    // A value that does not convert to a number also gives 0, so "2" selects workspace 2 but "abc"
    // selects the same workspace as a missing index.
    return indice.isValid() && !indice.isNull() ? indice.toInt() : 0;
}

QString connessioneOPrimaria(const QString& connessione) {
    // Trimming serves only the blank test: "  " becomes the primary connection, while " A " is
    // returned with its spaces.
    return connessione.trimmed().isEmpty() ? globali().gsConnPrimaria : connessione;
}

// The isolation statement, only on a database-server connection; every failure here is ignored.
void passoIsolamento(GestConnessioni* gestore, bool principale, const QString& connessione, const QString& sql) {
    GestConnessioni* g = principale ? globali().ggGestConn : gestore;
    // With `principale` false and no `gestore` passed, the isolation step is left out, yet the
    // workspace operation has already taken place.
    if (!g)
        return;
    const QString nome = connessioneOPrimaria(connessione);
    bool server = true; // a property that cannot be read still lets the statement be tried
    try {
        server = g->LeggiProprieta(nome + QStringLiteral(":DbTipoSql"), 12).toBool();
    } catch (const ErroreEsecuzione&) {
        // An unreadable property: the statement is tried, as said above.
    }
    if (!server)
        return;
    try {
        g->EseguiSql(nome, sql, 64);
    } catch (const ErroreEsecuzione&) {
        // The isolation level is a hint to the server: the transaction works without it.
    }
}

} // namespace

QVariant IniziaTrans(const QVariant& indice, bool flag, GestConnessioni* gestore, bool principale,
                     const QString& connessione) {
    ggUtil().AvviaTransDao(indiceArea(indice), flag);
    passoIsolamento(gestore, principale, connessione, kLetturaNonConfermata);
    return QVariant();
}

QVariant ConfermaTrans(const QVariant& indice, bool flag, GestConnessioni* gestore, bool principale,
                       const QString& connessione) {
    ggUtil().ConfermaTransDao(indiceArea(indice), flag);
    passoIsolamento(gestore, principale, connessione, kLetturaConfermata);
    return QVariant();
}

QVariant AnnullaTrans(const QVariant& indice, bool flag, GestConnessioni* gestore, bool principale,
                      const QString& connessione) {
    ggUtil().AnnullaTransDao(indiceArea(indice), flag);
    passoIsolamento(gestore, principale, connessione, kLetturaConfermata);
    return QVariant();
}

namespace {

// `domanda` runs inside the try, so an ErroreEsecuzione from the lookup or from the question
// itself gives false. Callers therefore cannot tell "does not exist" from "could not be asked".
template <typename Domanda> bool chiediSchema(const QString& connessione, Domanda domanda) {
    GestConnessioni* g = globali().ggGestConn;
    if (!g)
        return false;
    try {
        return domanda(g->DatabaseConnessione(connessioneOPrimaria(connessione)));
    } catch (const ErroreEsecuzione&) {
        return false;
    }
}

} // namespace

bool EsisteTabella(const QVariant& tabella, const QString& connessione) {
    // Capturing by reference is sound because the question is run before chiediSchema returns and
    // is not kept.
    return chiediSchema(connessione,
                        [&](const QSqlDatabase& db) { return DialettoSql::TabellaEsiste(db, tabella.toString()); });
}

bool EsisteCampo(const QVariant& tabella, const QVariant& campo, const QString& connessione) {
    return chiediSchema(connessione, [&](const QSqlDatabase& db) {
        return DialettoSql::CampoEsiste(db, tabella.toString(), campo.toString());
    });
}

} // namespace shell
