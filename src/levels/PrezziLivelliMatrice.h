#pragma once

#include <QStringList>
#include <QVector>
#include <array>

#include "PrezziLivelli.h"

namespace levels {

// The price text of a matrix cell (or shared slot) not priced yet.
inline const QString PrezzoMancante = QStringLiteral("$&?§ç");

// The pricing of the level matrix window: one quantity cell per combination of the article's two level groups,
// the unit price and amount of every cell in the vectors msPrezzo and msImporto, the current cell's in the detail
// boxes txt(PrezzoUnitario) and txt(Importo). Every cell carries the same discounts. Group 1 lies across (axis 1,
// columns) when the window's osLiv1VertOriz is "O", else down (axis 2, rows); a shared price of one level-1 value lives
// in the slot at index 0 of the other axis, the price of every cell under rule 0 in msPrezzoUnico.
class PrezziLivelliMatrice : public PrezziLivelli {
public:
    PrezziLivelliMatrice(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli);

    // ---- level vectors and cell vectors ------------------------------------------------------------------
    std::array<int, 3> miTotLiv{0, 0, 0}; // levels on axis 1 and 2 (0 on the axis of a missing second group)
    QVector<QStringList> msLivello;       // (axis, position from 1): level codes
    int miIndLiv1 = 2;                    // the axis of group 1
    int miIndLiv2 = 1;                    // the axis of group 2
    bool mbLivGruppo2 = false;
    int miC = 1; // the current cell
    int miC2 = 1;
    QVector<QStringList> msPrezzo;      // (c, c2): unit price text, PrezzoMancante until priced
    QVector<QVector<long>> mlColPrezzo; // (c, c2): background of the price box for the cell
    QVector<QStringList> msImporto;     // (c, c2): amount text
    QVector<QVector<long>> mlColImporto;
    QString msPrezzoUnico = PrezzoMancante;

    // Lays the article's levels on the two axes (group 2 empty for an article with one group; then the rows
    // window's osLivGruppo2 is blank too) and sizes the cell vectors: every cell and every shared slot not priced,
    // no amount, normal colours; the current cell is (1, 1).
    void PreparaCelle(const QStringList& livelliGruppo1, const QStringList& livelliGruppo2);
    // The number of levels on axis 1 or 2; with `pbNoZero` at least 1, so a missing group is one row or column.
    int NumTotLiv(int piIndex, bool pbNoZero) const;
    // The number of the quantity cell (c, c2) in txtLiv: c + Ncol x (c2 - 1).
    int IndDaEle(int c, int c2) const;

    // ---- shared prices ------------------------------------------------------------------------------------
    // The price every cell shares (rule 0) or the cell's level-1 slot (rule 1), once known; never under rule 2.
    bool LeggiPrezzo(Cella cella, double& pdPrezzo) override;
    // `psprezzo` into every cell of level-1 position `piC` (-1: of every position); the slots stay as they are.
    void MettiPrezzi(int piC, const QString& psprezzo);
    // The current cell's price (already in msPrezzo) carried to the cells that share it, with the price box's
    // colour `plColor`, their amounts recomputed from their unit prices; nothing when the shared price is the same.
    void AggPrzUnici(long plColor);
    // The price found again for the current cell (F2), already in the price box with colour `colore`, given to every
    // cell that shares it by the rule (and to its shared slot), each amount worked out again from its unit price.
    // Nothing under rule 2.
    void DistribuisciPrezzo(const QString& prezzo, long colore);
    // A cell entered while it has no price yet: the shared price by the rule when there is one, else the list
    // price, which then becomes the shared one; the detail boxes show its price and the amount worked out from it.
    void PrezzaCella(int c, int c2);

    // ---- price lookup -------------------------------------------------------------------------------------
    int CercaPrezzo(int piC, int piC2, double& pdPrezzo, bool pbSoloSconti = true, bool pbNoPrz = false);
    // Prices cell (piC, piC2), or the current cell when piC is -1: msPrezzo gets the price found (an empty text for
    // none), the normal colour, and a non-zero price becomes the shared one by the rule. Answers the price; an
    // error is shown in the error box and answers an empty value.
    QVariant CercaListino(int piC, int piC2, bool pbNoPrz = false);

protected:
    QString TestoQta(Cella cella) override;
    QString TestoPrezzo(Cella cella) override;
    void ImpostaPrezzo(Cella cella, const QString& testo) override;
    QString TestoImporto(Cella cella) override;
    void ImpostaImporto(Cella cella, const QString& testo) override;
    void ImpostaQtaCalcolata(Cella cella, double qta, bool daTotale) override;
    QList<Cella> AltreCelle() override;
    double SommaQta() override;
    bool SbiancaMostraTotale() const override { return true; }
    void LivelliCella(Cella cella, QString& livello1, QString& livello2) override;
    double FattoreConversione() override { return Membri().odFatCon; }
    QString UnitaMisura() override { return Membri().osUm; }
    bool AvvisaPromozione() const override { return false; }

private:
    bool Orizzontale() const;
    // Throws ErroreEsecuzione 9 (subscript out of range) for a position outside the cell vectors.
    void Verifica(int c, int c2) const;
    QWidget* CellaQta(Cella cella);
    // The slot of the price shared by the cell's level-1 value.
    QString& Slot(int c, int c2);
};

} // namespace levels
