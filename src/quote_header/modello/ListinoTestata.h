#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace quote_header {

// What a price list chosen on a quote brings: the quote's VAT-inclusive flag to write (a new quote takes the
// list's; nothing when it keeps its own), a stored quote whose flag differs from its list's (marked, with its
// message, and not saved until mended), and the list's discount, discount mode and currency the window keeps.
struct EsitoListino {
    std::optional<QString> prezziIvati;
    bool ivatoNonCongruente = false;
    QString messaggio;
    QString sconto;
    QString modoSconto;
    QString moneta;
};

// The list `colonne` decoded ("moneta", "ivato", "Sconto", "ScoSomSost"; ignored when `senzaListino`) on a quote
// being inserted or stored whose flag is `prezziIvati`. Without a list a new quote's prices are net of VAT and
// the discounts replace each other ("S").
EsitoListino ListinoScelto(bool senzaListino, bool inserimento, const QVariantList& colonne,
                           const QString& prezziIvati);

// The message that stops a save while the price list's VAT-inclusive flag, read again from the list, still differs
// from the quote's (`prezziIvati`, as its box shows it). Empty when the flags were not found different on choosing
// the list (`nonCongruente`), when the quote names no list, or when the two now agree.
QString IvatoListinoDaCorreggere(bool nonCongruente, const QString& listino, const QString& prezziIvati);

// The quote's currency follows its list: when the currency is in error, or a list is set in another currency.
bool MonetaDaRivedere(bool senzaListino, bool monetaInErrore, const QString& moneta, const QString& monetaListino);

} // namespace quote_header
