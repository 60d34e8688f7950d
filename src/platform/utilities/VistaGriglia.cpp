#include "VistaGriglia.h"

#include <QTableView>

namespace vista_griglia {

void MostraLinea(QTableView& griglia, int linea, QAbstractItemView::ScrollHint modo) {
    const QAbstractItemModel* modello = griglia.model();
    if (!modello || linea < 0 || linea >= modello->rowCount())
        return;
    // the current column when shown, else the one at the left edge: the grid does not scroll sideways for it
    int colonna = griglia.currentIndex().isValid() ? griglia.currentIndex().column() : -1;
    if (colonna < 0 || griglia.isColumnHidden(colonna))
        colonna = griglia.columnAt(0);
    for (int c = 0; colonna < 0 && c < modello->columnCount(); ++c)
        if (!griglia.isColumnHidden(c))
            colonna = c;
    if (colonna >= 0)
        griglia.scrollTo(modello->index(linea, colonna), modo);
}

} // namespace vista_griglia
