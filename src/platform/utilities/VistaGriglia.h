#pragma once

#include <QAbstractItemView>

class QTableView;

// What every grid on screen does the same way, whichever window shows it and whatever model it shows.
namespace vista_griglia {

// Brings grid line `linea` (0-based) into sight as `modo` asks, even when the current column or the first
// columns are hidden (a hidden column's cell is never scrolled to). A line out of the rows does nothing.
void MostraLinea(QTableView& griglia, int linea, QAbstractItemView::ScrollHint modo = QAbstractItemView::EnsureVisible);

// From now on, every shown column of the grid is at least as wide as the widest number it has shown, so that no
// number shows cut: the rows in sight are measured whenever the grid paints (after a reading, a change of rows,
// font or model, a scroll, a column made narrower). Texts other than numbers keep the widths they are given.
// Calling it again on the same grid does nothing more.
void NumeriInteri(QTableView& griglia);

} // namespace vista_griglia
