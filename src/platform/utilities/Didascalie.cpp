#include "Didascalie.h"

#include "UtilGenerali.h"

QString DidascaliaEtichetta(const QWidget* etichetta) {
    QString testo = UtilGenerali::TestoControllo(etichetta).trimmed();
    if (testo.endsWith(QLatin1Char(':')))
        testo.chop(1);
    return testo.trimmed();
}
