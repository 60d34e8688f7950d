#pragma once

#include "Importo.h"

#include <QString>
#include <QVariant>

// Withholding tax from a coded rate, the reduction of an agent's commission by the row's discount, and the key of
// the cost-centre items of a revenue account in the VAT summary.
namespace util {

// The withholding on `importo` for the code: below 100 a plain rate on the whole amount (the amount unchanged);
// 100 or more packs a rate and a share (DividiCodRitenuta): the amount becomes its share rounded by "A" to
// `decimali`, and the result is that times the rate. The result is not rounded. Throws Overflow when the
// amount's share does not fit an amount.
double CalcolaRitenuta(Importo& importo, double codice, int decimali);

// Splits a code of 100 or more: rate = integer part / 100; share = the code's four decimal digits / 100,
// a share of 0 meaning 100 (2000.5 is 20 % on 50 %; 100 is 1 % on the whole amount).
void DividiCodRitenuta(double codice, double& aliquota, double& quota);

// The commission percentage after the reduction for the row's discount. `decimali` Empty reads the personal
// parameter "Tutti"/"RidPercAgenti" (not set: -1, no reduction); a negative value, a blank commission or a
// reduction of -1 give the commission unchanged. A positive reduction (the table discount's, the quantity
// discount's, or both in cascade, by `modoScontoQta`) is applied directly; otherwise the table ScontiProvv
// gives the reduction for the row's discount. Never below 0. Any failure is shown in the error box and
// answers the commission unchanged.
QVariant RiduzioneProvvigione(const QString& sconto, const QVariant& provvigione, const QVariant& decimali,
                              double riduzioneTabella, double riduzioneQta, const QString& modoScontoQta);

// "C" + cost centre + "D" + accrual period.
QString ChiaveControP(const QString& centroCosto, const QString& competenza);

} // namespace util
