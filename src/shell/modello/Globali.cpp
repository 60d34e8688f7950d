/*
 * Hands out the one Globali, kept by StatoProgramma.
 */
#include "Globali.h"

#include "ContestoProgramma.h"

namespace shell {

Globali& globali() {
    return StatoProgramma<Globali>();
}

} // namespace shell
