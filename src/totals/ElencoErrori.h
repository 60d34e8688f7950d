#pragma once

#include <QString>

namespace totals {

// Appends one error to an error list in the suite's format and counts it: for each of the first 30 errors the
// line "Errore n°" + suite number + " : " + description + " in " + where + CR LF, for the 31st the fourteen dots
// "..............", after that nothing; `conteggio` grows in every case.
void AggiungiErrore(QString& testo, int& conteggio, long numero, const QString& descrizione, const QString& dove);

} // namespace totals
