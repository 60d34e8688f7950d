#pragma once

#include <QString>

// A text left blank: nothing but spaces counts as nothing typed.
inline bool TestoVuoto(const QString& testo) {
    return testo.trimmed().isEmpty();
}
