#pragma once

class QWidget;

// A window's saved size and place: width, height, left and top in twips, with -2 for a maximised window, -1 for
// the full screen width (height) from the left (top) edge, and 0 for "keep the window's own".
namespace shell {

// Applies the four values to the window: -2 in width or height maximises it and nothing else changes; -1 puts it
// at the left (top) edge across the whole screen width (height); 0 keeps that measure; any other value is applied
// unchanged, without comparing it with the screen.
void ImpostaDimForm(QWidget* finestra, long plWidth, long plHeight, long plLeft, long plTop);

// Reads the four values from the window: -2, -2, 0, 0 when it is maximised; a width (height) equal to the screen's
// reads -1 with left (top) 0; otherwise the measures in whole twips.
void LeggiDimForm(const QWidget* finestra, long& plWidth, long& plHeight, long& plLeft, long& plTop);

} // namespace shell
