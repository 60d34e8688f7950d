#pragma once

#include <QString>

namespace documents {

enum class EsitoRecupero {
    Nessuno,   // no abandoned lock: the caller locks as usual
    Riportate, // the lock is gone and the working rows it left replaced the document's rows
    Scartate,  // the lock is gone and the working rows it left were dropped
    Annullato  // the user kept the lock, or the recovery failed (told): the caller stops
};

// Before a document is locked: when its lock row was left by a holder of this program that is gone (the program
// was killed, or its database session ended), tells the user whose it was and offers to take the working rows it
// left back into the document or to drop them; either way the lock row goes, all in one transaction. A copy that
// was still being filled is only dropped. `descrizione` is the document's noun ("Il Preventivo").
EsitoRecupero RecuperaBloccoAbbandonato(const QString& descrizione, qint16 anno, qint32 numero);

} // namespace documents
