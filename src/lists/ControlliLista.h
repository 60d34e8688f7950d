#pragma once

// The quote list's search boxes by the index each keeps, named after the criterion it holds. A coded box's ".."
// lookup button (comHlp) and its description label (Lab) have the index of the box; the list's tests find the
// boxes by these numbers, so a name never changes its number.

namespace lists {

namespace CriterioLista {
enum : int {
    AnnoDa = 10,        // the years, numbers and dates, from and to
    AnnoA = 20,         //
    NumRifDa = 30,      //
    NumRifA = 40,       //
    DataRifDa = 50,     //
    DataRifA = 60,      //
    FattDocumento = 70, // the document type
    Cliente = 90,       // the customer's account
    RagSocCli = 100,    // the name of a customer typed by hand
    Descrizione = 110,  // a text in the quote's description
    StatoSel = 150,     // the quote's state chosen in the list (hidden)
    RifCli = 160,       // a text in the customer's reference
    StatoCliente = 165, // the customer's state
    Articolo = 170,     // an article in the quote's rows
};
} // namespace CriterioLista

} // namespace lists
