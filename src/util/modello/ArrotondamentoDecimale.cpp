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

// |valore| (finite, not zero) to 15 significant digits, as to_chars writes it in "%.14e": the exact binary value
// rounded half to even. mantissa x 10^(esponente - 14), mantissa in [10^14, 10^15).
void cifreScritte(double valore, std::int64_t& mantissa, int& esponente) {
    char testo[40];
    const std::to_chars_result fine =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, 14);
    const char* e = std::find(testo, fine.ptr, 'e');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fine.ptr, esponente);
    mantissa = 0;
    for (const char* p = testo; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
}

// The same digits worked out on the binary value with integers, for the magnitudes amounts have (1e-8 up to
// 1e15); the written road for the rest.
void cifre(double valore, std::int64_t& mantissa, int& esponente) {
    using Intero128 = unsigned __int128;
    int esponente2 = 0;
    const double frazione = std::frexp(std::fabs(valore), &esponente2); // |valore| = frazione x 2^esponente2
    const auto intero = std::uint64_t(std::ldexp(frazione, 53));        // exact: |valore| = intero x 2^-spostamento
    const int spostamento = 53 - esponente2;
    // log10 |valore| lies in [(esponente2 - 1) log10 2, esponente2 log10 2): the first guess is at most one low.
    int q = int(std::floor((esponente2 - 1) * 0.30102999566398119521));
    for (int tentativi = 0; tentativi < 3; ++tentativi) {
        const int scala = 14 - q; // the digits are |valore| x 10^scala, rounded
        if (scala < 0 || scala > 22 || spostamento <= 0 || spostamento > 120)
            break;
        const Intero128 numeratore = Intero128(intero) * Intero128(kPotenze[scala > 15 ? 15 : scala]) *
                                     Intero128(kPotenze[scala > 15 ? scala - 15 : 0]);
        Intero128 n = numeratore >> spostamento;
        const Intero128 resto = numeratore - (n << spostamento);
        const Intero128 meta = Intero128(1) << (spostamento - 1);
        if (resto > meta || (resto == meta && (n & 1) != 0))
            ++n;
        if (n >= Intero128(kQuozienteMassimo)) {
            ++q;
            continue;
        }
        if (n < Intero128(kQuozienteMassimo / 10)) {
            --q;
            continue;
        }
        mantissa = std::int64_t(n);
        esponente = q;
        return;
    }
    cifreScritte(valore, mantissa, esponente);
}

} // namespace

std::int64_t PotenzaDieci(int n) {
    return kPotenze[n];
}

std::optional<std::int64_t> QuozienteDecimale(double valore, char modo, int decimali) {
    if (decimali < 0 || decimali > kMassimoDecimali || valore == 0 || !std::isfinite(valore))
        return std::nullopt;
    if (modo != 'A' && modo != 'S' && modo != 'I' && modo != 'T')
        return std::nullopt;
    std::int64_t mantissa = 0;
    int esponente = 0;
    cifre(valore, mantissa, esponente);
    const bool negativo = valore < 0;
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
