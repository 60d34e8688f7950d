#pragma once

#include <QMap>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace quote_header {

class MonetaNellaFinestra;
class PaginaSuRichiesta;
struct AspettoTestata;

// What the footer reads besides its controls.
struct CollaboratoriPiede {
    PaginaSuRichiesta& pagina;         // the page controller, which stores the engine's exact figures
    const QWidget& finestra;           // the window whose boxes show the quote: key, withholding code, currency, rate
    const MonetaNellaFinestra& moneta; // the quote currency's decimals and operator as decoded
};

// The footer's controls: the five totals, the withholding tax and its taxable amount, and the document total in
// the company currency with its caption.
struct ControlliPiede {
    QLabel* totDocum = nullptr;
    QLabel* totImpon = nullptr;
    QLabel* totIva = nullptr;
    QLabel* totMerce = nullptr;
    QLabel* totSpese = nullptr;
    QLabel* ritAcc = nullptr;
    QLineEdit* imponRitAcc = nullptr;
    QLabel* totMonetaDitta = nullptr;
    QLabel* didascaliaMonetaDitta = nullptr;
};

// The footer of the header window: the totals engine's figures in the total fields, which the next save of the
// header stores, shown in the quote currency's decimals; the withholding tax while its code is edited; the
// document total in the company currency.
class PiedeTestata {
public:
    explicit PiedeTestata(const CollaboratoriPiede& con) : m_con(con) {}
    // The footer's controls on the header's form, once it is built.
    void Collega(const AspettoTestata& ui);

    // Runs the totals engine on the stored quote and fills the total fields; false when the engine refused.
    bool AggPiede(bool pbSoloImpRitAcc);
    // The footer shown written over the header just saved, inside the save under way: false when the write
    // failed, the user told why.
    bool Memorizza();
    // The footer's amounts as display text in the quote currency's decimals.
    void AggTotali(bool pbSoloImpRitAcc);
    void MostraRitAcc();
    void MostraTotMon();
    // The totals take `colore`, the background of the state label (a Windows colour number).
    void SetLabBackColor(long colore);

private:
    // The footer's controls by the indices the engine's figures are kept under.
    QList<QPair<int, QWidget*>> totali() const;
    int decimali() const;

    CollaboratoriPiede m_con;
    ControlliPiede m_c;
    // Footer control -> the engine's figure and the text written for it: a caption still showing that text
    // is formatted again from the figure, never read back.
    QMap<int, QPair<double, QString>> m_importiPiede;
    int m_miDecPiede = 2; // decimals of the quote currency as the engine last read them
};

} // namespace quote_header
