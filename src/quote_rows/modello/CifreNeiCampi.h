#pragma once

#include <QString>
#include <QVariant>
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

// A figure of the row as its box shows it. Quantity, unit price and total: their decimals, thousands points, a
// price or total of 0 as "0,00" and a quantity of 0 blank; packs, conversion factor and commissions as bare numbers. A
// blank figure shows blank.
QString TestoCifra(CampoRigaPreventivo campo, const std::optional<double>& cifra, const DecimaliCifre& decimali);

// A figure as a worked-out value gives it: none for a null value or a blank text.
std::optional<double> CifraDelValore(const QVariant& valore);

} // namespace quote_rows
