#pragma once

#include <QAbstractItemView>

class QTableView;

// What every grid on screen does the same way, whichever window shows it and whatever model it shows.
namespace vista_griglia {

// Brings grid line `linea` (0-based) into sight as `modo` asks, even when the current column or the first
// columns are hidden (a hidden column's cell is never scrolled to). A line out of the rows does nothing.
void MostraLinea(QTableView& griglia, int linea, QAbstractItemView::ScrollHint modo = QAbstractItemView::EnsureVisible);

} // namespace vista_griglia
