#pragma once

#include "Importo.h"

#include <QSet>
#include <QString>

#include <array>

class GestRecordset;

namespace totals {

// The footer's header statement, and the folded "Table.Col" names it selects (a column it does not select reads
// as blank).
struct StatementTestataPiede {
    QString testo;
    QSet<QString> colonne;
};

// What the header statement depends on: the header table, whether the document is a purchase one (the supplier's
// account instead of the customer's), whether the table has the column ScoPagSuDett, and the document's key.
struct RichiestaTestataPiede {
    QString tabella;
    bool acquisto = false;
    bool conScoPagSuDett = false;
    int anno = 0;
    long numRif = 0;
};

// The header's columns and those of its currency, document type, payment, VAT code and the customer's country. An
// invoice adds the rounding-off and the stamps, an invoice or a delivery note the weight, a purchase order the
// supplier's account in place of the customer's and the withholding code.
StatementTestataPiede SqlTestataPiede(const RichiestaTestataPiede& richiesta);

// The stamp table's first record with its exempt VAT code's columns.
QString SqlTabellaBolli();

// The stamp table as the footer reads it: the amounts in the document's currency (the Lira columns for a Lira
// document), the five brackets of bank receipts, a blank bracket limit being the largest.
struct TabellaBolli {
    QString ivaEsente;
    QString gruppo, mastro, conto;
    Importo percTratte;
    Importo maxNoBollo;
    Importo bolloEsente;
    Importo arrotonda;
    std::array<Importo, 6> limiteScaglione{}; // 1..5 used
    std::array<Importo, 6> bolloScaglione{};  // 1..5 used
};

// The stamp table from the open record-set of SqlTabellaBolli.
TabellaBolli LeggiTabellaBolli(GestRecordset& gest, const QString& rs, bool lire);

} // namespace totals
