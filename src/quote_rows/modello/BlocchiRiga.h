#pragma once

#include <QList>
#include <QString>

namespace quote_rows {

// One input control of the row's pages, as the locks see it: the page it lies in, its text box's index (-1 when
// it is not a text box), and whether it is the VAT code's box or lookup button.
struct ControlloDaBloccare {
    int pagina = -1;
    int campo = -1;
    bool iva = false;
};

// What the locks of the row's pages follow.
struct StatoBlocchi {
    bool evasa = false;        // the row or the whole quote was processed
    int scheda = -1;           // the tab shown
    bool ivaDaTestata = false; // the header gives the VAT code of every row
    bool statoVuoto = true;    // the row shown has no state: its fields may change
};

// What a lock does to a control.
enum class Blocco { Invariato, Abilitato, Disabilitato };

// Where the focus goes once a stored row's fields are locked.
enum class FuocoDopoBlocchi { Nessuno, Articolo, Quantita };

// The locks of the row's pages and fields, as data the window applies: a processed row locks every page; otherwise
// the page of the tab shown takes input, a row with a state keeps only its article, description, quantity and
// packs, and the header's VAT code keeps the row's one locked.
class BlocchiRiga {
public:
    // The pages that hold the row's fields (1, 2, 3 under the tabs; 4 descriptive, 6 command).
    static QList<int> Pagine() { return {4, 6, 1, 2, 3}; }
    // A row is processed when its state or the quote's is "E".
    static bool Evasa(const QString& statoRiga, const QString& statoDocumento);
    // Whether page `pagina` takes input.
    static bool PaginaAbilitata(int pagina, const StatoBlocchi& stato);
    // The lock of one control of a row not processed (a processed row only locks its pages).
    static Blocco PerControllo(const ControlloDaBloccare& controllo, const StatoBlocchi& stato);
    // A workstation that may not change prices types only the article, its description, quantity and packs.
    static Blocco PerTerminale(const ControlloDaBloccare& controllo);
    // The fields a row keeps open whatever its state.
    static bool SempreAperto(int campo);
    // After the locks of an article or manual row with a state: the article when it is in error or has levels,
    // else the quantity.
    static FuocoDopoBlocchi Fuoco(const QString& tipoRiga, const StatoBlocchi& stato, bool metteFuoco,
                                  bool articoloDaRivedere);
};

} // namespace quote_rows
