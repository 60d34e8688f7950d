#pragma once

#include <QString>
#include <functional>

#include "AritmeticaImporti.h"
#include "PrezzoListinoRiga.h"
#include "RicalcolatiRiga.h"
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
    bool gestioneLivelli = false; // the company keeps level rows (sizes, colours)
    int ridPercAgenti = 0;        // the decimals of a reduced commission
};

// What the rows window's discount step is asked to do.
struct PassoSconti {
    bool azzera = false;          // the discounts blanked first (the customer's as the quote gives it)
    bool aggiornaPrezzi = false;  // the amounts follow the new total discount
    bool ricalcola = false;       // the discounts that already hold a value are searched again
    bool ricalcolaLivQta = false; // a row that cannot be priced still drops its quantity discount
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
    // The price found into the row: the list discount and mode that came with it, the price as number text, the
    // promotion flag (worked out, in `ricalcolati`).
    static void ApplicaPrezzoTrovato(RigaPreventivo& riga, const EsitoPrezzoListino& esito,
                                     RicalcolatiRiga& ricalcolati);

    // The total discount: the four sources joined in one cascade, with the payment discount when the row takes
    // it; none for a deposit article when the quote says so. Then its equivalent percentage (TotaleEquivalente).
    void ScontoTotale(RigaPreventivo& riga) const;
    // The equivalent percentage of the total discount; a total that is no discount is 0 and marks the field in
    // error ("Sconto non valido").
    static void TotaleEquivalente(RigaPreventivo& riga);

    // Brings quantity, unit price and total into agreement from `base`. Answers the figure it changed, if any.
    ImportoCalcolato CalcolaImporti(RigaPreventivo& riga, util::BaseCalcolo base) const;

    // A figure rounded to the decimals the quote gives it, as the row keeps it.
    double ArrotondaPrezzo(double prezzo) const;
    double ArrotondaImporto(double importo) const;
    double ArrotondaQuantita(double quantita) const;
    // The figure of `campo` (quantity, unit price, else total) rounded as above; a blank stays blank.
    std::optional<double> Arrotondata(CampoRigaPreventivo campo, const std::optional<double>& cifra) const;

    // The row's work as the rows window runs it, on the row model and its memory: each step writes the figures it
    // works out, the searches' messages go to `messaggi` in the order they come, and what the row must show again
    // goes to `ricalcolati`.

    // The row can be priced: its article is valid and a level article has both its level codes.
    bool Prezzabile(const RigaPreventivo& riga) const;
    // Forgets what the discount searches found and the article's own discount.
    static void DimenticaSconti(documents::MemoriaScontiRiga& memoria, QString& scontoArticolo);
    // The price search of a row that can be priced: the discount and mode that came with the price go into the
    // memory, the promotion flag follows the mode. Nothing for a row that cannot be priced.
    std::optional<EsitoPrezzoListino> CercaPrezzo(RigaPreventivo& riga, const TestataPrezzoRiga& testata,
                                                  RicalcolatiRiga& ricalcolati) const;
    // CercaPrezzo, and the price found becomes the unit price; a failed search keeps the price typed.
    void CercaListino(RigaPreventivo& riga, const TestataPrezzoRiga& testata, util::MessaggiServizio& messaggi,
                      RicalcolatiRiga& ricalcolati) const;
    // The discounts blanked, the customer's as the quote gives it to the row.
    void SbiancaSconti(RigaPreventivo& riga) const;
    // The discount step (the price search first when it needs the list discount), then the total discount.
    void Sconti(RigaPreventivo& riga, const PassoSconti& passo, const TestataPrezzoRiga& testata,
                util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const;
    // The total discount worked out, then what follows it (SeguitoScontoTotale with the commissions).
    void CalcolaScontoTotale(RigaPreventivo& riga, bool aggiornaPrezzo, util::MessaggiServizio& messaggi,
                             RicalcolatiRiga& ricalcolati) const;
    // What follows the total discount: its percentage and validity, the amounts (`aggiornaPrezzo`) and the agents'
    // commissions reduced by it (`aggiornaProvvigioni`).
    void SeguitoScontoTotale(RigaPreventivo& riga, bool aggiornaPrezzo, bool aggiornaProvvigioni,
                             util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const;
    // The agents' commissions from their bases, reduced by the total discount; the table discount's reduction is
    // searched once for the row.
    void ProvvigioniRidotte(RigaPreventivo& riga, util::MessaggiServizio& messaggi) const;
    // The quantity discount searched again for the row's quantity: what the search found goes into the memory, the
    // commission reduction only when the answer is true. True when the discount step must run again: a discount
    // applies, or the one the row shows must go.
    bool ScontoQuantita(RigaPreventivo& riga, util::MessaggiServizio& messaggi) const;
    // CalcolaImporti, the figure worked out kept as the row shows it.
    ImportoCalcolato Importi(RigaPreventivo& riga, util::BaseCalcolo base, RicalcolatiRiga& ricalcolati) const;
    // The row priced once its article is in it: a level article (its levels give quantity and price) takes only
    // its discounts; any other the list price, the discounts from scratch and the total from the unit price.
    void PrezzaArticolo(RigaPreventivo& riga, bool articoloLivelli, const TestataPrezzoRiga& testata,
                        util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const;

    const RegolePrezziRiga& Regole() const { return m_regole; }

private:
    ImportoCalcolato DaUnitario(RigaPreventivo& riga) const;
    ImportoCalcolato DaTotale(RigaPreventivo& riga) const;
    // The quantity that the unit price, less the discount, makes the row's amount of.
    double QuantitaDaImporto(const RigaPreventivo& riga) const;

    RegolePrezziRiga m_regole;
};

// The quote's pricing as each of its rows takes it: the rules and the price search's header, completed by what the
// row remembers of its article (a level article and its list's level scheme, a sector that takes the zone discount).
class PrezziQuota {
public:
    // `scontoZona` answers the customer's zone discount, asked only for an article whose sector takes it.
    PrezziQuota(RegolePrezziRiga regole, TestataPrezzoRiga testata, std::function<double()> scontoZona)
        : m_regole(std::move(regole)), m_testata(std::move(testata)), m_scontoZona(std::move(scontoZona)) {}

    // An article under level management with level groups.
    bool ArticoloConLivelli(const ArticoloRicordato& articolo) const;
    PrezziScontiRiga Prezzi(const ArticoloRicordato& articolo) const;
    TestataPrezzoRiga Testata(const ArticoloRicordato& articolo) const;

private:
    RegolePrezziRiga m_regole;
    TestataPrezzoRiga m_testata;
    std::function<double()> m_scontoZona;
};

} // namespace quote_rows
