#pragma once

#include <QSize>

class QWidget;

// A window's saved size and place: width, height, left and top in twips, with -2 for a maximised window, -1 for
// the full screen width (height) from the left (top) edge, and 0 for "keep the window's own".
namespace shell {

// Applies the four values to the window: -2 in width or height maximises it and nothing else changes; -1 puts it
// at the left (top) edge across the whole screen width (height); 0 keeps that measure; any other value is applied
// as it is. Then the window is kept in the screen's work area (TieniNelloSchermo): a size saved on a larger screen
// or a place off this one never hides part of the window.
void ImpostaDimForm(QWidget* finestra, long plWidth, long plHeight, long plLeft, long plTop);

// The size a window may have so that it fits the work area with its title bar and borders, in pixels.
QSize SpazioPerFinestra();

// Keeps a window that is not maximised inside the screen's work area, title bar and borders included: a larger
// window is made as large as the area allows, and one placed by the program (or already shown) that reaches out
// of the area is moved in. A window the window manager has yet to place keeps its free placement.
void TieniNelloSchermo(QWidget* finestra);

// Reads the four values from the window: -2, -2, 0, 0 when it is maximised; a width (height) equal to the screen's
// reads -1 with left (top) 0; otherwise the measures in whole twips.
void LeggiDimForm(const QWidget* finestra, long& plWidth, long& plHeight, long& plLeft, long& plTop);

} // namespace shell
