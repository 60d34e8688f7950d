#pragma once

#include <QString>

namespace DefinizioniRicerca {

// Splits an account code into group (2 characters), ledger (2) and account (the rest): with dashes
// ("06-01-0001") the ledger starts at the 4th character and the account at the 7th, without at the 3rd and 5th.
void DividiCodiceConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto);

} // namespace DefinizioniRicerca
