#pragma once

#include <QString>

namespace util {

// Splits an account code, with dashes ("06-01-0001") or without ("06010001"), into group, ledger and account.
void DividiConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto);

} // namespace util
