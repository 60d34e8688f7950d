#pragma once

#include "ImportiProva.h"
#include "ProgrammaDiProva.h"
#include "scCalcPiedeFat.h"

#include <QString>
#include <QVariant>

// A company database with the schema, the program-wide connection and menu link the totals engine uses, and
// a few master rows: currencies "Euro" (2 decimals), "L." (0) and "USD"; VAT codes 22, 10 and the exempt E15;
// payments "RB30" (bank receipts) and "TR60" (bills of exchange); document type "PRV" under the margin scheme;
// one stamp table; expense masters TRASP (fixed), INCASSO (percentage), PESO (weight), RIPART (VAT to apportion),
// CASSA (pension fund) and BOLLOT (stamp per bill).
class ProvaTotali : public ProvaProgramma {
protected:
    void SetUp() override;
    void TearDown() override;

    // A quote header of 2024 with the given number and currency (payment RB30, type PRV, payment discount
    // "2+1", down payment 50).
    void Testata(long numero, const QString& moneta, const QList<QPair<QString, QVariant>>& altri = {});
    // An article row; `altri` adds or replaces columns.
    void Riga(long numero, int rigDet, const QList<QPair<QString, QVariant>>& valori);
    // An expense row.
    void Spesa(long numero, int riga, const QString& spesa, const QList<QPair<QString, QVariant>>& valori);
    // An engine on the quote tables.
    static void TabellePreventivo(totals::scCalcPiedeFat& motore);

    GestConnessioni& gc = primo.gc;
    MenuClientDiProva& menu = primo.menu;
};
