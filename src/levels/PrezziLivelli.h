#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "AritmeticaImporti.h"
#include "FinestraLivelli.h"

class QWidget;

namespace levels {

class ControlliLivelli;

// A cell of the level matrix: column c (axis 1, across) and row c2 (axis 2, down), from 1. The default, -1, is
// the level row being edited: the list window's only row, the matrix window's current cell as the detail boxes
// show it (unit price in txt(PrezzoUnitario), amount in txt(Importo)).
struct Cella {
    int c = -1;
    int c2 = -1;
    bool Corrente() const { return c < 0; }
};

// The discount memory of a level window: the price-list discount of the article ("P" marks a promotion row), the
// quantity and table discounts with their state ("N" = to be sought again) and the price their bracket imposes.
struct MemoriaSconti {
    QString osArtLisModSconto;
    QString osArtLisSconto;
    QString osModScontoQta = QStringLiteral("N");
    double odQtaPrezzo = 0;
    QString osModScontoTab = QStringLiteral("N");
    double odTabPrezzo = 0;
    QString osScontoQta;
    QString osScontoTab;
};

// The pricing of level rows shared by the level-row list window and the level matrix window: price lookup,
// discount memory and search, the total discount and its equivalent percentage, and the arithmetic between
// quantity, unit price and amount. The windows differ only in where a level row's quantity, unit price and amount
// live (text boxes in the list, cell vectors in the matrix) and where a shared price comes from; the two
// subclasses say that, everything else is here once.
// The discount texts and commission reductions are the window's members (MembriLivelli), the quote's settings the
// rows window's values (ValoriRigheLivelli), both read at each call.
// No member traps errors unless it says so: a failure reaches the field handler or call-back that called it.
class PrezziLivelli {
public:
    PrezziLivelli(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli);
    virtual ~PrezziLivelli();
    PrezziLivelli(const PrezziLivelli&) = delete;
    PrezziLivelli& operator=(const PrezziLivelli&) = delete;

    MemoriaSconti memoria;
    // 0 while the window prepares its data: QtaTot then answers 0, so no quantity discount is sought.
    int miQtaTotAbil = 0;

    // ---- discounts and amounts ------------------------------------------------------------------------
    // Resets the discount memory from the quote's price-list discount (a promotion row: mode "P", no discount);
    // with `pbNorec` (the quote row has no level row yet) the discounts are sought at once, without repricing.
    void AzzMemSconti(bool pbNorec);
    // Seeks the discounts of the level row for the quote row's total quantity (QtaTot), joins them into the total
    // discount and, with `pbAggPrezzi`, reprices. `pbRicalcSconti` first puts the remembered discounts back and
    // seeks every discount afresh.
    void ElaboraSconti(bool pbAggPrezzi = true, bool pbRicalcSconti = true);
    // The quote row's total quantity with the edited level row counted at its typed quantity; 0 while
    // miQtaTotAbil is 0.
    double QtaTot();
    // The quantity discount sought again for the quote row's total quantity (QtaTot) into the discount memory;
    // true when it applies anew or must go, so that the caller joins the discounts again.
    bool CercaScontoQuantita();
    // CercaScontoQuantita, and when the quantity discount applies anew or must go, ElaboraSconti(pbAggPrezzi,
    // pbRicalcSconti).
    void RiprendiScontoQuantita(bool pbAggPrezzi, bool pbRicalcSconti);
    // The remembered discounts into the boxes (a promotion row: all five empty); the matrix also shows the total.
    void SbiancaSconti();
    // The remembered discounts into the boxes whatever the promotion flag, then the total discount shown.
    void MostraScontiDet();
    // The total discount joined from the four discount boxes (article, customer, quantity, table), then shown.
    void CalcScontoTot(bool pbAggPrezzo);
    // F7 on the unit price: the VAT added to it (document prices include VAT) or taken out of it, then the level
    // row repriced from the new unit price.
    void IvaPrezzo();
    // F2 on the total discount: the quantity discount forgotten and every discount sought afresh, then repriced.
    void ScontiDaCapo();
    // The equivalent percentage of the total discount into lab(ScontoEquivalente); an invalid cascade shows "Sconto non
    // valido", paints the box in the error colour and counts as 0. With `pbAggPrezzo` the level row is repriced (the
    // matrix: the current cell, then every cell).
    void MostraScontoTot(bool pbAggPrezzo);
    // Reprices a level row from `piBaseCalc` (the total being the row's amount).
    void CalcPrezzo(util::BaseCalcolo piBaseCalc, Cella cella = {});
    // The unit price less the total discount, at the price decimals when gbArrUnitIntermedio, else 8 decimals.
    double UnitScont(Cella cella = {});
    // The unit price before the total discount whose net price is `pdValue` (8 decimals; 100 % gives it back).
    double TotScont(double pdValue);
    // Amount = quantity x net price; without a quantity, the quantity worked back from the amount.
    void CalcDaUnitario(Cella cella = {});
    // Unit price worked back from amount / quantity; without a quantity, the quantity from the amount. The flag
    // changes nothing.
    void CalcDaTotale(bool pbCalcLiraEuro = true, Cella cella = {});

    // ---- price lookup ---------------------------------------------------------------------------------
    // With `pbSoloSconti` only the price-list discount memory is refreshed and the answer is 0. Otherwise the price
    // of the level row: a price shared by a sibling level row (answer 1; skipped with `pbNoPrz`), else the quote's
    // price list for the level codes, then the base list when that gives 0 and the quote asks for it (answer 0).
    // `pvPrezzo` receives the price (a number, or an empty text when a level code is blank or the search failed).
    int CercaPrezzo(Cella cella, QVariant& pvPrezzo, bool pbSoloSconti = true, bool pbNoPrz = false);
    // F3 on the unit price (key code `codiceTasto`): the user picks one of the article's price-list rows for the
    // level codes shown, valid at the quote's date; its price (the Lira column for a Lira quote), with the VAT
    // added or taken out when the list and the quote's prices differ, goes into the unit-price box and the
    // level row is repriced from it. False, and nothing changed, when no row was chosen.
    bool ScegliPrezzoListino(int codiceTasto);

    // ---- shared prices and availability ----------------------------------------------------------------
    // The article's price-sharing rule (RegolaPrezzo) from the rows window's osFlagLivLis.
    int Regola() const;
    // The price a sibling level row (cell) shares with this one by the rule; false when none is known.
    virtual bool LeggiPrezzo(Cella cella, double& pdPrezzo) = 0;
    // Availability and stock of the level row's levels beside "Disponibilità:" and "Giacenza:", and the warning
    // "Giacenza negativa" for a negative stock when the article asks for it; cleared without a stock year.
    void MostraDispGiac();

protected:
    // Where a level row's values live.
    virtual QString TestoQta(Cella cella) = 0;
    virtual QString TestoPrezzo(Cella cella) = 0;
    virtual void ImpostaPrezzo(Cella cella, const QString& testo) = 0;
    virtual QString TestoImporto(Cella cella) = 0;
    virtual void ImpostaImporto(Cella cella, const QString& testo) = 0;
    // A quantity worked back from the amount (`daTotale`: by CalcDaTotale).
    virtual void ImpostaQtaCalcolata(Cella cella, double qta, bool daTotale) = 0;
    // Run after every repricing.
    virtual void DopoCalcPrezzo() {}
    // The cells repriced after the total discount changed, besides the current one.
    virtual QList<Cella> AltreCelle() { return {}; }
    // The total quantity while miQtaTotAbil is 1.
    virtual double SommaQta() = 0;
    // SbiancaSconti ends by showing the total discount.
    virtual bool SbiancaMostraTotale() const = 0;
    // The level codes of a cell (level 2 "~ç~" for an article with one group).
    virtual void LivelliCella(Cella cella, QString& livello1, QString& livello2) = 0;
    virtual double FattoreConversione() = 0;
    virtual QString UnitaMisura() = 0;
    // The user is told when the price found is, or is no longer, a promotion price.
    virtual bool AvvisaPromozione() const = 0;
    // True when the availability cannot be asked for the levels shown (a level code is blank).
    virtual bool LivelliIncompleti() { return false; }

    const ValoriRigheLivelli& Righe() const;
    MembriLivelli& Membri() { return m_membri; }
    const MembriLivelli& Membri() const { return m_membri; }
    ControlliLivelli& Controlli() { return m_controlli; }
    QString Testo(int indiceTxt);
    void Scrivi(int indiceTxt, const QString& testo);
    bool Promozione() const;
    // A unit price as the windows show it: the price decimals, thousands points, every decimal kept.
    QString FormattaPrezzo(double prezzo) const;
    // A number as plain text with a decimal comma, no mask.
    static QString TestoNumero(double valore);

private:
    FinestraRigheLivelli& m_righe;
    MembriLivelli& m_membri;
    ControlliLivelli& m_controlli;
};

} // namespace levels
