/*
 * Splits account codes by fixed positions and compares short flags without regard to case or outer
 * blanks.
 */
#include "RoutineArticolo.h"

#include "GestRecordset.h"
#include "Globali.h"
#include "MenuClient.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace documents {

void DividiConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto) {
    // "04-01-00123" and "040100123" both give "04", "01" and "00123".
    const bool trattini = codice.contains(QLatin1Char('-'));
    gruppo = codice.left(2);
    mastro = codice.mid(trattini ? 3 : 2, 2);
    conto = codice.mid(trattini ? 6 : 4);
}

bool UgualeA(const QString& testo, const QString& lettera) {
    return testo.trimmed().compare(lettera, Qt::CaseInsensitive) == 0;
}

} // namespace documents
