#pragma once

#include <QString>
#include <optional>

#include "UtilGenerali.h"

// A figure of the row as a test compares it: the number as a user types it ("454,1"), and blank for a blank figure,
// so that a blank and a 0 read apart.
inline QString TestoDellaCifra(const std::optional<double>& cifra) {
    return cifra ? UtilGenerali::TestoNumero(*cifra) : QString();
}
