/*
 * Rounds amounts by a quick decimal route and falls back on the general Arrotonda when that route
 * gives no result or its result is too large.
 */
#include "ArrotondamentoVeloce.h"

#include "ArrotondamentoDecimale.h"
#include "UtilGenerali.h"

#include <cstdlib>

namespace totals {

double ArrotondaVicino(double valore, int decimali) {
    if (valore == 0)
        return valore;
    if (const auto r = util::ArrotondaDecimaliVeloce(valore, 'A', decimali))
        return *r;
    return ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -decimali);
}

Importo ImportoArrotondato(double valore, int decimali) {
    if (valore == 0)
        return Importo();
    if (decimali >= 0 && decimali <= Importo::Decimali) {
        // The quotient counts units of the last decimal kept: 12.346 at 2 decimals gives 1235, and
        // scala 100 makes it 123500 ten-thousandths.
        const auto q = util::QuozienteDecimale(valore, 'A', decimali);
        // Kept within 15 digits in ten-thousandths too: beyond them the general routine tells an overflow.
        const std::int64_t scala = util::PotenzaDieci(Importo::Decimali - decimali);
        if (q && std::abs(*q) < util::PotenzaDieci(15) / scala)
            return Importo::daDecimillesimi(*q * scala);
    }
    return Importo::daDouble(ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -decimali));
}

} // namespace totals
