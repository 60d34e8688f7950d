#pragma once

#include <QString>

// Run-time errors raised by the VAT summary and read back by the totals engine's callers.
namespace totals {

namespace NumeriErroreTotali {
constexpr long ArgomentoNonValido = 5;    // a key that names no item
constexpr long IndiceFuoriIntervallo = 9; // a discount level or due date outside the array
constexpr long OggettoNonImpostato = 91;  // a program-wide object the engine needs is missing
constexpr long ChiaveGiaUsata = 457;      // an item added under a key already present
} // namespace NumeriErroreTotali

[[noreturn]] void SollevaArgomentoNonValido(const QString& origine);
[[noreturn]] void SollevaIndiceFuoriIntervallo(const QString& origine);
[[noreturn]] void SollevaChiaveGiaUsata(const QString& origine);
[[noreturn]] void SollevaOggettoNonImpostato(const QString& origine);

} // namespace totals
