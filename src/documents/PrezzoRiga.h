#pragma once

#include <QString>
#include <QVariant>

namespace documents {

// The unit price of one document row, brought to the document's VAT treatment and rounded to `decimali`.
// Sources, first that applies: the supplier's own price (`tipoImporto` "U", `tipoConto` "2", supplier-article
// prices on); for a price-list kind (neither "U" nor "M") the promotion of the list running on `dataRif`, else the
// list price valid on that date; for "U" / "M" the article's cost of `annoMag` (Lira and Euro documents only).
// `scontoListino` and `modoSconto` receive the discount that goes with the price and its mode: "M" (no list
// discount), "P" / "Q" (promotion, customer discount dropped / kept) or the list row's ScoSomSost.
// `schemaLivelli` (missing = -1) says how prices depend on the levels `livello1` / `livello2` (texts).
// Answers the price as a double (0 when nothing was found). Reads only; a promotion with MessProm "S" shows its
// notice. Any error is shown in the error box and answers an empty text, the out values left as they were.
QVariant CercaPrezzoRiga(const QString& tipoImporto, const QString& tipoConto, const QString& conto, qint16 annoMag,
                         const QString& articolo, const QString& listino, const QString& listinoIvato,
                         const QString& documentoIvato, const QVariant& dataRif, const QString& moneta, qint16 decimali,
                         double fattoreConv, const QString& um, double aliquotaIva, QString& scontoListino,
                         QString& modoSconto, const QVariant& schemaLivelli = QVariant(),
                         const QVariant& livello1 = QVariant(), const QVariant& livello2 = QVariant());

} // namespace documents
