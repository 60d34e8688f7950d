/*
 * Hands over three makers, for the list dialog, the preview and the progress window; each call of
 * a maker returns a new window.
 */
#include "FinestreStampaProgramma.h"

#include "FinestreStampa.h"
#include "FrmCtrlEleStampa.h"
#include "FrmVStampa.h"
#include "frmStampaInCorso.h"

namespace printing {

void RegistraFinestreStampaProgramma() {
    RegistraFinestreStampa([]() -> DialogoStampaLista* { return new FrmCtrlEleStampa; },
                           []() -> FinestraAnteprimaStampa* { return new FrmVStampa; },
                           []() -> FinestraAvanzamentoStampa* { return new frmStampaInCorso; });
}

} // namespace printing
