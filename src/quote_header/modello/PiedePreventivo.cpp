#include "PiedePreventivo.h"

#include "Globali.h"
#include "scCalcPiedeFat.h"

namespace quote_header {

PiedePreventivo CalcolaPiede(int anno, long numero, double percRitAcc) {
    const auto& g = shell::globali();
    totals::scCalcPiedeFat motore;
    motore.osTabTesta = g.gsTabTesta;
    motore.osTabDett = g.gsTabDett;
    motore.osTabLiv = g.gsTabLiv;
    motore.osTabSpese = g.gsTabSpese;
    motore.obErrNoDett = false; // a quote without rows is no error
    motore.CalcPiedeFat(anno, numero, false, percRitAcc);
    PiedePreventivo piede;
    if (motore.oiNumErrori > 0) {
        // the engine's lines end with their own line break
        piede.errori = motore.osErrori;
        if (!piede.errori.endsWith(QLatin1String("\r\n")))
            piede.errori += QStringLiteral("\r\n");
        return piede;
    }
    piede.calcolato = true;
    piede.decimali = motore.statoCalcolo().NumDecMoneta;
    piede.totDocum = motore.odTotFattura.inDouble();
    piede.totImpon = motore.odTotImponibile.inDouble();
    piede.totIva = motore.odTotIva.inDouble();
    piede.totMerce = motore.odTotMerce.inDouble();
    piede.totSpese = motore.odTotSpese.inDouble();
    piede.imponRitAcc = motore.odTotImpRitAcc.inDouble();
    piede.ritAcc = motore.odRitAcc.inDouble();
    return piede;
}

} // namespace quote_header
