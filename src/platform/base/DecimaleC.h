#pragma once

#include <string_view>

// Reads a number written in the C form ("-1234.5", "1e3", "+.5"): the whole text is the number, with a
// point for decimals, an optional sign and an optional exponent. The result is the same whatever locale the
// process runs under (the C library's strtod stops at the point under an Italian locale).
// A text that is not such a number gives 0; a magnitude beyond a double gives +-infinity, one below its
// smallest gives +-0, as strtod gives them.
double DoubleDaTestoC(std::string_view testo);
