#pragma once

#include <QString>

namespace shell {

// Writes the demo company's menu parameter file "menu.ini" (owner-only) and program INI "brenvo.ini" into
// `cartella` (created when missing), the menu file naming `percorsoDatabase` as the company database.
// Existing files are replaced whole. Answers the menu file's path (the value of switch "M"); raises
// ErroreEsecuzione when a file cannot be written, in which case no file is left half-written.
QString ScriviFileDemo(const QString& cartella, const QString& percorsoDatabase);

} // namespace shell
