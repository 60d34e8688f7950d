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

// The field type number of a driver's value type: 1 yes/no, 3 16-bit, 4 32-bit, 6 single, 7 double, 8 date,
// 10 text, 11 binary.
inline int TipoDaDriver(int metaTipo) {
    switch (metaTipo) {
    case QMetaType::Bool:
        return 1;
    case QMetaType::Short:
    case QMetaType::UShort:
        return 3;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return 4;
    case QMetaType::Float:
        return 6;
    case QMetaType::Double:
        return 7;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return 8;
    case QMetaType::QByteArray:
        return 11;
    default:
        return 10;
    }
}

} // namespace TipiCampo
