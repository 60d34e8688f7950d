// The locks of the row's pages and fields as data, without a window: a processed row locks its pages, a row with
// a state keeps only its article, description, quantity and packs, the header's VAT code locks the row's one,
// and a workstation that may not change prices types only those four fields.
#include "BlocchiRiga.h"

#include <gtest/gtest.h>

#include "ControlliRighe.h"

namespace {

using quote_rows::BlocchiRiga;
using quote_rows::Blocco;
using quote_rows::ControlloDaBloccare;
using quote_rows::FuocoDopoBlocchi;
using quote_rows::StatoBlocchi;
namespace Campo = quote_rows::Campo;

// The state of the row or of the document is enough alone, in either letter case; "P" in both does
// not count as processed.
TEST(BlocchiRiga, UnaRigaEvasaBloccaOgniPagina) {
    EXPECT_TRUE(BlocchiRiga::Evasa("E", ""));
    EXPECT_TRUE(BlocchiRiga::Evasa("", "e"));
    EXPECT_FALSE(BlocchiRiga::Evasa("P", "P"));
    StatoBlocchi evasa;
    evasa.evasa = true;
    // A current tab is set here too, to show that the processed state wins over it: page 1 stays
    // locked although it is the one selected.
    evasa.scheda = 1;
    StatoBlocchi aperta;
    aperta.scheda = 2;
    for (int pagina : BlocchiRiga::Pagine()) {
        SCOPED_TRACE(pagina);
        EXPECT_FALSE(BlocchiRiga::PaginaAbilitata(pagina, evasa));
        // only the page of the tab shown takes input; the descriptive and command panels always do
        EXPECT_EQ(BlocchiRiga::PaginaAbilitata(pagina, aperta), pagina == 2 || pagina == 4 || pagina == 6);
    }
}

// Invariato leaves the control as it is, while the other two results set it. The row's state locks
// on pages 1 and 3 here but not on page 2, where the same price field stays enabled; the header's
// VAT code locks on both pages 1 and 2.
TEST(BlocchiRiga, OgniControlloSecondoPaginaCampoEStatoDellaRiga) {
    // A default StatoBlocchi stands for a free row: state empty, VAT code not taken from the
    // header.
    StatoBlocchi libera;
    StatoBlocchi conStato;
    conStato.statoVuoto = false;
    StatoBlocchi ivaDaTestata = conStato;
    ivaDaTestata.ivaDaTestata = true;
    // Set back to empty after the copy, so that only the header's VAT code can explain the lock in
    // the two cases that use it.
    ivaDaTestata.statoVuoto = true;
    struct Caso {
        const char* nome;
        ControlloDaBloccare controllo;
        StatoBlocchi stato;
        Blocco atteso;
    } const casi[] = {
        {"fuori dalle pagine", {-1, Campo::PrezzoUnitario, false}, conStato, Blocco::Invariato},
        {"prezzo di una riga libera", {1, Campo::PrezzoUnitario, false}, libera, Blocco::Abilitato},
        {"prezzo di una riga con stato", {1, Campo::PrezzoUnitario, false}, conStato, Blocco::Disabilitato},
        {"quantità di una riga con stato", {1, Campo::Quantita, false}, conStato, Blocco::Invariato},
        {"articolo di una riga con stato", {1, Campo::Articolo, false}, conStato, Blocco::Invariato},
        {"descrizione e colli", {1, Campo::Colli, false}, conStato, Blocco::Invariato},
        {"pulsante senza campo di una riga con stato", {3, -1, false}, conStato, Blocco::Disabilitato},
        {"seconda pagina di una riga con stato", {2, Campo::PrezzoUnitario, false}, conStato, Blocco::Abilitato},
        {"codice IVA dalla testata", {1, Campo::Iva, true}, ivaDaTestata, Blocco::Disabilitato},
        {"codice IVA dalla testata in seconda pagina", {2, Campo::Iva, true}, ivaDaTestata, Blocco::Disabilitato},
        {"codice IVA della riga libera", {1, Campo::Iva, true}, libera, Blocco::Abilitato},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(BlocchiRiga::PerControllo(c.controllo, c.stato), c.atteso);
    }
}

// The four fields are left as they are rather than enabled, so a lock set earlier by another rule
// survives this one.
TEST(BlocchiRiga, IlTerminaleSenzaPrezziScriveSoloIQuattroCampi) {
    for (int campo : {Campo::Articolo, Campo::Descrizione, Campo::Quantita, Campo::Colli})
        EXPECT_EQ(BlocchiRiga::PerTerminale({1, campo, false}), Blocco::Invariato) << campo;
    // The -1 is a control without a field, such as a search button, and it is locked too. The list
    // names its element type so that -1 can stand beside the field constants.
    for (int campo : std::initializer_list<int>{Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Iva, -1})
        EXPECT_EQ(BlocchiRiga::PerTerminale({2, campo, false}), Blocco::Disabilitato) << campo;
    // Page -1 means outside the pages, and it is decided before the field: even the price is left
    // alone there.
    EXPECT_EQ(BlocchiRiga::PerTerminale({-1, Campo::PrezzoUnitario, false}), Blocco::Invariato);
}

// Focus moves only for a row that has a state, and the row type is read in either letter case.
TEST(BlocchiRiga, IlFuocoDiUnaRigaConStato) {
    StatoBlocchi conStato;
    conStato.statoVuoto = false;
    EXPECT_EQ(BlocchiRiga::Fuoco("A", conStato, true, false), FuocoDopoBlocchi::Quantita);
    EXPECT_EQ(BlocchiRiga::Fuoco("m", conStato, true, true), FuocoDopoBlocchi::Articolo);
    // Same row as the first case with the third argument false: that alone is enough to leave the
    // focus where it is.
    EXPECT_EQ(BlocchiRiga::Fuoco("A", conStato, false, false), FuocoDopoBlocchi::Nessuno);
    EXPECT_EQ(BlocchiRiga::Fuoco("D", conStato, true, false), FuocoDopoBlocchi::Nessuno);
    // A default state is an empty one, so the arguments that gave Quantita above now give Nessuno.
    EXPECT_EQ(BlocchiRiga::Fuoco("A", StatoBlocchi{}, true, false), FuocoDopoBlocchi::Nessuno);
}

} // namespace
