#pragma once

#include <memory>

namespace quote_header {

class PaginaSchedaTestata;

// The header window's page controller, made on first use. The closing lets it go, and none is made again until
// the window is loaded anew; the window's collaborators reach it here.
class PaginaSuRichiesta {
public:
    PaginaSuRichiesta();
    ~PaginaSuRichiesta();
    PaginaSuRichiesta(const PaginaSuRichiesta&) = delete;
    PaginaSuRichiesta& operator=(const PaginaSuRichiesta&) = delete;

    // The page controller; nullptr once the closing let it go.
    PaginaSchedaTestata* Scheda();
    // The page controller's state (StatoScheda), -1 without a controller.
    int Stato();
    // True while the page is in its search state.
    bool InRicerca();
    // The controller when one was made and not let go; none is made here.
    PaginaSchedaTestata* Fatta() const { return m_ctrl.get(); }
    // The controller handed over to the closing (nullptr when none was made); none is made after it.
    std::unique_ptr<PaginaSchedaTestata> Rilascia();
    // True once the closing let the controller go.
    bool Rilasciata() const { return m_rilasciata; }
    // A load starts: a controller may be made again.
    void Riapri() { m_rilasciata = false; }

private:
    std::unique_ptr<PaginaSchedaTestata> m_ctrl;
    bool m_rilasciata = false;
};

} // namespace quote_header
