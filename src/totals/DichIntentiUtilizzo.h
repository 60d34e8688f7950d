#pragma once

#include <QString>

#include "MessaggiServizio.h"

namespace totals {

// The amounts of one declaration of intent already used, kept for the last customer and declaration asked for.
struct CacheDichIntenti {
    int numero = 0; // declaration number
    QString gruppo;
    QString mastro;
    QString conto;
    double fatture = 0; // invoices, credit notes counting negatively
    double ddt = 0;     // delivery notes not yet invoiced
    double ordini = 0;  // open sales orders
    QString qualeTot;   // "D", "E" or "M": read from the user's parameter while blank, then kept
};

// The program's one cache.
CacheDichIntenti& cacheDichIntenti();

// The amounts of declaration piNumDich of the customer psGruppo-psMastro-psConto already used by its invoices,
// delivery notes and open orders, by the user's chosen total ("Tutti"/"DichIntentiQualeTot": "D" document total,
// "E" exempt part, "M" goods). Without a change of key (texts compared without regard to case) and without
// pbForza the cached amounts come back and no query runs. Number 0 zeroes the cache and leaves the results
// alone. Errors of one kind are added to `messaggi` and count that kind as 0; an error reading the parameter
// reaches the caller.
void UtilizzoDichIntenti(int piNumDich, const QString& psGruppo, const QString& psMastro, const QString& psConto,
                         double& pdFatture, double& pdDdt, double& pdOrdini, bool pbForza,
                         util::MessaggiServizio& messaggi);

// The amount used by one kind of document ("F" invoices, "D" delivery notes, "O" orders) for the cached customer
// and declaration, by the chosen total. A failure adds the error box to `messaggi` and answers 0.
double TotaleDocDichIntenti(const QString& psTipoDoc, const QString& psQualeTot, util::MessaggiServizio& messaggi);

// The SQL of the sums Totale, MerceTot, IvaTot and ImponTot over the header table for the cached customer and
// declaration (invoices signed by their document type; "M": only documents without a payment discount). The
// kind's state condition is for the caller to append.
QString SommaTotaliDoc(const QString& psTabTesta, const QString& psTipoDoc, const QString& psQualeTot);

// The SQL listing Anno, NumRif and the document type's Segno of the cached customer's documents citing the
// cached declaration with a payment discount. The kind's state condition is for the caller to append.
QString ElencoDocScontoPag(const QString& psTabTesta);

} // namespace totals
