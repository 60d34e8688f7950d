#pragma once

#include <QString>
#include <QVariant>

namespace util {

// The number an amount argument holds: a number, a boolean (true is -1), a fixed-point amount or an Italian
// number text ("1.234,56"); Empty and a blank text are 0. Throws ErroreEsecuzione 94 for Null and
// TipoNonCorrispondente (13) for a text that is not a number, with `origine` as where it happened.
double NumeroDa(const QVariant& valore, const char* origine);

// `valore` rounded to `decimali` decimals by the utility component's mode ("A", "S", "I", "T").
double ArrotondaDecimali(double valore, const QString& modo, int decimali);

// The quotient, raising DivisionePerZero (11) for a zero divisor and Overflow (6) for a result out of range,
// as the arithmetic of the amount routines fails.
double DividiControllato(double dividendo, double divisore, const char* origine);

} // namespace util
