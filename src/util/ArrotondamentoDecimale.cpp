#include "ArrotondamentoDecimale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace util {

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
constexpr int kMassimoDecimali = 15;
// Quotients from here on may need more than the 15 digits a double keeps: the general routine takes them.
constexpr std::int64_t kQuozienteMassimo = 1'000'000'000'000'000;

} // namespace

std::int64_t PotenzaDieci(int n) {
    return kPotenze[n];
}

std::optional<std::int64_t> QuozienteDecimale(double valore, char modo, int decimali) {
    if (decimali < 0 || decimali > kMassimoDecimali || valore == 0 || !std::isfinite(valore))
        return std::nullopt;
    if (modo != 'A' && modo != 'S' && modo != 'I' && modo != 'T')
        return std::nullopt;
    // to_chars rounds to 15 significant digits exactly as printf's "%.14e" does.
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
    const bool negativo = testo[0] == '-';
    // |valore| = mantissa x 10^(esponente - 14), mantissa below 10^15.
    const int scala = esponente - 14 + decimali;
    std::int64_t q = 0;
    bool resto = false;
    bool oltreMeta = false; // the remainder is half a unit or more
    if (scala >= 0) {
        if (scala > 3)
            return std::nullopt;
        q = mantissa * kPotenze[scala];
    } else if (-scala <= kMassimoDecimali) {
        const std::int64_t divisore = kPotenze[-scala];
        q = mantissa / divisore;
        const std::int64_t r = mantissa % divisore;
        resto = r != 0;
        oltreMeta = r * 2 >= divisore;
    } else {
        resto = true; // a tiny fraction of the unit, below half of it
    }
    if (resto) {
        // q is the magnitude truncated: the mode decides on the remainder and the sign.
        if ((modo == 'A' && oltreMeta) || (modo == 'S' && !negativo) || (modo == 'I' && negativo))
            ++q;
    }
    if (q >= kQuozienteMassimo)
        return std::nullopt;
    return negativo ? -q : q;
}

std::optional<double> ArrotondaDecimaliVeloce(double valore, char modo, int decimali) {
    const auto q = QuozienteDecimale(valore, modo, decimali);
    if (!q)
        return std::nullopt;
    // Both operands are exact, so the quotient is the double nearest the decimal result, as the general
    // routine's reading of its digits gives (a zero quotient is +0 there too).
    return double(*q) / double(kPotenze[decimali]);
}

} // namespace util
