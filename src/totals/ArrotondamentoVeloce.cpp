#include "ArrotondamentoVeloce.h"

#include "UtilGenerali.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace totals {

namespace {

constexpr std::int64_t kPotenze[] = {1,
                                     10,
                                     100,
                                     1'000,
                                     10'000,
                                     100'000,
                                     1'000'000,
                                     10'000'000,
                                     100'000'000,
                                     1'000'000'000,
                                     10'000'000'000,
                                     100'000'000'000,
                                     1'000'000'000'000,
                                     10'000'000'000'000,
                                     100'000'000'000'000,
                                     1'000'000'000'000'000};
// Quotients from here on may need more than the 15 digits a double keeps: the general routine takes them.
constexpr std::int64_t kQuozienteMassimo = 1'000'000'000'000'000;

// The value in units of 10^-decimali, rounded half away from zero, reading the double as its 15 significant
// digits as the general routine does (2.675 is 2.67500000000000 there, not 2.67499999...). Nothing for what
// only the general routine handles: decimals outside 0..4, values beyond 15 digits, NaN and infinities.
std::optional<std::int64_t> quoziente(double valore, int decimali) {
    if (decimali < 0 || decimali > Importo::Decimali || !std::isfinite(valore))
        return std::nullopt;
    char testo[40];
    const std::to_chars_result fine =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, 14);
    const char* e = std::find(testo, fine.ptr, 'e');
    int esponente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fine.ptr, esponente);
    std::int64_t mantissa = 0;
    for (const char* p = testo; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
    // valore = mantissa x 10^(esponente - 14), mantissa below 10^15.
    const int scala = esponente - 14 + decimali;
    std::int64_t q = 0;
    if (scala >= 0) {
        if (scala > 3)
            return std::nullopt;
        q = mantissa * kPotenze[scala];
    } else if (-scala < 16) {
        const std::int64_t divisore = kPotenze[-scala];
        q = mantissa / divisore;
        if ((mantissa % divisore) * 2 >= divisore)
            ++q;
    } // else: below half a unit, 0
    if (q >= kQuozienteMassimo)
        return std::nullopt;
    return testo[0] == '-' ? -q : q;
}

} // namespace

double ArrotondaVicino(double valore, int decimali) {
    if (valore == 0)
        return valore;
    if (const auto q = quoziente(valore, decimali))
        // Both operands are exact, so the quotient is the double nearest the decimal result, as the general
        // routine's reading of its digits gives.
        return double(*q) / double(kPotenze[decimali]);
    return ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -decimali);
}

Importo ImportoArrotondato(double valore, int decimali) {
    if (valore == 0)
        return Importo();
    const auto q = quoziente(valore, decimali);
    // Kept within 15 digits in ten-thousandths too: beyond them the general routine tells an overflow.
    if (q && std::abs(*q) < kQuozienteMassimo / kPotenze[Importo::Decimali - decimali])
        return Importo::daDecimillesimi(*q * kPotenze[Importo::Decimali - decimali]);
    return Importo::daDouble(ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -decimali));
}

} // namespace totals
