#pragma once

#include <QString>

namespace quote_rows {

// The checks of a row's field that need nothing but the values: what leaving the field tests before it works
// anything out.

// A text typed into a numeric field that is no number; a blank one is valid (it stands for 0).
bool NumeroNonValido(const QString& testo);

// A stored row's quantity at or under what was processed of it; a row with nothing processed may hold any
// quantity, 0 included.
bool QuantitaSottoEvasa(double quantita, double evasa);

// The units of an article and the conversion factor of each, as the article gives them.
struct UnitaArticolo {
    QString generale;
    QString acquisti, fattoreAcquisti;
    QString vendite, fattoreVendite;
};

// The conversion factor of the unit typed into the row (letter case aside): the sales unit's, the purchase
// unit's, 1 for the article's general unit, blank for any other unit.
QString FattorePerUnita(const QString& unita, const UnitaArticolo& articolo);

} // namespace quote_rows
