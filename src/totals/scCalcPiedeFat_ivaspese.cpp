// CalcIvSpese: the VAT-inclusive values of the expenses, for documents whose prices include VAT.
#include "scCalcPiedeFat.h"

#include "AritmeticaImporti.h"
#include "RitenuteProvvigioni.h"

namespace totals {

void scCalcPiedeFat::CalcIvSpese(int piNumDec) {
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    for (scIva& riga : ogIve->ocCollIva) {
        const auto lordo = [&](const Importo& netto) {
            if (riga.obIvaEsente)
                return netto;
            return netto + Importo::daDouble(util::CalcolaIva(netto.inDouble(), riga.odAliquota.inDouble(), piNumDec));
        };
        const auto imposta = [&](ImportiRiepilogo& v) {
            v.odSValIvSpese = lordo(v.odSValSpese);
            v.odSValIvSpesePerSco = lordo(v.odSValSpesePerSco);
        };
        imposta(riga);
        for (scControP& conto : riga.ocCollControPte) {
            imposta(conto);
            // Each level rounds its own VAT: the accounts need not add up to the line.
            if (scControPCDCComp* voce = conto.ocCdcCompetenza.Trova(util::ChiaveControP(QString(), QString())))
                imposta(*voce);
        }
    }
}

} // namespace totals
