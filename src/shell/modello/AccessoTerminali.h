#pragma once

#include <QString>

namespace shell {

// True when `nome` may proceed: not an entry of the ";"-list `negati`, and an entry of `ammessi` when that is
// not blank (entries compared whole and without regard to case). A list that holds the name sets its flag to -1;
// a blank list sets its flag to 0; otherwise the flag is left as it was.
bool LoginAbilitato(const QString& nome, const QString& ammessi, const QString& negati, int& inAmmessi, int& inNegati);

} // namespace shell
