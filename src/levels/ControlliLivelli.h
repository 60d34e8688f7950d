#pragma once

#include <QString>

class QWidget;

namespace levels {

// The text a box remembers at its focus when it showed the error colour: never equal to a typed text, so leaving
// the box always counts as a change.
inline const QString MarcaErrore = QStringLiteral("~ç§@*+");

// The controls of a level window that its pricing reads and writes, by the indexes both windows give them:
//   txt: 20 article, 30 / 40 level codes, 50 quantity (list window), 60 unit price, 70 amount, 80 total discount,
//        90 article, 100 quantity, 110 table and 120 customer discount, 310 / 320 unit and conversion factor (list
//        window), 600 / 610 / 10 year, number and RigLiv of the quote row, 670 customer, 710 currency;
//   lab: 80 equivalent percentage, 130 availability, 140 stock, 270 total quantity, 290 / 300 Lire and Euro
//        (list window);
//   label1: 140 the "Giacenza negativa" warning;
//   txtLiv: the matrix window's quantity cells by cell number.
// A control a window does not have answers nullptr.
class ControlliLivelli {
public:
    virtual ~ControlliLivelli() = default;
    virtual QWidget* txt(int indice) = 0;
    virtual QWidget* lab(int indice) = 0;
    virtual QWidget* label1(int indice) = 0;
    virtual QWidget* txtLiv(int indice) {
        (void)indice;
        return nullptr;
    }
    // Shows a text in the status-bar panel "Messaggio" (an empty text clears it).
    virtual void MostraMessaggio(const QString& testo) = 0;
};

} // namespace levels
