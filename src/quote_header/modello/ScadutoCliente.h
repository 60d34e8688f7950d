#pragma once

#include <QDate>
#include <QString>

// A customer's (or supplier's) unpaid instalments due on or before a quote's date, read without a window.
namespace quote_header {

struct ScadutoCliente {
    qint64 quante = 0; // unpaid instalments due; 0 none
    qint64 giorni = 0; // days from the earliest of them to the date; 0 when its due date is unreadable
    // What is due, in Lire and in Euro: in less out for a customer, out less in for a supplier.
    double lire = 0;
    double euro = 0;
};

// The unpaid instalments of account `conto` ("06-01-0001") of kind `tipo` ("3" customer, "2" supplier) due on or
// before `data`: neither registered as paid nor with a payment date. A failure throws the database's error.
ScadutoCliente LeggiScadutoCliente(const QString& conto, const QString& tipo, const QDate& data);

} // namespace quote_header
