/*
 * Joins services that show nothing to the program's dialogs: messages collected as data are shown
 * later, in list order, and questions are put at once and answered with the dialog's number. Error
 * numbers travel as raised and are turned into suite numbers only when shown.
 */
#include "MessaggiServizio.h"

#include <QVariant>

#include "ArticoliRoutine.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "MessaggiComuni.h"
#include "UtilGenerali.h"

namespace util {

MessaggioServizio RiquadroErroreCorrente() {
    const shell::DatiErrore d = shell::ErroreCorrente();
    MessaggioServizio m;
    m.tipo = MessaggioServizio::Tipo::RiquadroErrore;
    // the routine that raised the error is no news to the user: the message alone
    m.testo = d.messaggio;
    // Left unconverted, since MostraMessaggi applies NumeroErroreSuite itself; converting here
    // would do it twice.
    m.numero = d.numero;
    return m;
}

void MostraMessaggi(const MessaggiServizio& messaggi) {
    for (const MessaggioServizio& m : messaggi) {
        // There is no default: a kind added to Tipo needs its own case, or its messages are
        // dropped silently.
        switch (m.tipo) {
        case MessaggioServizio::Tipo::Errore:
            shell::MostraErrore(m.testo, QString::number(ggUtil().NumeroErroreSuite(m.numero)));
            break;
        case MessaggioServizio::Tipo::AvvisoPromozione:
            MsgPromozione(m.testo);
            break;
        case MessaggioServizio::Tipo::RiquadroErrore:
            shell::MsgErrfrm(m.testo, QVariant::fromValue(ggUtil().NumeroErroreSuite(m.numero)));
            break;
        case MessaggioServizio::Tipo::Comunicazione:
            shell::MsgCom(m.testo);
            break;
        case MessaggioServizio::Tipo::Avviso:
            dialoghi().MsgBox(m.testo, Msg::OkSolo | Msg::Esclamativo, shell::TitoloApplicazione());
            break;
        case MessaggioServizio::Tipo::Nota:
            dialoghi().MsgBox(m.testo, Msg::OkSolo, shell::TitoloApplicazione());
            break;
        }
    }
}

int DomandeConDialoghi::Chiedi(const DomandaServizio& d) {
    // A caption past the end of the list becomes an Empty argument: with two captions, pulsante(2)
    // is Empty. The first caption falls back on "&Ok".
    const auto pulsante = [&d](int i) { return i < d.pulsanti.size() ? QVariant(d.pulsanti.at(i)) : QVariant(); };
    return shell::MsgCom(d.testo, d.pulsanti.value(0, QStringLiteral("&Ok")), pulsante(1), pulsante(2),
                         d.titolo.isEmpty() ? QVariant() : QVariant(d.titolo));
}

} // namespace util
