#pragma once

class QSqlQueryModel;
class QWidget;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

struct AspettoRighe;

// Page "(&3) Riferimento destinazione": the sales orders that other programs made from the row shown
// (OrdiniDellaRiga), read once per row; the page only reads.
class OrdiniNellaFinestra {
public:
    // `ctrl` is the window's rows controller, made on first use.
    OrdiniNellaFinestra(util::ControllerSuRichiesta& ctrl, QWidget& widget, const AspettoRighe& ui)
        : m_ctrl(ctrl), m_widget(widget), m_ui(ui) {}

    // Reads and shows the orders of the row shown, matched by its permanent RigLiv; nothing for a row being
    // inserted or one already listed. A fault is shown and leaves the page as it was.
    void Mostra();
    // Another row is shown: its orders are read when the page next comes into sight.
    void Dimentica() { m_letti = false; }
    bool Letti() const { return m_letti; }

private:
    util::ControllerSuRichiesta& m_ctrl;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    bool m_letti = false;
    QSqlQueryModel* m_modello = nullptr;
};

} // namespace quote_rows
