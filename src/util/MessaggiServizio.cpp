/*
 * Raises queued messages one by one in list order, converting an error's number to its suite
 * number just before its box is shown; the list itself stays unchanged.
 */
#include "MessaggiServizio.h"

#include <QVariant>

#include "ArticoliRoutine.h"
#include "ErroreCorrente.h"
#include "UtilGenerali.h"

namespace util {

void MostraMessaggi(const MessaggiServizio& messaggi) {
    for (const MessaggioServizio& m : messaggi) {
        switch (m.tipo) {
        case MessaggioServizio::Tipo::Errore:
            shell::MostraErrore(m.testo, QString::number(ggUtil().NumeroErroreSuite(m.numero)));
            break;
        case MessaggioServizio::Tipo::AvvisoPromozione:
            MsgPromozione(m.testo);
            break;
        }
    }
}

} // namespace util
