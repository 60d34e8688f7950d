#pragma once

#include <QString>

namespace quote_rows {

// The data of an EAN-13 (kind "13") or EAN-8 (kind "E8") barcode completed with its check digit.
// Only the first 12 (7) characters of `dati` count; they are read as a number the lenient way (blanks, tabs
// and line feeds dropped, reading stopping at the first character that cannot continue a decimal number, a
// text without a number reading 0), rounded to a whole number and written back with leading zeros to 12 (7)
// digits. Answers those digits followed by the check digit; empty when the number is negative or the kind is
// neither "13" nor "E8" (any case). Throws ErroreEsecuzione 6 (overflow) for a number beyond a double's range.
QString CodiceBarre(const QString& tipo, const QString& dati);

} // namespace quote_rows
