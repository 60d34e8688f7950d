#pragma once

#include <QList>

namespace util {

// The position in `posizioni` (tab positions, -1 for none) of the highest one below `limite` (any when `limite` is
// below 0), the earlier on a tie; 0 when none qualifies. The entry order of the header and rows windows follows it.
int PrecedenteInTab(int limite, const QList<int>& posizioni);

} // namespace util
