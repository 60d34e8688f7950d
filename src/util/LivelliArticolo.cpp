#include "LivelliArticolo.h"

#include "ArticoliRoutine.h"
#include "UtilGenerali.h"

namespace util {

void DescrLivelliArticolo(QString& articolo, QWidget* etichetta1, QWidget* etichetta2, int& numLivelli) {
    QString didascalia1;
    QString didascalia2;
    // The labels get their default captions even when the query below fails.
    UtilGenerali::ImpostaTestoControllo(etichetta1, QStringLiteral("Livello 1:"));
    UtilGenerali::ImpostaTestoControllo(etichetta2, QStringLiteral("Livello 2:"));
    DidascalieLivelliArticolo(articolo, didascalia1, didascalia2, numLivelli);
    UtilGenerali::ImpostaTestoControllo(etichetta1, didascalia1);
    UtilGenerali::ImpostaTestoControllo(etichetta2, didascalia2);
}

} // namespace util
