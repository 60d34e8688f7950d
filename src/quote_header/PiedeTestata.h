#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include "ContestoRighe.h"
#include "TestataPreventivo.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace quote_header {

class PaginaSchedaTestata;

// The header window as its footer reaches it.
class FinestraPiede {
public:
    virtual ~FinestraPiede() = default;
    // The page controller, which stores the engine's exact figures; nullptr once the window has released it.
    virtual PaginaSchedaTestata* Scheda() = 0;
    // The quote shown (key, withholding code, currency, exchange rate) and its currency's decimals as decoded.
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    virtual DecodificheTestataRighe DecodifichePerRighe() const = 0;
    // The background the totals take (the state label's, read at load).
    virtual long ColoreStato() const = 0;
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
    explicit PiedeTestata(FinestraPiede& finestra) : m_finestra(finestra) {}
    // The controls, once the window has built them.
    void Collega(const ControlliPiede& controlli) { m_c = controlli; }

    // Runs the totals engine on the stored quote and fills the total fields; false when the engine refused.
    bool AggPiede(bool pbSoloImpRitAcc);
    // The footer shown written over the header just saved, inside the save under way: false when the write
    // failed, the user told why.
    bool Memorizza();
    // The footer's amounts as display text in the quote currency's decimals.
    void AggTotali(bool pbSoloImpRitAcc);
    void MostraRitAcc();
    void MostraTotMon();
    void SetLabBackColor();
    // An amount of the company currency as the window shows it: grouped, with that currency's decimals; a value
    // read from the database (number or text with a decimal point). Null or no number gives an empty text.
    static QString ImportoDitta(const QVariant& valore);

private:
    // The footer's controls by the indices the engine's figures are kept under.
    QList<QPair<int, QWidget*>> totali() const;
    int decimali() const;

    FinestraPiede& m_finestra;
    ControlliPiede m_c;
    // Footer control -> the engine's figure and the text written for it: a caption still showing that text
    // is formatted again from the figure, never read back.
    QMap<int, QPair<double, QString>> m_importiPiede;
    int m_miDecPiede = 2; // decimals of the quote currency as the engine last read them
};

} // namespace quote_header
