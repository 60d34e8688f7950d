#pragma once

#include <memory>

class ContestoSuite;

namespace shell {

class scMenuComandiClie;

// The program-wide objects the shell makes and the closing sequence releases: owned here, reached by everyone
// through globali()'s plain pointers (ggComandiMenu, ggContesto). A reset of the program's state releases them too.
struct OggettiShell {
    OggettiShell();
    ~OggettiShell();
    OggettiShell(OggettiShell&&) noexcept;
    OggettiShell& operator=(OggettiShell&&) noexcept;

    std::unique_ptr<scMenuComandiClie> comandiMenu; // the menu link holder, made by the start-up
    std::unique_ptr<ContestoSuite> contesto;        // the suite context, made when the company settings are read
};

OggettiShell& oggettiShell();

} // namespace shell
