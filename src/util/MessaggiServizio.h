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
        RiquadroErrore,   // the program's error box (button "&Ok"): "Errore(<suite number>): <testo>"
        Comunicazione,    // the program's message box with `testo` and the button "&Ok"
        Avviso,           // the system message box under the application title: exclamation, OK only
        Nota,             // the system message box under the application title: no icon, OK only
    };
    Tipo tipo = Tipo::Errore;
    QString testo;
    long numero = 0; // the run-time error number, for Errore and RiquadroErrore
};
using MessaggiServizio = QList<MessaggioServizio>;

// The error being handled (inside a catch block) as the error box: its message, then " - " and its origin when
// there is one.
MessaggioServizio RiquadroErroreCorrente();

// Shows each message in order with the dialog the program uses for its kind.
void MostraMessaggi(const MessaggiServizio& messaggi);

} // namespace util
