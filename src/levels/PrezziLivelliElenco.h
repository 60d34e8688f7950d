#pragma once

#include <optional>

#include "PrezziLivelli.h"

namespace levels {

// The level-row list window's rows controller, as its pricing reads it.
class RigheElencoLivelli {
public:
    virtual ~RigheElencoLivelli() = default;
    // 1 while a stored level row is shown, 2 while a new one is inserted.
    virtual int StatoRighe() const = 0;
    // The stored value of a field of the current level row ("QuotixLivApp.Qta"); throws ErroreEsecuzione 3021
    // when there is no current row.
    virtual QVariant ValoreCampoCorrente(const QString& campo) const = 0;
    // True when the quote row has no level row.
    virtual bool RecordsetVuoto() const = 0;
    // Reads the level rows again and keeps the current one, so the grid shows rows rewritten behind it.
    virtual void Riposiziona() = 0;
};

// The pricing of the level-row list window: the level row being edited lives in its text boxes (quantity
// txt(Quantita), unit price txt(PrezzoUnitario), amount txt(Importo)); a shared price comes from the remembered single
// price or from a sibling level row in QuotixLivApp, and a saved price is carried to the siblings in a transaction.
class PrezziLivelliElenco : public PrezziLivelli {
public:
    PrezziLivelliElenco(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli,
                        RigheElencoLivelli& righeElenco);

    // The price every level row shares under rule 0, once known; none at each opening.
    std::optional<double> mvPrezzoUnico;
    // The price text of the last CercaPrezzo, and whether the last CercaListino took it from a sibling (1).
    QString msPrezzoTrovato;
    int miPrezzoDaAltri = 0;
    // Set by the window's save call-backs for AggPrezziAltri: the saved row's unit price and level 1, and whether
    // its price or total discount changed.
    double mdPrezzoAgg = 0;
    QString msLivello1Agg;
    bool mbPrezzoVariato = false;
    bool mbScontoVariato = false;
    // False while AggPrezziAltri rewrites the siblings (the controller's operations are then refused).
    bool mbOperAbil = true;
    // False until the window's load ends: no sibling update runs before.
    bool mbFormCaricata = false;

    // AzzMemSconti with the controller telling whether the quote row has no level row yet.
    using PrezziLivelli::AzzMemSconti;
    void AzzMemSconti();
    // CercaPrezzo of the level row being edited; the price text goes to msPrezzoTrovato.
    int CercaPrezzo(bool pbSoloSconti = true);
    // Prices the level row: txt(PrezzoUnitario) shows the price found and a non-zero price under rule 0 is remembered.
    // Answers the price text; an error is shown in the error box and answers an empty value.
    QVariant CercaListino();
    // Prices the level row being typed from the list (CercaListino) and, unless the price came from a sibling row,
    // joins its discounts again.
    void PrezzaDaListino();
    // A level of the row being typed left changed while the other one is typed: stock, list price, discounts and
    // the amount from the unit price.
    void LivelloCambiato();
    // A number of the row being typed (CampoLivelli Quantita, PrezzoUnitario or Importo) left changed: a quantity
    // seeks the quantity discount again (not for a promotion nor without an article) and, when typed, gives the
    // amount; a unit price gives the amount, an amount the unit price.
    void NumeroCambiato(int indice);
    // The remembered single price (rule 0), else the unit price of a sibling level row (any one; under rule 1 one
    // with the same level 1; while a stored row is edited one with another level 2). A price of 0 is no price.
    // An error is shown in the error box and answers false.
    bool LeggiPrezzo(Cella cella, double& pdPrezzo) override;
    bool LeggiPrezzo(double& pdPrezzo) { return LeggiPrezzo(Cella{}, pdPrezzo); }
    // Carries the saved row's price and total discount to its open sibling level rows by the rule, in one
    // transaction, then refreshes the grid. Nothing while the window loads, nor under rule 2 when only the price
    // changed. A failure rolls back, forgets a single price remembered inside the transaction and is shown.
    void AggPrezziAltri();
    // The amount of txt(Importo) in Lire and Euro into lab(ValLire) and lab(ValEuro).
    void CalcLiraEuro();

protected:
    QString TestoQta(Cella) override;
    QString TestoPrezzo(Cella) override;
    void ImpostaPrezzo(Cella, const QString& testo) override;
    QString TestoImporto(Cella) override;
    void ImpostaImporto(Cella, const QString& testo) override;
    void ImpostaQtaCalcolata(Cella, double qta, bool daTotale) override;
    void DopoCalcPrezzo() override { CalcLiraEuro(); }
    double SommaQta() override;
    bool SbiancaMostraTotale() const override { return false; }
    void LivelliCella(Cella, QString& livello1, QString& livello2) override;
    double FattoreConversione() override;
    QString UnitaMisura() override;
    bool AvvisaPromozione() const override { return true; }
    bool LivelliIncompleti() override;

private:
    RigheElencoLivelli& m_righeElenco;
};

} // namespace levels
