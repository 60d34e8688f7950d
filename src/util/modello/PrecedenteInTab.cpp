/*
 * Finds the tab position just before a limit.
 */
#include "PrecedenteInTab.h"

namespace util {

int PrecedenteInTab(int limite, const QList<int>& posizioni) {
    int migliore = 0;
    int tabMigliore = -1;
    for (int i = 0; i < posizioni.size(); ++i) {
        const int t = posizioni.at(i);
        // Strictly greater keeps the earlier on ties: limit 5 over {3, -1, 4, 4} gives 2.
        if ((limite < 0 || t < limite) && t > tabMigliore) {
            migliore = i;
            tabMigliore = t;
        }
    }
    return migliore;
}

} // namespace util
