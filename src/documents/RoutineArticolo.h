#pragma once

#include <QString>
#include <QVariant>

#include "ArticoliRoutine.h"

namespace documents {

// The level placeholder of price, cost and discount rows that do not depend on a level.
inline const QString LivelloNessuno = util::SegnapostoLivello();

// The three parts of an account code written with or without dashes ("01-02-000123" or "0102000123"):
// group = the first two characters; ledger = two characters from position 4 (with dashes) or 3; account = the rest
// from position 7 (with dashes) or 5. Short codes give shorter (possibly empty) parts. Raises nothing.
void DividiConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto);

// True when the text, trimmed, equals `lettera` without regard to case.
bool UgualeA(const QString& testo, const QString& lettera);

} // namespace documents
