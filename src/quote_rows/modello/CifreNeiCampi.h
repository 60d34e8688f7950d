#pragma once

#include <QString>
#include <optional>

#include "FinestraDettaglioPreventivo.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// The decimals the quote gives the row's figures: unit prices, row totals and quantities.
struct DecimaliCifre {
    int prezzo = 2;
    int importo = 2;
    int quantita = 2;
};

// The decimals of the quote the rows window works on: its currency's and the company's quantity decimals.
DecimaliCifre DecimaliDellaQuota(const ContestoDettaglio& contesto);

// A figure of the row (quantity, unit price, else total) as its box shows it: its decimals, thousands points, a
// price or total of 0 as "0,00" and a quantity of 0 blank. A blank figure shows blank.
QString TestoCifra(CampoRigaPreventivo campo, const std::optional<double>& cifra, const DecimaliCifre& decimali);

} // namespace quote_rows
