#pragma once

#include <optional>

namespace quote_rows {

// What a step of the row's work worked out that the row shows again even when its value did not change.
struct RicalcolatiRiga {
    bool promozione = false;                // the promotion flag
    bool scontoTotale = false;              // the total discount's percentage and validity
    bool importi = false;                   // the amounts, with the total's Lire and Euro values ...
    std::optional<double> totaleConvertito; // ... of this total, as the amounts step left it
    bool iva = false;                       // the VAT code's margin rule, with the reason of its error
};

} // namespace quote_rows
