/*
 * Tells whether an amount reaches ten million million, on either side of zero, and writes the
 * largest amount below that limit. Both tests count the limit itself as beyond.
 */
#include "CifreEsatte.h"

#include <cmath>

#include "Importo.h"

namespace CifreEsatte {

namespace {

// 10.000.000.000.000 in ten-thousandths: the first amount past the exact digits.
constexpr std::int64_t kLimite = 10'000'000'000'000 * Importo::Scala;

} // namespace

bool Oltre(const Importo& importo) noexcept {
    return importo.decimillesimi() >= kLimite || importo.decimillesimi() <= -kLimite;
}

bool Oltre(double valore) noexcept {
    // Written as a negation so that NaN, for which every comparison is false, counts as beyond.
    return !(std::fabs(valore) < static_cast<double>(kLimite / Importo::Scala));
}

QString Massimo(int decimali) {
    decimali = decimali < 0 ? 0 : decimali > Importo::Decimali ? Importo::Decimali : decimali;
    std::int64_t passo = 1;
    for (int i = decimali; i < Importo::Decimali; ++i)
        passo *= 10;
    // One step of the last shown decimal below the limit: with 2 decimals passo is 100
    // ten-thousandths, giving 9999999999999.99.
    return Importo::daDecimillesimi(kLimite - passo).testo(decimali);
}

} // namespace CifreEsatte
