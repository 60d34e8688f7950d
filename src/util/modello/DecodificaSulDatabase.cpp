/*
 * Runs value decodings straight on a database, handing them to an inner DecodificaCodici once the
 * filter is completed. The connection comes from a function or is given outright;
 * UsaDecodificaSulDatabase installs a decoder of the first sort.
 */
#include "DecodificaSulDatabase.h"

#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"

namespace util {

DecodificatoreSulDatabase::DecodificatoreSulDatabase(std::function<QSqlDatabase()> database) {
    m_codici.ImpostaDatabase(std::move(database));
}

DecodificatoreSulDatabase::DecodificatoreSulDatabase(const QSqlDatabase& db) {
    m_codici.ImpostaDatabase(db);
}

QVariant DecodificatoreSulDatabase::DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore,
                                                     const QVariant& contesto, int, int, const QString& colonna, int,
                                                     QVariant& colonne, const QString& filtro) {
    // The three integers play no part here. With false, "ArticoloCod" does not get the
    // inactive-article condition, "Articolo" does.
    return m_codici.DecodificaValore(campo, codice, valore, contesto, colonna, colonne,
                                     FiltroInattivi(campo, filtro, false));
}

std::unique_ptr<DecodificatoreValori> UsaDecodificaSulDatabase() {
    return ImpostaDecodificatoreValori(std::make_unique<DecodificatoreSulDatabase>([] {
        const auto& g = shell::globali();
        if (!g.ggGestConn)
            throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                                   QStringLiteral("Database delle ricerche non impostato"), QStringLiteral("util"));
        // Looked up inside the lambda, so the decoder can be installed before the connection
        // manager exists.
        return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    }));
}

} // namespace util
