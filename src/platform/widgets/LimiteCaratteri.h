#pragma once

#include <QString>

class QWidget;

// Makes text box `box` take at most `massimo` characters (0 or less: no limit): a line box by its own limit, a text
// area (plain or rich) by dropping what a key or a paste of the user adds beyond it, at the place it was added (a
// text the program writes into an area stays whole: the check before the write names it). Any other control is
// left as it is. Called again, the new limit replaces the old one. A paste (Ctrl+V, Shift+Ins) that the limit cuts
// is told in a message box (MessaggioIncollaTagliato).
void LimitaCaratteri(QWidget* box, int massimo);

// What the user reads after a paste cut at the limit of `massimo` characters, `conservati` of `incollati` kept.
QString MessaggioIncollaTagliato(int massimo, int conservati, int incollati);

// The limit LimitaCaratteri gave `box`; 0 when it has none.
int CaratteriMassimi(const QWidget* box);
