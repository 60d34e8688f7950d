/*
 * Builds an error list in the caller's own text and counter, which must be passed back together
 * for the list to continue.
 */
#include "ElencoErrori.h"

#include "UtilGenerali.h"

namespace totals {

namespace {
constexpr int kMassimoRighe = 30;
}

void AggiungiErrore(QString& testo, int& conteggio, long numero, const QString& descrizione, const QString& dove) {
    // Tested before counting: 29 writes the thirtieth line, 30 the dots, 31 nothing.
    if (conteggio == kMassimoRighe)
        testo += QStringLiteral("..............");
    else if (conteggio < kMassimoRighe)
        testo += QStringLiteral("Errore n°") + QString::number(ggUtil().NumeroErroreSuite(numero)) +
                 QStringLiteral(" : ") + descrizione + QStringLiteral(" in ") + dove + QStringLiteral("\r\n");
    // Counts past the limit too, or every later error would add the dots again.
    ++conteggio;
}

} // namespace totals
