#pragma once

#include <QString>

#include "MessaggiServizio.h"

namespace documents {

// State letters that the document services write into LockGest.Stato.
namespace StatoBlocco {
inline const QString AperturaCreata = QStringLiteral("0");      // opening of the working copy, mode 0 or 1
inline const QString AperturaConversione = QStringLiteral("9"); // opening with a mode above 1
inline const QString CopiaPronta = QStringLiteral("7");         // working copy complete, mode 0 or 1
inline const QString CopiaProntaConversione = QStringLiteral("A");
inline const QString Riscrittura = QStringLiteral("B");    // write-back started (delete mode)
inline const QString Storno = QStringLiteral("I");         // write-back started (reversal mode)
inline const QString RigheRiscritte = QStringLiteral("8"); // stored rows replaced (committed with the copy)
inline const QString Cancellazione = QStringLiteral("6");  // document deletion
} // namespace StatoBlocco

// The Stato of the document's lock row; empty when there is none. A blank kind is the document-type
// definition's. Throws ErroreEsecuzione on a database failure.
QString StatoBloccoDocumento(qint16 anno, qint32 numero, const QString& tipo = QString());

// True when the document's lock row shows a write-back that started and never completed: its working tables
// may then hold the only complete copy of the rows, and must not be emptied.
bool RiscritturaInterrotta(qint16 anno, qint32 numero, const QString& tipo = QString());

// The notice that the document's working tables are kept because its write-back was interrupted.
util::MessaggioServizio AvvisoRiscritturaInterrotta(qint16 anno, qint32 numero);

} // namespace documents
