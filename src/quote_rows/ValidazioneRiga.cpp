/*
 * Stateless checks on the values of a row's field, without access to the window or its controls.
 */
#include "ValidazioneRiga.h"

#include "UtilGenerali.h"

namespace quote_rows {

bool NumeroNonValido(const QString& testo) {
    return !testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo);
}

bool QuantitaSottoEvasa(double quantita, double evasa) {
    return evasa > 0 && quantita <= evasa;
}

QString FattorePerUnita(const QString& unita, const UnitaArticolo& articolo) {
    const QString u = unita.toUpper();
    // The sales unit is tested first, so an article sold and bought in one unit gets the sales
    // factor.
    if (u == articolo.vendite.toUpper())
        return articolo.fattoreVendite;
    if (u == articolo.acquisti.toUpper())
        return articolo.fattoreAcquisti;
    if (u == articolo.generale.toUpper())
        return QStringLiteral("1");
    return QString();
}

} // namespace quote_rows
