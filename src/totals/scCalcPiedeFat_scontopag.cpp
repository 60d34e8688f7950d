// Pass "Calcolo sconto pagamento": the payment discount of every VAT line, revenue account and cost-centre item.
#include "scCalcPiedeFat.h"

#include "AritmeticaImporti.h"
#include "RitenuteProvvigioni.h"

namespace totals {

namespace {

// The part of the amount that the payment discount takes off: the amount less its discounted value, the latter
// rounded to the currency's decimals.
Importo sconto(const Importo& importo, const Importo& percentuale, int numDec) {
    const double netto = util::ApplicaSconto(importo.inDouble(), percentuale.inDouble(), numDec, true);
    return importo - Importo::daDouble(netto);
}

} // namespace

void scCalcPiedeFat::CalcoloScontoPagamento(const QString& prezziIvati, int numDec) {
    obApplScontoPag = false;
    // A discount already inside the rows' discounts is not taken a second time.
    if (odScontoPag.eZero() || mbScoPagSuDett)
        return;
    msPasso = QStringLiteral("Calcolo sconto pagamento");
    const bool ivati = prezziIvati.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
    const Importo perc = odScontoPag;
    const auto baseSpese = [ivati](const ImportiRiepilogo& v) {
        return ivati ? v.odSValIvSpesePerSco : v.odSValSpesePerSco;
    };

    for (scIva& riga : ogIve->ocCollIva) {
        if (riga.odSValPerSco > Importo()) {
            obApplScontoPag = true;
            riga.odScoPagam = sconto(riga.odSValPerSco, perc, numDec);
            riga.odScoPagamOmaggio = sconto(riga.odSValOmaggioPerSco, perc, numDec);
            for (scControP& conto : riga.ocCollControPte) {
                conto.odScoPagam = sconto(conto.odSValPerSco, perc, numDec);
                conto.odScoPagamOmaggio = sconto(conto.odSValOmaggioPerSco, perc, numDec);
                for (scControPCDCComp& voce : conto.ocCdcCompetenza) {
                    voce.odScoPagam = sconto(voce.odSValPerSco, perc, numDec);
                    voce.odScoPagamOmaggio = sconto(voce.odSValOmaggioPerSco, perc, numDec);
                }
            }
        }
        // The test reads the VAT-excluded value whatever the prices hold.
        if (riga.odSValSpesePerSco > Importo()) {
            obApplScontoPag = true;
            riga.odScoPagamSpese = sconto(baseSpese(riga), perc, numDec);
            for (scControP& conto : riga.ocCollControPte) {
                conto.odScoPagamSpese = sconto(baseSpese(conto), perc, numDec);
                // Expenses are booked on the blank item only.
                if (scControPCDCComp* voce = conto.ocCdcCompetenza.Trova(util::ChiaveControP(QString(), QString())))
                    voce->odScoPagamSpese = sconto(baseSpese(*voce), perc, numDec);
            }
        }
    }
}

} // namespace totals
