#pragma once

#include <QDate>
#include <QString>

#include "TestataPreventivo.h"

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

// What the header shows of its quote's overdue instalments: the red warning, and the days, count and balances
// (in the Lire and the Euro decimals of the company); all blank when there are none to show.
struct ScadutoDaMostrare {
    bool avviso = false;
    QString giorni, numero, lire, euro;
};

// True when the header looks at its quote's instalments again: a quote with a customer account and, when only a
// new quote is to show them (`soloNuovo`), a new one (`nuovo`). Otherwise only the warning goes.
bool ScadutoDaCercare(const TestataPreventivo& testata, bool soloNuovo, bool nuovo);
// The overdue instalments of the quote `testata`, read when it has a customer or supplier account, a document type
// and a date, all valid. The warning shows, with `soloNuovo`, past the document type's `giorniSoglia` days (0:
// never); the figures show from one day overdue. A failure throws the database's error.
ScadutoDaMostrare ScadutoDellaTestata(const TestataPreventivo& testata, bool soloNuovo, long giorniSoglia);

} // namespace quote_header
