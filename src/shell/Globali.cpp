/*
 * Builds the shell's shared variables on the first call; every later call returns the same
 * instance.
 */
#include "Globali.h"

namespace shell {

Globali& globali() {
    static Globali g;
    return g;
}

} // namespace shell
