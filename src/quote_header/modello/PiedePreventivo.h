#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "TestataPreventivo.h"

// The footer of a stored quote as the totals engine computes it from its rows, level rows and expenses, without a
// window.
namespace quote_header {

struct PiedePreventivo {
    bool calcolato = false; // false: the engine refused, or a total passed the digits kept exact; `errori` says why
    QString errori;         // one line each, the last ending in a line break too
    int decimali = 2;       // the quote currency's decimals as the engine read them
    double totDocum = 0;
    double totImpon = 0;
    double totIva = 0;
    double totMerce = 0;
    double totSpese = 0;
    double imponRitAcc = 0; // the taxable amount of the withholding tax, and the tax
    double ritAcc = 0;
};

// The footer of quote `anno`/`numero` with the withholding percentage `percRitAcc` (-1: the stored one). A quote
// without rows is no error.
PiedePreventivo CalcolaPiede(int anno, long numero, double percRitAcc);

// A footer amount as the header shows it: grouped, with exactly `decimali` decimals; zero shows nothing.
QString ImportoPiede(double valore, int decimali);
// A footer total as the header shows it: grouped, with exactly `decimali` decimals, zero too ("0,00").
QString ImportoTotale(double valore, int decimali);
// An amount of the company currency as the header shows it: grouped, with that currency's decimals; a value read
// from the database (number or text with a decimal point). Null or no number gives an empty text.
QString ImportoDitta(const QVariant& valore);
// The document total `totale` of quote `testata` in the company currency, at the quote's exchange rate by the
// quote currency's `operatore`; none for a quote in the company currency.
std::optional<double> TotaleInMonetaDitta(const TestataPreventivo& testata, double totale, const QString& operatore);
// The withholding tax of code `codice` on `imponibile`, rounded up to the quote currency's `decimali`; none for no
// code or no tax.
std::optional<double> RitenutaMostrata(double imponibile, double codice, int decimali);

} // namespace quote_header
