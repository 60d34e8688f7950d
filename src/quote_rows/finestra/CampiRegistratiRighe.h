#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "FinestraDettaglioPreventivo.h"

class GestPaginaRighe;
class QWidget;

namespace quote_rows {

// One row field as the rows controller registers it: the control's design index (a data label when
// `etichetta`), the field's name, and its registration values as the controller keeps them.
struct CampoRigaRegistrato {
    int indice = 0;
    bool etichetta = false;
    QString nome{};
    QVariant titolo{};      // grid caption
    QVariant colonna{};     // grid column of a compound field
    QVariant descrizione{}; // what messages call it
    int chiave = 0;         // part of the row's key
    int tipo = -1;          // kind of value (7 decimal, 3 integer)
    int padre = 0;
    int stato = -1;
    QString predefinito{}; // the value of a new row
    double dimensione = 0;
    QVariant obbligatorio{};
    QString maschera{}; // the box's mask
    QVariant formato{}; // the grid's format
    int nascosto = 0;   // -1: kept out of the grid
};

// The rows window's fields, in the order of the row record, as one table: what the rows controller registers
// for a quote (its currency's decimals, the quantity's, the customer's discount, the default revenue account,
// the used goods of a margin-scheme quote). The window hands each its control.
class CampiRegistratiRighe {
public:
    // The quote's fields: the header's values and the program's masks.
    static QList<CampoRigaRegistrato> DelPreventivo(const ContestoDettaglio& contesto);
    // Registers `campi` with the controller, each on the control `controllo` gives for it.
    using ControlloDelCampo = std::function<QWidget*(const CampoRigaRegistrato& campo)>;
    static void Registra(GestPaginaRighe& controller, const QList<CampoRigaRegistrato>& campi,
                         const ControlloDelCampo& controllo);
    // A quote under the margin scheme shows and registers the used goods of its rows.
    static bool ConBeniUsati(const ContestoDettaglio& contesto);
};

} // namespace quote_rows
