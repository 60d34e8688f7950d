#pragma once

#include "TestataPreventivo.h"

class QLabel;

namespace quote_header {

// The header window as the customer's overdue instalments reach it.
class FinestraScadenze {
public:
    virtual ~FinestraScadenze() = default;
    // The page controller's state (StatoScheda), -1 without a controller.
    virtual int StatoPagina() = 0;
    // The quote shown: its customer, document type and date, each with its validity.
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    // The days after which the customer's unpaid instalments are signalled; 0 never.
    virtual long GiorniScadutoCliente() const = 0;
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
    explicit ScadenzeTestata(FinestraScadenze& finestra) : m_finestra(finestra) {}
    void Collega(const ControlliScadenze& controlli) { m_c = controlli; }

    // Reads and shows the overdue instalments; with `pbMostraScad` only for a new quote, the warning included.
    void MostraScad(bool pbMostraScad);
    // The warning shown, or hidden with the figures cleared.
    void ScadenzeVis(bool pbVis);

private:
    FinestraScadenze& m_finestra;
    ControlliScadenze m_c;
};

} // namespace quote_header
