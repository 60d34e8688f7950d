#pragma once

#include <QString>

#include "MessaggiServizio.h"

namespace quote_header {

// What the frame of the declaration of intent is worked out from.
struct RichiestaDicIntenti {
    bool senzaCliente = true; // the quote has no customer
    bool senzaCodice = true;  // no declaration is chosen for the quote
    QString intestatario;     // the customer's account as typed ("06-01-0001")
    int numero = 0;           // the declaration chosen
    QString dicIntentiCli;    // the customer's own declaration-of-intent value
    QString calcoloResiduo;   // the residual's rule: "F" invoices only, "D" with delivery notes, else with orders
    double proprio = 0;       // what this quote itself adds to the open orders
};

// The frame's values. With a customer and a declaration chosen, what the documents used and the residual; with a
// customer alone, only the customer's active declaration; without a customer, nothing.
struct QuadroDicIntenti {
    bool utilizzi = false;      // the used amounts and the residual apply
    bool dichiarazione = false; // the declaration's text and amount apply
    double fatture = 0;
    double ddt = 0;
    double ordini = 0;
    double dichiarato = 0;
    double residuo = 0;
    QString testo;         // the exemption text as it shows: "NO" (no declaration applies) shows nothing
    bool superata = false; // the used amounts together pass the declared one
};

// Reads the declaration of intent of a quote's customer and what the customer's invoices, delivery notes and
// open orders have used of it. It shows nothing: the services' errors come back as messages.
class DichiarazioneIntenti {
public:
    static QuadroDicIntenti Calcola(const RichiestaDicIntenti& richiesta, util::MessaggiServizio& messaggi);
    // The declared amount less what the rule counts: invoices always, delivery notes unless "F", orders unless
    // "F" or "D" (letter case and blanks ignored).
    static double Residuo(double dichiarato, double fatture, double ddt, double ordini, const QString& calcolo);
};

} // namespace quote_header
