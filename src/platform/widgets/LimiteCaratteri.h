#pragma once

class QWidget;

// Makes text box `box` take at most `massimo` characters (0 or less: no limit): a line box by its own limit, a text
// area (plain or rich) by dropping what a key or a paste of the user adds beyond it, at the place it was added (a
// text the program writes into an area stays whole: the check before the write names it). Any other control is
// left as it is. Called again, the new limit replaces the old one.
void LimitaCaratteri(QWidget* box, int massimo);

// The limit LimitaCaratteri gave `box`; 0 when it has none.
int CaratteriMassimi(const QWidget* box);
