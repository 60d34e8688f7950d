#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "DuplicazionePreventivo.h"
#include "MessaggiServizio.h"

namespace quote_header {

// A question to the user with its buttons; the answer is the number of the button pressed (1 for the first).
struct DomandaApertura {
    QString testo;
    QStringList pulsanti;
};

// What the header decides on the database before it opens a stored quote's rows window or expenses window: the
// lock a holder that is gone left behind, the quote's lock and working copy, the customer's zone discount and
// whether the window may write. It shows nothing: its question goes to `chiedi`, its errors come back as
// messages (the lock service tells its own refusals).
class AperturaDettaglio {
public:
    using Chiedi = std::function<int(const DomandaApertura&)>;

    AperturaDettaglio(ChiavePreventivo chiave, Chiedi chiedi) : m_chiave(chiave), m_chiedi(std::move(chiedi)) {}

    // How the recovery of an abandoned lock ended.
    enum class Recupero {
        Nessuno,   // none was left, or its working rows were dropped: go on
        Riportate, // its working rows replaced the quote's rows: go on, the footer is due
        Annullato  // the user kept it, or the recovery failed: stop
    };
    // A lock left by a holder that is gone, recovered as the user chooses.
    Recupero RecuperaBlocco(util::MessaggiServizio& messaggi) const;
    // The quote locked and its rows in the working tables for the rows window; false when it could not be.
    bool ApriCopiaDiLavoro(util::MessaggiServizio& messaggi) const;
    // The quote locked for its expenses; false when another holds it.
    bool BloccaPerSpese() const;

    // The discount (percent, amount) of the customer's zone; none unless the company discounts by zone.
    static std::pair<double, double> ScontoZona(const QString& zona);
    // The mode a child window opens in: read-only (0) for a processed quote ("E") or a page that may not write,
    // otherwise the header's own.
    static int Abilitazione(const QString& stato, bool paginaScrivibile, int abilitazione);

private:
    ChiavePreventivo m_chiave;
    Chiedi m_chiedi;
};

} // namespace quote_header
