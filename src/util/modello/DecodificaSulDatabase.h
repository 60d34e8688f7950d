#pragma once

#include <QSqlDatabase>
#include <functional>

#include "DecodificaCodici.h"
#include "DecodificaValori.h"

namespace util {

// The decoding of code values on a database connection, with no lookup component: the same decoding the
// component runs, for the libraries that show nothing when no window is about (their tests). Adds the
// inactive-article condition as the component's seam does.
class DecodificatoreSulDatabase final : public DecodificatoreValori {
public:
    // `database` is asked at each decoding.
    explicit DecodificatoreSulDatabase(std::function<QSqlDatabase()> database);
    explicit DecodificatoreSulDatabase(const QSqlDatabase& db);

    QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore, const QVariant& contesto,
                              int intero5, int intero6, const QString& colonna, int intero8, QVariant& colonne,
                              const QString& filtro) override;

private:
    DecodificaCodici m_codici;
};

// Puts behind the seam a decoder on the program's primary connection (ggGestConn, gsConnPrimaria), asked at each
// decoding; with no connection manager a decoding raises 91. Answers the decoder there before.
std::unique_ptr<DecodificatoreValori> UsaDecodificaSulDatabase();

} // namespace util
