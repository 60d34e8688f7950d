#pragma once

#include <QList>
#include <vector>

namespace quote_header {

// The kinds of header control the states enable or lock: the header strip (with the date box in it), a page
// under the tabs, a text box, a code's lookup button, a check box; each but the strip by its index.
enum class TipoControlloTestata { Striscia, Pagina, Casella, Aiuto, Spunta };

// One control enabled or locked.
struct Abilitazione {
    TipoControlloTestata tipo;
    int indice = 0;
    bool abilitato = false;

    bool operator==(const Abilitazione&) const = default;
};

// What the states of a header follow.
struct StatoAbilitazioni {
    bool statoVuoto = true;      // the quote has no state: its fields may change
    bool evaso = false;          // its state is "E"
    int pagina = 0;              // the tab shown
    bool prezziDaListino = true; // the document type's amounts come from the price lists
};

// The boxes a coded address fills, locked while its code decodes and open to free text without one.
enum class GruppoTestata { Cliente, Destinazione, Vettore, Resa, Trasporto };

// Which header controls the user may change, as data the window applies: a quote with a state locks the header
// strip, the list and the notes pages, the customer's address, VAT code, warehouse and delivery; a processed one
// locks its customer page whole. Only the page shown is enabled.
class AbilitazioniTestata {
public:
    // The controls of a quote in `stato`, in the order they are set.
    static std::vector<Abilitazione> PerStato(const StatoAbilitazioni& stato);
    // The price list and its lookup: open only when the amounts come from the price lists and the quote has no
    // state.
    static std::vector<Abilitazione> Listino(bool prezziDaListino, bool statoVuoto);
    // The text boxes of a coded address group.
    static QList<int> Gruppo(GruppoTestata gruppo);
};

} // namespace quote_header
