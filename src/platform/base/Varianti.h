#pragma once

#include <QVariant>

// A variant here is a QVariant: an invalid QVariant is Empty (a value never given);
// Null (a database column without value) is a QVariant holding std::nullptr_t.
inline QVariant ValoreNull() {
    return QVariant::fromValue(nullptr);
}
inline bool EUnNull(const QVariant& v) {
    return v.metaType().id() == QMetaType::Nullptr;
}
inline bool EVuotoVariant(const QVariant& v) {
    return !v.isValid();
}

// Value kinds passed by the routines (the numbers of the original variant types).
namespace TipoValore {
constexpr int Intero = 2; // 16-bit integer
constexpr int Lungo = 3;  // 32-bit integer
constexpr int Singolo = 4;
constexpr int Doppio = 5; // double
constexpr int Valuta = 6; // fixed-point amount
constexpr int Data = 7;
constexpr int Testo = 8;
constexpr int Booleano = 11;
constexpr int Variante = 12;
} // namespace TipoValore

// true crosses to callers that store it as a number as -1.
constexpr int VERO = -1;
constexpr int FALSO = 0;
