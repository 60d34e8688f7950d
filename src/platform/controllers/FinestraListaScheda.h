#pragma once

class GestPaginaScheda;

// The search list of a record window, as its page controller drives it ("Lista", "ListaInd",
// "ListaAvanti"). The list hands the key of the record chosen back through GestPaginaScheda::MostraChiave.
class FinestraListaScheda {
public:
    virtual ~FinestraListaScheda() = default;

    // Hands the page controller to the list's search engine (where the chosen key goes).
    virtual void impOggBase(GestPaginaScheda* pgCtrlSch) = 0;
    // Loads the list when needed and shows it ("Lista").
    virtual void MostraLista() = 0;
    // The next and the previous record of the list: the list calls MostraChiave with its key.
    virtual void ListaAvanti() = 0;
    virtual void ListaIndietro() = 0;
};
