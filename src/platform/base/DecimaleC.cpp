#include "DecimaleC.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number out of a double's range is too large (rather than too small): the position of its first
// significant digit against the point, moved by the exponent.
bool troppoGrande(std::string_view mantissa, long long esponente) {
    long long posizione = 0; // digits before the point from the first significant one; negative after it
    bool significativa = false;
    bool dopoPunto = false;
    for (const char c : mantissa) {
        if (c == '.') {
            dopoPunto = true;
        } else if (cifra(c)) {
            if (!significativa && c == '0') {
                if (dopoPunto)
                    --posizione;
                continue;
            }
            significativa = true;
            if (!dopoPunto)
                ++posizione;
        }
    }
    return significativa && posizione + esponente > 0;
}

} // namespace

double DoubleDaTestoC(std::string_view testo) {
    bool negativo = false;
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) {
        negativo = testo.front() == '-';
        testo.remove_prefix(1);
    }
    // from_chars takes no sign of its own before the digits but '-', and a second sign is no number
    if (testo.empty() || testo.front() == '+' || testo.front() == '-')
        return 0;
    double valore = 0;
    const auto [fine, esito] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (fine != testo.data() + testo.size())
        return 0;
    if (esito == std::errc::result_out_of_range) {
        const std::size_t e = testo.find_first_of("eE");
        long long esponente = 0;
        if (e != std::string_view::npos) {
            std::string_view resto = testo.substr(e + 1);
            const bool meno = !resto.empty() && resto.front() == '-';
            if (!resto.empty() && (resto.front() == '+' || resto.front() == '-'))
                resto.remove_prefix(1);
            if (std::from_chars(resto.data(), resto.data() + resto.size(), esponente).ec != std::errc())
                esponente = 1000000; // an exponent beyond any count: its sign decides alone
            if (meno)
                esponente = -esponente;
        }
        valore = troppoGrande(testo.substr(0, e), esponente) ? HUGE_VAL : 0.0;
    } else if (esito != std::errc()) {
        return 0;
    }
    return negativo ? -valore : valore;
}
