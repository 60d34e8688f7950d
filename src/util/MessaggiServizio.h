#pragma once

#include <QList>
#include <QString>

namespace util {

// A message a widget-free service hands back instead of showing it: the window that called the service raises
// it with MostraMessaggi, so the service stays usable where no window is (rows read from a file, tests).
struct MessaggioServizio {
    enum class Tipo {
        Errore,           // the error box (exclamation, OK only): "Errore(<suite number>): <testo>"
        AvvisoPromozione, // the promotion notice of an article price, `testo` the promotion's description
    };
    Tipo tipo = Tipo::Errore;
    QString testo;
    long numero = 0; // the run-time error number, for Errore
};
using MessaggiServizio = QList<MessaggioServizio>;

// Shows each message in order with the dialog the program uses for its kind.
void MostraMessaggi(const MessaggiServizio& messaggi);

} // namespace util
