#pragma once

#include <QString>
#include <QVariant>

#include "FinestraRigaPrezzi.h"

class QWidget;

namespace documents {

// The article discount field by the list discount mode (the header's list discount and mode when the row's mode
// is "L"): "0" / "N" the article's own discount, "M" both joined in one cascade, "S" the list discount, any other
// mode (promotions "P", "Q" among them) blank. While `modoListino` is "N" the window's CercaPrezzo runs first and
// refreshes `modoListino` / `scontoListino` (which must be the window's own variables).
void ScegliCercaPrezzo(FinestraRigaPrezzi& finestra, QWidget* campoScontoArt, const QString& scontoArticolo,
                       QString& modoListino, QString& scontoListino, const QString& modoListinoTestata,
                       const QString& scontoListinoTestata);

// The table discount of the row: searched (CercaScontiTabella) while `modoTab` is "N"; when one applies the table
// discount field shows it, its price goes into the unit price field when above 0 and `applicaPrezzoTab`, and mode
// "S" / "A" clears the customer discount field, "S" / "C" the article discount field.
void ElaboraScontiTab(const QString& articolo, const QString& moneta, QWidget* campoScontoCli, QWidget* campoScontoArt,
                      double& prezzoTab, QString& modoTab, QWidget* campoScontoTab, QString& scontoTab,
                      const QString& scontoTabPrec, QWidget* campoPrezzo, qint16 decimali, const QString& conto,
                      const QString& tipoConto, const QString& categoria, const QString& artGruppo,
                      const QString& artSottoGru, const QString& tabSconti, bool applicaPrezzoTab, double& ridProvvTab);

// Fills the four discount fields of a row (customer, article, quantity, table: text boxes) and possibly its unit
// price field from the list, quantity and table discounts, applying the rules by which one replaces another.
// The memorised values (prices, modes "N" = not searched yet, discounts, commission reductions -2 = not read) are
// updated; a source is searched only while its mode is "N". Without `forza`, fields that hold a value are kept
// (the quantity discount field is always refilled). `scegliScontoArt` runs ScegliCercaPrezzo (rows window only).
// Errors of the window's CercaPrezzo reach the caller; the searches handle their own.
void ElaboraScontiRiga(FinestraRigaPrezzi& finestra, QWidget* campoScontoCli, QWidget* campoScontoArt,
                       QWidget* campoScontoQta, QWidget* campoScontoTab, QWidget* campoPrezzo, const QString& articolo,
                       const QVariant& quantita, const QString& moneta, double& prezzoQta, QString& modoQta,
                       QString& scontoQta, double& prezzoTab, QString& modoTab, QString& scontoTab,
                       const QString& scontoArticolo, QString& modoListino, QString& scontoListino,
                       const QString& modoListinoTestata, const QString& scontoListinoTestata,
                       const QString& scontoCliente, qint16 decimali, const QString& conto, const QString& tipoConto,
                       const QString& categoria, const QString& artGruppo, const QString& artSottoGru,
                       const QString& tabSconti, bool forza, bool scegliScontoArt, double& ridProvvTab,
                       double& ridProvvQta);

} // namespace documents
