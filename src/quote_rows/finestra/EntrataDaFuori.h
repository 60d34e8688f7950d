#pragma once

#include <QMap>
#include <QString>

namespace quote_rows {

struct AspettoRighe;

// A field of the row under edit entered from outside the user's typing (a RAEE companion row, a line of a reader
// file) leaves the focus where it is: the box the focus stays on takes the text it now shows as its text at focus
// (`valoriPrecedenti`), so that the window's commands leave it without working it again.
void RinnovaTestoAlFuoco(const AspettoRighe& ui, QMap<int, QString>& valoriPrecedenti);

} // namespace quote_rows
