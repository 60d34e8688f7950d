#pragma once

#include <QString>
#include <functional>

#include "MonetaTestata.h"

class QWidget;

namespace quote_header {

class DecodificheTestata;
class MessaggioTestata;
class PaginaSuRichiesta;
class PiedeTestata;
struct AspettoTestata;

// What the currency's display and check reach besides its controls.
struct CollaboratoriMoneta {
    PaginaSuRichiesta& pagina;   // the page controller; none once the window let it go
    const QWidget& finestra;     // the window whose boxes hold the quote's values
    MessaggioTestata& messaggio; // the status bar's message
    DecodificheTestata& decodifiche;
    PiedeTestata& piede;          // the totals, shown again in the currency's decimals
    const QString& monetaListino; // the currency of the header's price list (blank: none)
};

// The quote's currency and its exchange rate on the header's form: the decoded currency with its decimals and
// operator (the footer, the grid and the rows window read them), the rate valid at the quote's date, and the check
// before a save that a rate is there when one is needed and that the price list's VAT-inclusive flag matches.
class MonetaNellaFinestra {
public:
    // `formattaGriglia` formats the rows grid again in the quote's currency.
    MonetaNellaFinestra(AspettoTestata& ui, std::function<void()> formattaGriglia, const CollaboratoriMoneta& c)
        : m_ui(ui), m_formattaGriglia(std::move(formattaGriglia)), m_c(c) {}

    // The currency's code decoded; when `pbModif`, its decimals kept, the totals and the grid shown in them, the
    // rate's box opened unless the rate is fixed, and the rate read again when `pbMostraCambio`.
    void MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi);
    // The rate valid at the quote's date (today's working date when `pbDataOggi` or the date is missing or wrong).
    void MostraCambioMoneta(bool pbDataOggi);
    // False (after telling the user) while a currency that needs an exchange rate has none, or a rate of 0,
    // or the price list's VAT-inclusive flag does not match the quote's: "Salva" waits until it is mended.
    bool CambioEListinoValidi();

    // The decoded currency: blank until one is decoded, then kept until another one is.
    MonetaTestata& Decodificata() { return m_moneta; }
    const MonetaTestata& Decodificata() const { return m_moneta; }
    // The currency the quote shows, decoded also while its box is red for differing from the price list's: the
    // rows and the expenses hold their amounts in it.
    const MonetaTestata& DelPreventivo() const { return m_delPreventivo; }
    // The price list's VAT-inclusive flag differs from the quote's; set by the price list's decoding.
    void IvatoNonCongruente(bool nonCongruente) { m_ivatoNonCongruente = nonCongruente; }
    // The page cleared: the mismatch and the fixed-rate flag go; the decimals stay until another currency.
    void Dimentica();

private:
    void abilitaCambio(bool abilitato);

    AspettoTestata& m_ui;
    std::function<void()> m_formattaGriglia;
    CollaboratoriMoneta m_c;
    MonetaTestata m_moneta;
    MonetaTestata m_delPreventivo;
    bool m_ivatoNonCongruente = false;
};

} // namespace quote_header
