#pragma once

#include <QString>
#include <QVariant>

#include "ArticoliRoutine.h"
#include "Confronti.h"
#include "DivisioneConto.h"

// The article, account and flag routines of the suite utilities, as the document services name them.
namespace documents {

// The level placeholder of price, cost and discount rows that do not depend on a level.
inline const QString LivelloNessuno = util::SegnapostoLivello();

using util::DividiConto;
using util::UgualeA;

} // namespace documents
