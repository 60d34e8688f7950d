#pragma once

#include <QString>

#include "PrezzoListinoRiga.h"
#include "RigaPreventivo.h"
#include "ScontiRiga.h"

namespace quote_rows {

// What the pricing of a row takes from its quote: currency decimals, discount sources and their rules.
struct RegolePrezziRiga {
    int decimaliPrezzo = 2;         // unit prices
    int decimaliImporto = 2;        // row totals
    int decimaliQuantita = 2;       // a quantity worked back from a total
    bool arrotondaUnitario = false; // the discounted unit price rounded to the price decimals before the product
    QString moneta;
    QString scontoCliente;
    bool promozioneSenzaScontoCliente = false; // a level article put in promotion takes no customer discount
    bool scontoArticoloDalListino = true;      // the article discount chosen by the list discount's mode
    QString modoListinoTestata;
    QString scontoListinoTestata;
    QString scontoPagamento;
    bool scontoPagamentoInRiga = false; // the payment discount may join the row's discounts
    bool cauzioniSenzaSconti = false;   // deposit articles take no discount
    QString conto;
    QString tipoConto;
    QString categoria;
    QString tabSconti;
};

// What the discount step did, and the price search it needed first (the list discount comes with the price).
struct EsitoScontiPrezzo {
    std::optional<EsitoPrezzoListino> prezzo;
    documents::EsitoScontiRiga sconti;
};

// Which figure the amounts step worked out.
enum class ImportoCalcolato { Nessuno, Quantita, PrezzoUnitario, Importo };

// The pricing and discounts of one row, on the row model: the discount step's request and its result, the total
// discount and its equivalent percentage, and the agreement between quantity, unit price and total.
class PrezziScontiRiga {
public:
    explicit PrezziScontiRiga(RegolePrezziRiga regole) : m_regole(std::move(regole)) {}

    // The discount step's request for the row: the row's discounts and price as shown, its memory and keys.
    documents::RichiestaScontiRiga RichiestaSconti(const RigaPreventivo& riga, const QString& scontoArticolo,
                                                   const QString& artGruppo, const QString& artSottoGru,
                                                   bool forza) const;
    // Runs the discount step of `richiesta` (made by RichiestaSconti for `riga`). When the step needs the list
    // discount first, the row's price search runs (only with `testata`: a row that can be priced), its discount and
    // mode go into the step's memory, the row's promotion follows the mode, and the step is asked again.
    EsitoScontiPrezzo ElaboraSconti(documents::RichiestaScontiRiga richiesta, RigaPreventivo riga,
                                    const TestataPrezzoRiga* testata) const;
    // The quote's customer discount as the row takes it: none for a level article put in promotion.
    QString ScontoCliente(const RigaPreventivo& riga) const;
    // The step's result into the row: the four discounts, the unit price and the memory.
    static void ApplicaSconti(RigaPreventivo& riga, const documents::EsitoScontiRiga& esito);

    // The total discount: the four sources joined in one cascade, with the payment discount when the row takes
    // it; none for a deposit article when the quote says so. Then its equivalent percentage (TotaleEquivalente).
    void ScontoTotale(RigaPreventivo& riga) const;
    // The equivalent percentage of the total discount; a total that is no discount is 0 and marks the field in
    // error ("Sconto non valido").
    static void TotaleEquivalente(RigaPreventivo& riga);

    // Brings quantity, unit price and total into agreement. `base` 1 works from the unit price, 2 from the total,
    // 0 from the unit price when there is one. Answers the figure it changed, if any.
    ImportoCalcolato CalcolaImporti(RigaPreventivo& riga, int base) const;

    // The figures as the row's fields show them.
    QString TestoPrezzo(double prezzo) const;
    QString TestoImporto(double importo) const;
    QString TestoQuantita(double quantita) const;

    const RegolePrezziRiga& Regole() const { return m_regole; }

private:
    ImportoCalcolato DaUnitario(RigaPreventivo& riga) const;
    ImportoCalcolato DaTotale(RigaPreventivo& riga) const;
    // The quantity that the unit price, less the discount, makes the row's amount of.
    double QuantitaDaImporto(const RigaPreventivo& riga) const;

    RegolePrezziRiga m_regole;
};

} // namespace quote_rows
