#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>

namespace quote_header {

// A column of the documents made from a quote: its name in the query, its Italian caption (document over field)
// and its least width in twips.
struct ColonnaDestinazione {
    QString nome;
    QString didascalia;
    int twips = 0;
};

// The orders, delivery notes and invoices made from a quote, every chain of them (quote to order, delivery note
// or invoice; order to delivery note or invoice; delivery note to invoice), one line per chain. The other
// programs' tables are only read.
class DocumentiDestinazione {
public:
    DocumentiDestinazione(int anno, qlonglong numero) : m_anno(anno), m_numero(numero) {}

    // The lines of the quote, read on the program's primary connection and ready to be walked; throws
    // ErroreEsecuzione when the connection is missing or the database refuses the query.
    QSqlQuery Leggi() const;

    // The query's columns in their order: the order's year, reference, number and date, then the delivery note's
    // and the invoice's year, reference, prefix, number and date. A group that does not apply to a line is NULL.
    static const QList<ColonnaDestinazione>& Colonne();

private:
    int m_anno;
    qlonglong m_numero;
};

} // namespace quote_header
