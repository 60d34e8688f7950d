/*
 * Answers the window's questions about keys, page states and first boxes from constant tables,
 * without keeping state. Each lookup has a fallback for a value its table does not cover.
 */
#include "ComandiTestata.h"

#include "CodiciTasti.h"
#include "ControlliTestata.h"

namespace quote_header {

namespace {

// Alt+E and F10 open the rows, Alt+X the expenses.
constexpr struct {
    int codice, shift;
    const char* parola;
    bool consuma;
} kTasti[] = {
    {'E', CodiciTasti::StatoAlt, "Dettaglio", false},
    {'X', CodiciTasti::StatoAlt, "Spese", false},
    {CodiciTasti::F10, 0, "Dettaglio", true},
};

constexpr const char* kStati[] = {"Ricerca", "Variazione", "Inserimento", "Duplicazione"};

// The pages' first boxes after the first page's own rule.
constexpr int kPrimiCampi[] = {CampoTestata::Moneta, CampoTestata::StampoNota, CampoTestata::IndSped,
                               CampoTestata::NotaClientePrima};

} // namespace

ComandoTasto ComandoDelTasto(int codiceTasto, int shift) {
    // The shift state is compared whole, so a chord with a further modifier finds no entry.
    for (const auto& t : kTasti)
        if (t.codice == codiceTasto && t.shift == shift)
            return {QString::fromLatin1(t.parola), t.consuma};
    return {};
}

QString DescrizioneStatoPagina(int stato) {
    return QString::fromLatin1(kStati[stato >= 0 && stato < 4 ? stato : 0]);
}

int PrimoCampoDellaPagina(int pagina, bool listinoAbilitato) {
    if (pagina == 0)
        return listinoAbilitato ? CampoTestata::Listino : CampoTestata::Pagamento;
    // Page 0 has its own rule, so the table starts at page 1: page 1 reads entry 0, Moneta, and
    // page 4 reads entry 3.
    if (pagina >= 1 && pagina <= 4)
        return kPrimiCampi[pagina - 1];
    return -1;
}

} // namespace quote_header
