#pragma once

#include <functional>

class QVariant;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class TimerPassi;
struct AspettoRighe;

// The rows grid's events on the window: a double click on a row being looked at opens its levels once its
// article is loaded, a move writes the row counter (held while companion rows are made), and the user's change of
// selection leaves the box being typed in.
class EventiGrigliaRighe {
public:
    // `rigaArticolo` is the RigDet of the row whose article is loaded; `lasciaCampoAttivo` the exit step of the
    // text box that holds the focus.
    EventiGrigliaRighe(util::ControllerSuRichiesta& ctrl, TimerPassi& timer, std::function<void()> lasciaCampoAttivo,
                       const AspettoRighe& ui, const int& rigaArticolo)
        : m_ctrl(ctrl), m_timer(timer), m_lasciaCampoAttivo(std::move(lasciaCampoAttivo)), m_ui(ui),
          m_rigaArticolo(rigaArticolo) {}

    void dbgRiga_DblClick();
    void dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol);
    void dbgRiga_SelChange(int& Cancel);
    // While held, a move shows " / " instead of the row's place.
    void SospendiContatore(bool sospeso) { m_contatoreSospeso = sospeso; }

private:
    util::ControllerSuRichiesta& m_ctrl;
    TimerPassi& m_timer;
    std::function<void()> m_lasciaCampoAttivo;
    const AspettoRighe& m_ui;
    const int& m_rigaArticolo;
    bool m_contatoreSospeso = false;
};

} // namespace quote_rows
