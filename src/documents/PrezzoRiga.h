#pragma once

#include <QString>
#include <QVariant>

#include "MessaggiServizio.h"

namespace documents {

// One search of a document row's unit price: the row's and document's keys.
struct RichiestaPrezzoRiga {
    QString tipoImporto; // "U" last cost, "M" weighted average cost, any other a price list
    QString tipoConto;   // "2" a supplier
    QString conto;
    qint16 annoMag = 0;
    QString articolo;
    QString listino;
    QString listinoIvato;   // "S" the list's prices include VAT
    QString documentoIvato; // "S" the document's prices include VAT
    QVariant dataRif;
    QString moneta;
    qint16 decimali = 2;
    double fattoreConv = 1;
    QString um;
    double aliquotaIva = 0;
    QVariant schemaLivelli; // missing = -1: prices do not depend on the levels
    QVariant livello1;
    QVariant livello2;
};

// What the search found: the price (0 when nothing was found), the discount that goes with it and its mode, and
// the messages for the caller to raise (the promotion notice, an error). After an error `riuscita` is false and
// nothing else is meaningful.
struct EsitoPrezzoRiga {
    bool riuscita = true;
    double prezzo = 0;
    QString scontoListino;
    QString modoSconto = QStringLiteral("M");
    util::MessaggiServizio messaggi;
};

// The unit price of one document row, brought to the document's VAT treatment and rounded to `decimali`.
// Sources, first that applies: the supplier's own price (`tipoImporto` "U", `tipoConto` "2", supplier-article
// prices on); for a price-list kind (neither "U" nor "M") the promotion of the list running on `dataRif`, else the
// list price valid on that date; for "U" / "M" the article's cost of `annoMag` (Lira and Euro documents only).
// The discount mode is "M" (no list discount), "P" / "Q" (promotion, customer discount dropped / kept) or the list
// row's ScoSomSost; `schemaLivelli` says how prices depend on the levels `livello1` / `livello2` (texts).
// Reads only; a promotion with MessProm "S" hands back its notice. Never throws: an error is handed back.
EsitoPrezzoRiga CercaPrezzoRiga(const RichiestaPrezzoRiga& richiesta);

} // namespace documents
