#pragma once

#include <QMetaType>
#include <QVariant>

// What the grids and record-sets answer of a value's kind when the schema's description does not tell it.
namespace TipiCampo {

// True for a value held as a number (booleans included).
inline bool Numerico(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// The field type numbers the grids, the record-sets and the box formatting speak (stored in the windows' field
// tables as numbers, hence a plain enum).
enum Tipo : int {
    Nessuno = 0,
    SiNo = 1,
    Byte = 2,
    Intero = 3, // 16-bit
    Lungo = 4,  // 32-bit and wider
    Valuta = 5,
    Singolo = 6,
    Doppio = 7,
    Data = 8,
    Testo = 10,
    Binario = 11,
};

// The field type of a driver's value type.
inline int TipoDaDriver(int metaTipo) {
    switch (metaTipo) {
    case QMetaType::Bool:
        return SiNo;
    case QMetaType::Short:
    case QMetaType::UShort:
        return Intero;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Lungo;
    case QMetaType::Float:
        return Singolo;
    case QMetaType::Double:
        return Doppio;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return Data;
    case QMetaType::QByteArray:
        return Binario;
    default:
        return Testo;
    }
}

} // namespace TipiCampo
