/*
 * Turns loosely typed values into numbers, rounds them and divides them, raising run-time errors
 * with the caller's origin instead of returning a doubtful result. Rounding tries a quick routine
 * first and falls back on the utility component.
 */
#include "LetturaNumeri.h"

#include "ArrotondamentoDecimale.h"

#include "ErroreEsecuzione.h"
#include "Importo.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <cmath>

namespace util {

namespace {
using NumeriErrore::UsoNonValidoDiNull;
}

double NumeroDa(const QVariant& valore, const char* origine) {
    if (!valore.isValid())
        return 0;
    // Comes after the test for Empty, which counts as 0, while Null is an error.
    if (EUnNull(valore))
        throw ErroreEsecuzione(UsoNonValidoDiNull, QStringLiteral("Uso non valido di Null"),
                               QString::fromLatin1(origine));
    // A custom type has no constant id for the switch below, so it is taken out first.
    if (valore.metaType() == QMetaType::fromType<Importo>())
        return valore.value<Importo>().inDouble();
    switch (valore.metaType().id()) {
    case QMetaType::Bool:
        return valore.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: {
        const QString testo = valore.toString();
        if (testo.trimmed().isEmpty())
            return 0;
        if (const auto n = UtilGenerali::LeggiNumero(testo))
            return *n;
        break;
    }
    default: {
        bool ok = false;
        const double n = valore.toDouble(&ok);
        if (ok)
            return n;
        break;
    }
    }
    throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"),
                           QString::fromLatin1(origine));
}

double ArrotondaDecimali(double valore, const QString& modo, int decimali) {
    // Every row of a big document comes through here: the quick road gives the general routine's very result.
    if (modo.size() == 1)
        if (const auto r = ArrotondaDecimaliVeloce(valore, modo[0].toUpper().toLatin1(), decimali))
            return *r;
    // Reached when the mode is not a single character or the quick routine gives no answer.
    return ggUtil().Arrotonda(valore, modo, 1, -decimali);
}

double DividiControllato(double dividendo, double divisore, const char* origine) {
    if (divisore == 0)
        throw ErroreEsecuzione(NumeriErrore::DivisionePerZero, QStringLiteral("Divisione per zero"),
                               QString::fromLatin1(origine));
    const double q = dividendo / divisore;
    // A divisor that is not zero can still be too small: 1e300 / 1e-10 passes the range of a
    // double and gives infinity.
    if (!std::isfinite(q))
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), QString::fromLatin1(origine));
    return q;
}

} // namespace util
