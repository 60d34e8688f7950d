#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace quote_header {

// The quote's currency as its decoding gives it: its decimals ("NumDec") and its working decimals ("NumDecGest"), each
// with a number mask that keeps every decimal ("Pers") and one that shows them only as far as needed, the operator that
// converts to the company's currency, and the "Cee" flag ("S": a fixed rate, never typed).
struct MonetaTestata {
    int numDec = 0;
    QString numDecTesto, numDecPers;
    int numDecGes = 0;
    QString numDecGesTesto, numDecGesPers;
    QString operatore;
    QString cee;

    // From the decoded columns "NumDec", "NumDecGest", "Operatore", "Cee", in that order.
    static MonetaTestata DaColonne(const QVariantList& colonne);
    bool CambioFisso() const;
};

// The date of the exchange rate found, as its label shows it: blank when none was found (no date, or the
// decoder's empty date 01/01/0100).
QString TestoDataCambio(const QVariant& dataCambio);

// A price list in a currency other than the quote's marks the quote's currency; a Lira list with a Euro quote, or
// the reverse, is accepted. A list without a currency marks nothing.
bool MonetaDiversaDalListino(const QString& monetaListino, const QString& moneta);

} // namespace quote_header
