#pragma once

#include <cstdint>
#include <optional>

namespace util {

// The quick road of the utility component's rounding to decimals: `valore` in units of 10^-decimali, rounded by
// `modo` ('A' half away from zero, 'S' up, 'I' down, 'T' towards zero; capital letters), reading the double as
// its 15 significant digits exactly as the general routine does (2.675 is 2.67500000000000, not 2.67499...).
// Nothing for what only the general routine handles: decimals outside 0..15, a quotient of 16 digits or more,
// zero, NaN and infinities, any other mode.
std::optional<std::int64_t> QuozienteDecimale(double valore, char modo, int decimali);

// The double UtilGenerali::Arrotonda(valore, modo, 1, -decimali) gives, bit for bit, when QuozienteDecimale has
// an answer; nothing otherwise.
std::optional<double> ArrotondaDecimaliVeloce(double valore, char modo, int decimali);

// 10^n for n in 0..15.
std::int64_t PotenzaDieci(int n);

} // namespace util
