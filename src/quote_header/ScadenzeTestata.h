#pragma once

class QLabel;
class QWidget;

namespace quote_header {

class PaginaSuRichiesta;
struct AspettoTestata;

// What the overdue instalments read besides their labels.
struct CollaboratoriScadenze {
    PaginaSuRichiesta& pagina; // the page's state: the warning is for a new quote only
    const QWidget& finestra;   // the window whose boxes show the quote: customer, document type, date, validity
    const long& giorniScaduto; // the document type's days after which unpaid instalments are signalled; 0 never
};

// The labels of the overdue instalments: the red warning on the customer page, the days, the count and the
// balances on page "(5) Nota Cliente". A label the window lacks is passed over.
struct ControlliScadenze {
    QLabel* avviso = nullptr;
    QLabel* giorni = nullptr;
    QLabel* numero = nullptr;
    QLabel* lire = nullptr;
    QLabel* euro = nullptr;
};

// The customer's unpaid instalments due on or before the quote date: a red warning on the customer page past the
// document type's threshold, the count and balances on page "(5) Nota Cliente".
class ScadenzeTestata {
public:
    explicit ScadenzeTestata(const CollaboratoriScadenze& con) : m_con(con) {}
    // The labels on the header's form, once it is built.
    void Collega(const AspettoTestata& ui);

    // Reads and shows the overdue instalments; with `pbMostraScad` only for a new quote, the warning included.
    void MostraScad(bool pbMostraScad);
    // The warning shown, or hidden with the figures cleared.
    void ScadenzeVis(bool pbVis);

private:
    CollaboratoriScadenze m_con;
    ControlliScadenze m_c;
};

} // namespace quote_header
