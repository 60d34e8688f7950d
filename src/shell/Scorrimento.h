#pragma once

class QScrollArea;
class QSize;
class QWidget;

// A window still larger than the screen at the smallest legible zoom scrolls instead of shrinking further: its
// controls move into a scroll area that fills the window, where they keep the places they had at the window's
// full size, so that each of them can be reached.
namespace shell {

// The smallest zoom a window is shrunk to for the screen: the designed 8-point texts stay readable there.
inline constexpr double kZoomMinimo = 0.8;

// Makes `finestra`, laid out at its present size, scroll within a window no larger than `spazio`. A window
// made scrollable before keeps its scroll area (its contents take the present size again). A window whose
// controls a layout manager places is left alone (answers false): its layout keeps it as large as it needs.
bool RendiScorrevole(QWidget& finestra, const QSize& spazio);

// The scroll area of a window made scrollable; nullptr for any other.
QScrollArea* AreaScorrimento(const QWidget& finestra);

} // namespace shell
