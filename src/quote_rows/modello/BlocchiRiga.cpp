/*
 * Decides which pages and controls of a row take input and where the focus goes, answering with
 * values and touching no control itself. PaginaAbilitata, PerControllo and Fuoco read the same
 * StatoBlocchi. Each decision is a chain of tests in which the first match settles the answer, so
 * their order matters.
 */
#include "BlocchiRiga.h"

#include "Confronti.h"
#include "ControlliRighe.h"

namespace quote_rows {

bool BlocchiRiga::Evasa(const QString& statoRiga, const QString& statoDocumento) {
    return util::UgualeA(statoRiga, "E") || util::UgualeA(statoDocumento, "E");
}

bool BlocchiRiga::PaginaAbilitata(int pagina, const StatoBlocchi& stato) {
    if (stato.evasa)
        return false;
    // the descriptive and command panels lock with the pages they stand in for
    if (pagina == 4 || pagina == 6)
        return true;
    // With scheda at its default of -1, none of pages 1, 2 and 3 opens.
    return stato.scheda == pagina;
}

bool BlocchiRiga::SempreAperto(int campo) {
    return campo == Campo::Articolo || campo == Campo::Descrizione || campo == Campo::Quantita || campo == Campo::Colli;
}

Blocco BlocchiRiga::PerControllo(const ControlloDaBloccare& controllo, const StatoBlocchi& stato) {
    if (controllo.pagina < 0)
        return Blocco::Invariato;
    // the header's VAT code keeps the row's one locked, whatever the row's state
    if (stato.ivaDaTestata && controllo.iva)
        return Blocco::Disabilitato;
    // Page 2 stays open even when the row has a state, except for a VAT control already locked
    // above.
    if (controllo.pagina == 2)
        return Blocco::Abilitato;
    if (SempreAperto(controllo.campo))
        return Blocco::Invariato;
    return stato.statoVuoto ? Blocco::Abilitato : Blocco::Disabilitato;
}

Blocco BlocchiRiga::PerTerminale(const ControlloDaBloccare& controllo) {
    // Page 2 has no exception here, and Abilitato is never answered: applied after PerControllo,
    // this can only tighten the locks.
    if (controllo.pagina < 0 || SempreAperto(controllo.campo))
        return Blocco::Invariato;
    return Blocco::Disabilitato;
}

FuocoDopoBlocchi BlocchiRiga::Fuoco(const QString& tipoRiga, const StatoBlocchi& stato, bool metteFuoco,
                                    bool articoloDaRivedere) {
    if (!(util::UgualeA(tipoRiga, "A") || util::UgualeA(tipoRiga, "M")) || stato.statoVuoto || !metteFuoco)
        return FuocoDopoBlocchi::Nessuno;
    return articoloDaRivedere ? FuocoDopoBlocchi::Articolo : FuocoDopoBlocchi::Quantita;
}

} // namespace quote_rows
