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

// The kind of SQL literal a value is written as (LetteraleSql): the variant types' numbers, kept so that a
// kind read from TipoValore crosses unchanged. Unlike the field kinds of TipiCampo.h, 7 here is a date.
enum class TipoLetterale : int {
    Intero = TipoValore::Intero,
    Lungo = TipoValore::Lungo,
    Singolo = TipoValore::Singolo,
    Doppio = TipoValore::Doppio,
    Valuta = TipoValore::Valuta,
    Data = TipoValore::Data,
    Testo = TipoValore::Testo,
    Booleano = TipoValore::Booleano,
};

// true crosses to callers that store it as a number as -1.
constexpr int VERO = -1;
constexpr int FALSO = 0;
