/*
 * Throws the totals' run-time errors as ErroreEsecuzione, each function pairing one number of
 * NumeriErroreTotali with its fixed Italian message and passing on the caller's origin text.
 */
#include "ErroriTotali.h"

#include "ErroreEsecuzione.h"

namespace totals {

// Declared noreturn, like the other three: the body must leave by throwing, since coming back
// would be undefined behaviour.
void SollevaArgomentoNonValido(const QString& origine) {
    throw ErroreEsecuzione(NumeriErroreTotali::ArgomentoNonValido,
                           QStringLiteral("Chiamata di routine o argomento non validi"), origine);
}

void SollevaIndiceFuoriIntervallo(const QString& origine) {
    throw ErroreEsecuzione(NumeriErroreTotali::IndiceFuoriIntervallo,
                           QStringLiteral("Indice non compreso nell'intervallo"), origine);
}

void SollevaChiaveGiaUsata(const QString& origine) {
    throw ErroreEsecuzione(NumeriErroreTotali::ChiaveGiaUsata,
                           QStringLiteral("Questa chiave è già associata a un elemento di questo insieme"), origine);
}

void SollevaOggettoNonImpostato(const QString& origine) {
    throw ErroreEsecuzione(NumeriErroreTotali::OggettoNonImpostato,
                           QStringLiteral("Variabile oggetto o variabile del blocco With non impostata"), origine);
}

} // namespace totals
