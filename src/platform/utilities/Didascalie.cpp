/*
 * Trims a label's text and drops one closing colon, trimming again so that "Nome :" gives "Nome".
 */
#include "Didascalie.h"

#include "UtilGenerali.h"

QString DidascaliaEtichetta(const QWidget* etichetta) {
    return DidascaliaDiTesto(UtilGenerali::TestoControllo(etichetta));
}

QString DidascaliaDiTesto(const QString& testo) {
    QString didascalia = testo.trimmed();
    if (didascalia.endsWith(QLatin1Char(':')))
        didascalia.chop(1);
    return didascalia.trimmed();
}
