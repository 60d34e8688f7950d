#pragma once

#include <QString>
#include <utility>

namespace levels {

// The level rows of one quote row as the working table QuotixLivApp holds them, by the quote row's key (year,
// number and RigLiv, as texts or numbers). Every call reads or writes the table afresh on the primary connection;
// a key out of range or a failing statement throws ErroreEsecuzione to the caller.
class RigheLivelloMemorizzate {
public:
    RigheLivelloMemorizzate(QString anno, QString numRif, QString rigLiv);

    // The level-row list window's grid query: the level rows with their level descriptions (Descr_1, Descr_2) and
    // the amount in the company's currency (ValAggMag), in level order.
    QString SqlGriglia() const;
    // The total quantity and the total amount.
    std::pair<double, double> Totali() const;
    // True when some level row carries a quantity or an amount above 0.
    bool ConValori() const;
    // Deletes the level rows without a quantity (0 or none).
    void CancellaSenzaQuantita() const;
    // After changes: deletes the level rows without a quantity, unless no row carries a value (false: nothing
    // deleted).
    bool PulisciSeConValori() const;
    // What goes back to the quote row: the totals the table holds, the quantity rounded to `decimaliQta` decimals
    // and the amount to `decimaliImporto`, halves away from zero.
    std::pair<double, double> TotaliArrotondati(int decimaliQta, int decimaliImporto) const;

private:
    QString Filtro() const;

    QString m_anno;
    QString m_numRif;
    QString m_rigLiv;
};

} // namespace levels
