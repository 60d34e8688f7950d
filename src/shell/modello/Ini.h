#pragma once

#include <QString>

namespace shell {

// Reads `chiave` of `sezione` from the program INI (gsIniTerminale), else from the second INI (gsIniComune);
// `valore` receives the text found, or `predefinito` when neither file holds the key. Answers where it was
// found: "1" the program INI, "2" the second INI, "0" neither. Every call reads the files afresh.
QString LeggiIni(const QString& sezione, const QString& chiave, const QString& predefinito, QString& valore);

// Writes (or deletes) a key, or deletes a whole section, in the INI that already holds the key: the program
// INI when it has it, else the second INI when that has it; a key that neither holds is written (when
// `crea`) into the second INI if there is one and `qualeIni` is 2 or more, else into the program INI.
// `fileIni` not blank names the file to write and skips the search. Answers true when the file was written;
// a failure answers false and, when `messaggio`, is told in the system message box.
bool ScriviIni(const QString& sezione, const QString& chiave, const QString& valore, bool messaggio = false,
               bool crea = true, int qualeIni = 1, bool cancellaSezione = false, bool cancellaChiave = false,
               const QString& fileIni = QString());

} // namespace shell
