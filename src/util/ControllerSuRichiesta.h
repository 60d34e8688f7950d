#pragma once

#include <memory>

class ControllerFinestra;
class GestPaginaRighe;

namespace util {

class ControllerRighe;

// A rows window's controller, made on first use. Once the window is closing none is made again until the window
// is loaded anew; the window's collaborators reach it here, and it reads like the pointer it holds.
class ControllerSuRichiesta {
public:
    ControllerSuRichiesta();
    ~ControllerSuRichiesta();
    ControllerSuRichiesta(const ControllerSuRichiesta&) = delete;
    ControllerSuRichiesta& operator=(const ControllerSuRichiesta&) = delete;

    // The controller, made on first use; nullptr once the window is closing.
    GestPaginaRighe* Controller();
    // The controller as it stands (nullptr before its first use and once released); none is made here.
    GestPaginaRighe* Fatto() const { return m_ctrl.get(); }
    explicit operator bool() const { return m_ctrl != nullptr; }
    GestPaginaRighe* operator->() const { return m_ctrl.get(); }
    GestPaginaRighe& operator*() const { return *m_ctrl; }
    // The controller's side the platform calls (made with it).
    ControllerFinestra* Finestra();

    // The window is closing: no controller is made again.
    bool InChiusura() const { return m_inChiusura; }
    void SegnaInChiusura() { m_inChiusura = true; }
    // A load starts: a controller may be made again.
    void Riapri() { m_inChiusura = false; }
    // The controller leaves the window and goes once the call running now has returned (it may be the caller);
    // the window is closing from here on.
    void Rilascia();

private:
    std::unique_ptr<GestPaginaRighe> m_ctrl;
    std::unique_ptr<ControllerRighe> m_ctrlFinestra;
    bool m_inChiusura = false;
};

} // namespace util
