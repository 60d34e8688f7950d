#pragma once

#include <QString>

// The description a decoding writes when the code does not exist; the row checks read it without the lookup
// component.
inline QString TestoInesistente() {
    return QStringLiteral("** INESISTENTE **");
}
