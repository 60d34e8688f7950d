#pragma once

class GestPaginaRighe;
class QVariant;

namespace quote_rows {

struct AspettoRighe;

// What the rows grid's events need of the rows window beyond its form.
class FinestraEventiGriglia {
public:
    virtual ~FinestraEventiGriglia() = default;

    // The rows controller, made on first use (nullptr once the closing released it).
    virtual GestPaginaRighe* Controller() = 0;
    // The exit step of the text box that holds the focus.
    virtual void LasciaCampoAttivo() = 0;
    // A deferred step: set and started on the timer, or only set for a later start.
    virtual void AvviaTimer(int stato) = 0;
    virtual void ImpostaStatoTimer(int stato) = 0;
};

// The rows grid's events on the window: a double click on a row being looked at opens its levels once its
// article is loaded, a move writes the row counter (held while companion rows are made), and the user's change of
// selection leaves the box being typed in.
class EventiGrigliaRighe {
public:
    // `rigaArticolo` is the RigDet of the row whose article is loaded.
    EventiGrigliaRighe(FinestraEventiGriglia& finestra, const AspettoRighe& ui, const int& rigaArticolo)
        : m_f(finestra), m_ui(ui), m_rigaArticolo(rigaArticolo) {}

    void dbgRiga_DblClick();
    void dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol);
    void dbgRiga_SelChange(int& Cancel);
    // While held, a move shows " / " instead of the row's place.
    void SospendiContatore(bool sospeso) { m_contatoreSospeso = sospeso; }

private:
    FinestraEventiGriglia& m_f;
    const AspettoRighe& m_ui;
    const int& m_rigaArticolo;
    bool m_contatoreSospeso = false;
};

} // namespace quote_rows
