#pragma once

#include <QString>
#include <QVariant>

#include "MessaggiServizio.h"

namespace documents {

// Deletes everything of a stored document but its header row: locks it in LockGest with state "6" (with
// `nuovoBlocco` false only the state of the lock held under `alias` changes; `soloVerifica` goes to the lock
// service unchanged), runs the stock reversal hook when `movimenti`, then deletes, in one database
// transaction, the document's rows, level rows, optional tables and expense rows and, for kind "F" (any
// case), its FatAccum rows. `gestione` (missing: the kind) is written into a new lock row. Answers 0 when all
// went through, 1 when the lock was refused (after the lock service's message), otherwise the suite error
// number of the failure, with the error box added to `messaggi`: then nothing was deleted and the lock row
// stays in "6".
long CancellaDocumento(const QString& tipo, qint16 anno, qint32 numero, QString& alias,
                       util::MessaggiServizio& messaggi, const QVariant& gestione = QVariant(), bool nuovoBlocco = true,
                       bool soloVerifica = false, bool movimenti = false);

// Deletes the document's rows from one table of the document-type definition; `colonnaChiave` is "NumRif" or
// "NumReg". Answers 0, or the suite error number of a failure with the error box added to `messaggi`.
long CancellaRigheTabella(const QVariant& tabella, qint16 anno, qint32 numero, const QString& colonnaChiave,
                          util::MessaggiServizio& messaggi);

// Deletes the document's FatAccum rows. Answers 0, or the suite error number of a failure with the error box
// added to `messaggi`.
long CancellaFatAccum(qint16 anno, qint32 numero, util::MessaggiServizio& messaggi);

} // namespace documents
