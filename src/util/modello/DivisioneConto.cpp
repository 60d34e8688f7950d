/*
 * Hands the split to DefinizioniRicerca, sparing callers the header CodiceConto.h.
 */
#include "DivisioneConto.h"

#include "CodiceConto.h"

namespace util {

void DividiConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto) {
    DefinizioniRicerca::DividiCodiceConto(codice, gruppo, mastro, conto);
}

} // namespace util
