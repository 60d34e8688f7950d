#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "AspettoRighe.h"
#include "FinestraDettaglioPreventivo.h"
#include "LegameRigaCampi.h"
#include "MessaggiServizio.h"
#include "PrezziScontiRiga.h"
#include "RigaPreventivo.h"

class FinestraTestataRighe;

namespace quote_rows {

// The row's price, amounts, discounts and stock on the rows window's controls: each step reads the row model from
// the fields, runs on it (PrezziScontiRiga) and shows the result in the fields once, the searches' messages first.
class PrezziNeiCampi {
public:
    // `annoMagazzino` is the store year the stock is read in; `testata` finds the header window that knows the
    // customer's zone discount (nullptr when none).
    PrezziNeiCampi(const AspettoRighe& ui, const ContestoDettaglio& contesto, LegameRigaCampi& legame,
                   ArticoloRicordato& ricordato, const int& annoMagazzino,
                   std::function<FinestraTestataRighe*()> testata)
        : m_ui(ui), m_c(contesto), m_legame(legame), m_ricordato(ricordato), m_annoMagazzino(annoMagazzino),
          m_testata(std::move(testata)) {}

    // The quote's pricing for any of its rows, and the row's pricing as its fields hold it.
    PrezziQuota QuotaPrezzi() const;
    PrezziScontiRiga PrezziRiga() const;
    // What the price search reads of the quote, and of it for the row's article.
    TestataPrezzoRiga TestataPrezzoQuota() const;
    TestataPrezzoRiga TestataPrezzo() const;
    // The quote customer's zone discount in the quote's currency (the Lira one for a Lira quote).
    double ScontoZona() const;
    // One step of the row's work on the row model, read from the fields and shown in them once it has run.
    void LavoraRiga(const std::function<void(RigaPreventivo&, const PrezziScontiRiga&, util::MessaggiServizio&,
                                             RicalcolatiRiga&)>& passo);

    // The price search; the list discount and its mode that come with it are kept.
    void CercaPrezzo();
    // The list price as the row's unit price; a failure shows the error and leaves the row as it was.
    void CercaListino();
    // The amounts from `piBaseCalc`.
    void CalcPrezzo(util::BaseCalcolo piBaseCalc);

    void ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta);
    void SbiancaSconti();
    void CalcScontoTot(bool pbAggPrezzo);
    void MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge);
    // Forgets the discounts remembered for the row, and also reads the article's own discount again.
    void AzzMemSconti();
    void AzzRicSconto();

    // Availability and stock of the row's article in the quote's store and in the whole company.
    void MostraDispGiac();

private:
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    LegameRigaCampi& m_legame;
    ArticoloRicordato& m_ricordato;
    const int& m_annoMagazzino;
    std::function<FinestraTestataRighe*()> m_testata;
};

} // namespace quote_rows
