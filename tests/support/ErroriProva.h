#pragma once

#include <functional>

#include "ErroreEsecuzione.h"

// The error number the action raises, 0 when it raises none.
inline long numeroDi(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const ErroreEsecuzione& e) {
        return e.numero();
    }
    return 0;
}
