#pragma once

#include "CollezioneChiavi.h"
#include "ImportiRiepilogo.h"

#include <QString>

namespace totals {

// One cost-centre and accrual-period item of a revenue account.
class scControPCDCComp : public ImportiRiepilogo {
public:
    QString osKey; // "C" & cost centre & "D" & accrual period
    QString osCentroDiCosto;
    QString osCompetenza;
};

// One revenue account of a VAT line, with its cost-centre items (at least one once it is in a line).
class scControP : public ImportiRiepilogo {
public:
    QString osConto; // the key
    CollezioneChiavi<scControPCDCComp> ocCdcCompetenza;

    QString osIndex() const { return osConto; }
    void osIndex(const QString& psNewValue) { osConto = psNewValue; }

    // True when the item of that cost centre and period exists; never fails.
    bool obCdcCompEsiste(const QString& psCentroDiCosto, const QString& psCompetenza) const;
    // Adds the item of that cost centre and period; 457 when it exists.
    scControPCDCComp& AddCdcComp(const QString& psCentroDiCosto, const QString& psCompetenza);
    // The item of that cost centre and period; 5 when absent.
    scControPCDCComp& ogCdcComp(const QString& psCentroDiCosto, const QString& psCompetenza) const;
};

} // namespace totals
