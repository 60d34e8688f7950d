// The row's four discounts, their total and the agents' commissions it reduces: steps of the row model
// (PrezziScontiRiga) shown in the row's fields.
#include <QLineEdit>

#include "ControlliRighe.h"
#include "Decodifica.h"
#include "PrezziNeiCampi.h"

namespace quote_rows {

// The four flags reach the model as one brace list, so their order here must match the order of
// the fields it fills. LavoraRiga supplies the row, the price steps, the message service and the
// record of recalculated values.
void PrezziNeiCampi::ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta) {
    LavoraRiga([&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi,
                   RicalcolatiRiga& ricalcolati) {
        prezzi.Sconti(riga, {pbAzzSconti, pbAggPrezzi, pbRicalcSconti, pbRicalcLivQta}, TestataPrezzo(), messaggi,
                      ricalcolati);
    });
}

// The step changes the row alone and takes neither messages nor the record of recalculated values.
void PrezziNeiCampi::SbiancaSconti() {
    LavoraRiga([](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio&, RicalcolatiRiga&) {
        prezzi.SbiancaSconti(riga);
    });
}

void PrezziNeiCampi::CalcScontoTot(bool pbAggPrezzo) {
    LavoraRiga(
        [&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi,
            RicalcolatiRiga& ricalcolati) { prezzi.CalcolaScontoTotale(riga, pbAggPrezzo, messaggi, ricalcolati); });
}

// This runs the step that follows the total discount, with separate flags for refreshing the price
// and the agents' commissions.
void PrezziNeiCampi::MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge) {
    LavoraRiga([&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi,
                   RicalcolatiRiga& ricalcolati) {
        prezzi.SeguitoScontoTotale(riga, pbAggPrezzo, pbAggProvvAge, messaggi, ricalcolati);
    });
}

// Two memories are forgotten together: the one kept with the row and the discount remembered by
// the window. Neither goes through LavoraRiga.
void PrezziNeiCampi::AzzMemSconti() {
    PrezziScontiRiga::DimenticaSconti(m_legame.Riga().MemoriaSconti(), m_ricordato.sconto);
}

// The order matters: the forgetting also works on m_ricordato.sconto, so the article's own
// discount is stored after it. If the lookup leaves the variant unset, the remembered discount
// becomes an empty string.
void PrezziNeiCampi::AzzRicSconto() {
    AzzMemSconti();
    QVariant sconto;
    util::DecodCodiceValore(QStringLiteral("Articolo"), QVariant(m_ui.Testo(Campo::Articolo)->text()), sconto,
                            QVariant(), 0, 8, QStringLiteral("Sconto"));
    m_ricordato.sconto = sconto.toString();
}

} // namespace quote_rows
