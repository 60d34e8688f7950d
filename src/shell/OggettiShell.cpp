/*
 * Keeps the shell's owning pointers in the program's state. The special members are defaulted here
 * because unique_ptr needs the complete types to destroy them.
 */
#include "OggettiShell.h"

#include "ContestoProgramma.h"
#include "ContestoSuite.h"
#include "MenuComandi.h"

namespace shell {

OggettiShell::OggettiShell() = default;
OggettiShell::~OggettiShell() = default;
OggettiShell::OggettiShell(OggettiShell&&) noexcept = default;
OggettiShell& OggettiShell::operator=(OggettiShell&&) noexcept = default;

OggettiShell& oggettiShell() {
    return StatoProgramma<OggettiShell>();
}

} // namespace shell
