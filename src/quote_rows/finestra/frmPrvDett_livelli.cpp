// What the level link of a row (LivelliNellaFinestra) asks of the rows window's other concerns: the row's prices
// after the level window's totals, and the steps that wait for the level window's closing.
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::PrezzoDalTotale() {
    MostraScontoTot(false, true);
    CalcPrezzo(util::BaseCalcolo::Totale);
}

void frmPrvDett::ProseguiDopoLivelli() {
    // a RAEE companion row or a row read from a file takes its next step
    if (m_raee.DaCreare())
        AvviaTimer(StatoDifferito::RigaRaee);
    else if (mbLetturaFile())
        AvviaTimer(StatoDifferito::RigaDaFile);
}

} // namespace quote_rows
