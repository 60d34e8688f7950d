#pragma once

#include <QString>

// The header window's commands and pages as data: the command word of each window key, the caption of each page
// state, and the box each page puts the focus on.
namespace quote_header {

// The command word a key chord runs ("Dettaglio", "Spese"); empty for a key that names none. `consuma`: the key
// goes no further once its command has run.
struct ComandoTasto {
    QString parola;
    bool consuma = false;
};
ComandoTasto ComandoDelTasto(int codiceTasto, int shift);

// The page state's caption ("Ricerca", "Variazione", "Inserimento", "Duplicazione"); a state out of range reads as
// a search.
QString DescrizioneStatoPagina(int stato);

// The box of page `pagina` (0-based) that takes the focus when the page is shown: the price list on the first page,
// or the payment while the list may not change; -1 for a page without one.
int PrimoCampoDellaPagina(int pagina, bool listinoAbilitato);

} // namespace quote_header
