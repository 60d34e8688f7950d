#pragma once

#include "Importo.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace totals {

// One article row of the document (a level row in its place when it has one), as the footer adds it.
struct RigaPiede {
    QString iva;        // the row's VAT code as stored
    QString chiaveIva;  // the VAT line's key: the code, and the used-goods mark under the margin scheme
    QString conto;      // the revenue account, the default one when the row has none
    QString centro;     // cost centre
    QString competenza; // kind and dates of the accrual period; blank without one
    QString sconto;     // compound discount text
    Importo importo;    // total value rounded to the currency's decimals
    double unitario = 0;
    double quantita = 0;
    char omaggio = 0; // 'I', 'S', 'N' (any letter case in the table), 0 for anything else
    bool soggRitAcc = false;
    bool scontoPag = false; // FlScontoPag
    bool cauzione = false;  // an article on deposit, when containers are managed
};

// What the rows' statement selects and how its records are read, for one document.
struct ImpostazioniRighePiede {
    QString tabDett;
    QString tabLiv;             // blank: the document has no level rows
    bool gesTaglie = false;     // sizes and colours are managed
    bool margine = false;       // margin scheme: the used-goods code joins the VAT line's key
    bool gestVuotiCauz = false; // deposit containers are managed
    bool calcRitAcc = false;    // the withholding-tax base alone: only the rows subject to it
    int numDecMoneta = 0;
    QString contoVendite; // the revenue account of a row without one
    int anno = 0;
    long numRif = 0;

    // The level rows are joined to their rows.
    bool Livelli() const { return gesTaglie && !tabLiv.trimmed().isEmpty(); }
};

// The document's article and manual rows, read in the order the footer walks them: by VAT code, account, row
// number and level codes. A record the footer passes over (description rows, rows outside the withholding base)
// is not handed on.
class LetturaRighePiede {
public:
    explicit LetturaRighePiede(ImpostazioniRighePiede impostazioni) : m_imp(std::move(impostazioni)) {}

    // The rows' statement; `ordinato` adds the ORDER BY, otherwise it selects what sorting the keys apart needs.
    QString Sql(bool ordinato) const;
    // Runs the statement `testoSql` built by Sql(ordinato) and hands each row to `aggiungi` in the sorted order;
    // false when it gave no record at all (not even one passed over).
    bool Leggi(const QSqlDatabase& db, const QString& testoSql, bool ordinato,
               const std::function<void(RigaPiede&)>& aggiungi) const;

private:
    class DecodificaRighe;
    class RigheDaOrdinare;
    bool leggiOrdinate(const QSqlDatabase& db, const QString& testoSql, DecodificaRighe& decodifica,
                       const std::function<void(RigaPiede&)>& aggiungi) const;

    ImpostazioniRighePiede m_imp;
};

} // namespace totals
