#pragma once

#include <functional>

class QWidget;

namespace quote_rows {

struct AspettoRighe;

// What the article pages ask of the rows window's other concerns as a page comes into sight.
struct PassiPagine {
    // Page 3 came into sight: the sales orders made from the row shown are read, once per row.
    std::function<void()> paginaOrdiniInVista;
    // The row's fields as its state allows (an empty state: a row being entered).
    std::function<void(bool pbStatoEmpty, bool pbSetFocus)> abilDisabVariaz;
    // The row shown is a level article's, whose quantity and prices its level rows give.
    std::function<bool()> rigaDiLivelli;
};

// The three pages of an article row under their tab strip: the page chosen fills the frame and comes into sight,
// the other two go (the panels of the other row types are not pages and stay as they are), the tab follows
// without choosing again, and the focus may go to the page's first field: never on a level article's row, whose
// free boxes typing meant for a locked one would change.
class PagineRighe {
public:
    PagineRighe(PassiPagine passi, QWidget& widget, const AspettoRighe& ui)
        : m_f(std::move(passi)), m_widget(widget), m_ui(ui) {}

    // The page chosen last (1 to 3); -1 before the load showed one.
    int Corrente() const { return m_corrente; }
    void Dimentica() { m_corrente = -1; }
    // The load's first page, with no focus moved.
    void Apri(int pagina);
    // The page chosen on the tab strip: the tab of the row types (0) and the page already shown do nothing.
    void Scelta(int indice);
    // Brings `pagina` into sight; with `conFuoco` its first field takes the focus.
    void Sistema(int pagina, bool conFuoco);
    // Whether the pages of an article row are in sight, and the page chosen on the tab strip.
    bool InVista() const;
    void MostraScheda(int pagina);

private:
    PassiPagine m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    int m_corrente = -1;
};

} // namespace quote_rows
