#pragma once

#include <QString>
#include <QVariant>

namespace documents {

// Rewrites the level rows (table QuotixLiv or QuotixLivApp of the document-type definition) of quote row
// `rigLiv` of document (anno, numero) after a price or discount was decided for them.
//   regolaPrezzo   the article's FlagLivLis as text: 0 one price for all levels, 1 one per Livello1, other: one
//                  per combination. Rule 1 without `tuttiLivelli` selects only the rows of `livello1`.
//   Valunitario becomes `prezzo` on the selected rows whose Livello1 equals `livello1` (letter case ignored;
//   a Null Livello1 never does), or on all of them with rule 0. ScontoTot becomes `sconto` on every selected
//   row. A row with Qta above 0 gets ValTotale = Qta x its net unit price (`percentuale` off, 8 decimals),
//   rounded to `decimali`, and ValLire / ValEuro converted from `moneta` with `cambio` and `operatore`.
//   soloNonElaborate  only open rows: StatoRiga Null or empty.
// Stores numbers. Database and conversion errors throw ErroreEsecuzione; rows stored before stay stored.
void RicalcolaLivelli(const QString& tabella, qint16 anno, qint32 numero, qint32 rigLiv, const QString& regolaPrezzo,
                      bool tuttiLivelli, const QString& livello1, double prezzo, const QString& sconto,
                      const QVariant& percentuale, int decimali, const QString& cambio, const QString& operatore,
                      const QString& moneta, bool soloNonElaborate);

} // namespace documents
