#pragma once

#include <QVariant>

#include "TrasferimentoRighe.h"

namespace documents {

// TrasferisciSenzaMessaggi for a whole document at once: when the source table has rows of document
// (anno, numero), the destination's rows of that key are deleted and the source rows copied by one
// INSERT ... SELECT of the columns the two tables share (the others take their defaults), so the cost does not
// grow with per-row statements. `chiaveNumRif` false keys the tables by NumReg. Nothing is cleaned up on
// failure: the caller holds a transaction and rolls it back. A failed copy answers a copy failure with its
// run-time number; any other error (the deletion, a table outside the definition) the error box's number and
// text. Never throws.
EsitoTrasferimento TrasferisciInBlocco(qint16 anno, qint32 numero, const QVariant& tabellaOrigine,
                                       const QVariant& tabellaDestinazione, bool chiaveNumRif);

} // namespace documents
