#pragma once

#include <QString>
#include <vector>

#include "AbilitazioniTestata.h"

namespace quote_header {

struct AspettoTestata;

// Which header controls the user may change, applied to the window's controls: the groups a quote's state locks,
// the price list a document type leaves open, the free-text boxes of a coded address. It reads how the document
// type prices the quote, and forgets the list's currency when the list no longer prices it.
class AbilitazioniSuiControlli {
public:
    AbilitazioniSuiControlli(AspettoTestata& ui, const QString& qualeImporto, QString& monetaListino)
        : m_ui(ui), m_qualeImporto(qualeImporto), m_monetaListino(monetaListino) {}

    // The controls a quote's state enables, on the page `pagina` shown.
    void PerStato(bool statoVuoto, int pagina);
    // Only a document type whose amounts come from the price lists lets the list be chosen; otherwise a changed
    // quote (`modifica`) loses its list.
    void Listino(bool modifica, bool statoVuoto);
    void Gruppo(GruppoTestata gruppo, bool abilitato);
    // Every coded address's free-text boxes open again, as with no code shown.
    void ApriGruppi();

private:
    void applica(const std::vector<Abilitazione>& abilitazioni);
    bool prezziDaListino() const;

    AspettoTestata& m_ui;
    const QString& m_qualeImporto; // the document type's "L" prices from the price lists
    QString& m_monetaListino;      // the currency of the quote's price list
};

} // namespace quote_header
