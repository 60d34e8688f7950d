#pragma once

#include <QString>

#include "MessaggiServizio.h"

namespace documents {

// Opens the working copy of a document's rows: locks the document in LockGest (state "0", or "9" when `modo`
// is above 1; with `modo` above 1 and `giaBloccato` only the state of the lock held under `alias` changes),
// empties the working tables for it and copies the stored rows, optional tables and level rows into them, then
// writes "7" ("A" when `modo` is above 1). `alias` is "Standard" (the lock module keeps the handle) or a text
// that receives the handle. Answers true when the copy is ready; false after the lock service has told the user
// why, or with the reason added to `messaggi` (the lock row then stays, in "0" or "9"). Database errors while
// emptying the working tables reach the caller as ErroreEsecuzione.
bool ApriCopiaLavoro(const QString& tipo, const QString& descrizione, qint16 anno, qint32 numero,
                     const QString& gestione, int modo, QString& alias, bool giaBloccato,
                     util::MessaggiServizio& messaggi);

// Writes a document's working copy back. Under the lock held through `alias` it writes "B" (delete mode) or
// "I" (reversal mode), then, in one database transaction, deletes the stored rows and level rows (delete
// mode), writes "8" and copies the working rows and level rows back (or, with `aggiornaMovimenti`, runs the
// stock hooks instead). Any failure rolls the transaction back: the stored rows stay as they were, the
// working tables keep the edited rows and the lock row stays, in "B" or "I", so the document is refused until
// it is cleared. Answers true when the write-back completed; false with one message added to `messaggi`, which
// ends with `seguito` (what the user can do about it), unless the lock service told the user. Never throws.
bool ChiudiCopiaLavoro(qint16 anno, qint32 numero, bool storno, bool cancella, QString& alias, bool aggiornaMovimenti,
                       util::MessaggiServizio& messaggi,
                       const QString& seguito = QStringLiteral("Le modifiche sono conservate: correggere il problema "
                                                               "(ad esempio lo spazio su disco) e ripetere il "
                                                               "salvataggio"));

} // namespace documents
