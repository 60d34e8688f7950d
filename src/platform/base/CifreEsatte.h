#pragma once

#include <QString>

class Importo;

// How many integer digits a figure keeps exact on every road it takes. A row keeps its figures as doubles and
// SQLite stores numbers as doubles, whose fifteen significant digits hold thirteen integer digits with two decimals
// and eleven with four; a figure past them is refused where it is typed or worked out, never stored rounded.
namespace CifreEsatte {

// Integer digits a figure of `decimali` decimals keeps exact: fifteen less its decimals, and never more than
// thirteen, which the totals of those figures must hold too.
constexpr int Intere(int decimali) noexcept {
    return 15 - (decimali < 2 ? 2 : decimali > 4 ? 4 : decimali);
}

// Those of an amount in a currency of two decimals, the widest any total keeps.
inline constexpr int kImporti = Intere(2);

// Whether the amount has more integer digits than kImporti (10.000.000.000.000 or more, either sign).
bool Oltre(const Importo& importo) noexcept;
// The same for a double; NaN and infinities are past them too.
bool Oltre(double valore) noexcept;
// The largest amount kept exact, with `decimali` decimals, as a message shows it: "9.999.999.999.999,99".
QString Massimo(int decimali = 2);

} // namespace CifreEsatte
