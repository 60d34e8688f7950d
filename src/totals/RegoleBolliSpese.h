#pragma once

#include "Importo.h"

#include <QString>

#include <array>

namespace totals {

// One expense row's figures, as the footer's expense step reads them.
struct SpesaDaCalcolare {
    QString tipoAddebito; // "P" a percentage of the goods, "S" an amount per unit of weight, anything else fixed
    double percentuale = 0;
    double importo = 0;
    double minimo = 0; // 0: no bound
    double massimo = 0;
    Importo merceImpon; // the goods total net of VAT
    double peso = 0;    // the document's weight
    int numDec = 0;     // the document currency's decimals
};

// The expense's amount, rounded to the currency: a percentage or a weight charge kept within its bounds (the lower
// one winning); a fixed charge applies only while the goods total lies in the range its bounds give, and a lone
// bound acts the other way round (a lone minimum is the largest goods total charged, a lone maximum the smallest).
Importo ImportoSpesa(const SpesaDaCalcolare& spesa);

// The stamp table's brackets of bank receipts, 1..5 used.
using ScaglioniBolli = std::array<Importo, 6>;

// The stamp of one bill of exchange: a proportional stamp (per thousand) of its share of the base, rounded up to
// the table's step, never below `minimo`.
Importo BolloTratta(const Importo& base, int numScadenze, const Importo& perMille, const Importo& arrotondamento,
                    const Importo& minimo);
// The stamp of one bank receipt: that of the first bracket whose limit holds one bill together with the stamps of
// all the bills; the last bracket's when none does.
Importo BolloRicevuta(const Importo& base, int numScadenze, const ScaglioniBolli& limiti, const ScaglioniBolli& bolli);

} // namespace totals
