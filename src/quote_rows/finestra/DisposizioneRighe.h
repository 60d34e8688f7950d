#pragma once

class QWidget;

namespace quote_rows {

struct AspettoRighe;

// The rows window's controls laid out by the window's size, at the window's zoom: the toolbar and the fixed strip
// take its width, the grid takes the height the fixed parts leave over (never under its least), and the row, the
// tab strip, the pages and the totals strip follow the grid's bottom. False, with nothing moved, on a form without
// its pages.
namespace DisposizioneRighe {

bool Disponi(QWidget& finestra, const AspettoRighe& ui);

} // namespace DisposizioneRighe
} // namespace quote_rows
