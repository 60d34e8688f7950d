#pragma once

#include <QString>

#include "MonetaTestata.h"

class QWidget;

namespace quote_header {

class DecodificheTestata;
class PaginaSchedaTestata;
struct AspettoTestata;
struct TestataPreventivo;

// What the currency's display and check need of the header window beyond its controls.
class FinestraMoneta {
public:
    virtual ~FinestraMoneta() = default;
    // The page controller; nullptr once the window has released it.
    virtual PaginaSchedaTestata* Scheda() = 0;
    // `testo` in the status bar's message panel, about box `causa`.
    virtual void MessaggioStato(const QString& testo, QWidget* causa) = 0;
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    // The rows grid formatted again in the quote's currency.
    virtual void FormatColDett() = 0;
    // The currency of the header's price list (blank: none).
    virtual QString MonetaListino() const = 0;
    // The decoders of the code boxes.
    virtual DecodificheTestata& Decodifiche() = 0;
    // The footer's totals shown again in the currency's decimals.
    virtual void MostraTotali() = 0;
};

// The quote's currency and its exchange rate on the header's form: the decoded currency with its decimals and
// operator (the footer, the grid and the rows window read them), the rate valid at the quote's date, and the check
// before a save that a rate is there when one is needed and that the price list's VAT-inclusive flag matches.
class MonetaNellaFinestra {
public:
    MonetaNellaFinestra(AspettoTestata& ui, FinestraMoneta& finestra) : m_ui(ui), m_finestra(finestra) {}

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
    // The price list's VAT-inclusive flag differs from the quote's; set by the price list's decoding.
    void IvatoNonCongruente(bool nonCongruente) { m_ivatoNonCongruente = nonCongruente; }
    // The page cleared: the mismatch and the fixed-rate flag go; the decimals stay until another currency.
    void Dimentica();

private:
    void abilitaCambio(bool abilitato);

    AspettoTestata& m_ui;
    FinestraMoneta& m_finestra;
    MonetaTestata m_moneta;
    bool m_ivatoNonCongruente = false;
};

} // namespace quote_header
