#pragma once

#include <QString>

// The footer of a stored quote as the totals engine computes it from its rows, level rows and expenses, without a
// window.
namespace quote_header {

struct PiedePreventivo {
    bool calcolato = false; // false: the engine refused, `errori` says why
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

} // namespace quote_header
