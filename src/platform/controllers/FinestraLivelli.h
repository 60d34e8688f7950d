#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

#include "ValoriRigheLivelli.h"

// The contract between the quote rows window and the two level windows (the level-row list and the level matrix)
// that break one quote row down by its article's size/colour levels. The rows window fills the members below from
// its current row, opens the chosen level window through ApriFinestraLivelli and gets the totals back through
// AggQtaPrzLivelli and DopoGestLivelli when the level window closes; once the closed window is gone, the rows
// window hears it through AllaChiusura and may open the next one.

class FinestraLivelli;

// The members the rows window sets on a level window before it is loaded. The discount texts and the two
// commission reductions go both ways: the level window keeps them up to date and the rows window reads them back
// in AggQtaPrzLivelli.
struct MembriLivelli {
    QString osKeySec;
    QVariant osParam; // its "RO" switch makes the level window read-only at load
    qint16 oiAnnoMag = 0;
    QString osRigLiv;
    QString osArticolo, osDescArt, osUm, osDescUm;
    double odPercIva = 0;
    double odFatCon = 1; // never 0: see FattoreConversioneLivelli
    QString osDetScontoClie, osDetScontoTab, osDetScontoArt, osDetScontoQta, osDetScontoTot;
    QString osPromozione; // "S" for a promotion price
    double odPercRidProvv = 0;
    double odPercRidProvvQta = 0;
    // the matrix window's own
    QString osFileDocLiv = QStringLiteral("QuotixLivApp");
    qint16 oiTipoGest = 0; // 0 quotes
    bool obDisabTermPrz = false;
    bool obDisabTermVisPrz = false;
    QString osLiv1VertOriz;
};

// The quote rows window as a level window sees it.
class FinestraRigheLivelli {
public:
    virtual ~FinestraRigheLivelli() = default;
    virtual const ValoriRigheLivelli& ValoriLivelli() const = 0;
    // Takes the level rows' total quantity and total amount (an amount, not a unit price) into the quote row, reads
    // the discount texts and commission reductions back from the level window's members, recomputes the row and
    // saves it; answers the result of that save.
    virtual QVariant AggQtaPrzLivelli(double pdQta, double pdPrezzo, FinestraLivelli& pfrm) = 0;
    // Gives control back to the rows window; always the last call of a closing level window.
    virtual void DopoGestLivelli() = 0;
};

// A level window as the rows window opens it.
class FinestraLivelli {
public:
    virtual ~FinestraLivelli() = default;
    // The members set before the load; read back by AggQtaPrzLivelli.
    virtual MembriLivelli& Membri() = 0;
    // The rows window the level window reads and calls back (the matrix window's ofrmMain).
    virtual void ofrmMain(FinestraRigheLivelli* righe) = 0;
    // True for the matrix window, which needs its read-write mode during its set-up; the list window is loaded
    // first and its mode set afterwards.
    virtual bool AbilRwPrimaDelCaricamento() const = 0;
    virtual void Carica() = 0;
    // 0 read-only, any other value read-write; set once.
    virtual void AbilRw(int valore) = 0;
    // Shown not modal.
    virtual void Mostra() = 0;
    // Calls `chiusa` from the event loop once the window is gone: destroyed, after the closing that handed back
    // (DopoGestLivelli) or after a load that failed; never while the window is still on screen, and not at all
    // once `contesto` has gone. A window that cannot tell it never calls.
    virtual void AllaChiusura(QObject& contesto, std::function<void()> chiusa) {
        (void)contesto;
        (void)chiusa;
    }
};

// The read-write mode a level window gets: 0 when the quote is processed ("E", any case) or the quote row has a
// state, else the rows window's own mode.
inline int AbilRwLivelli(const QString& statoPreventivo, const QString& statoRiga, int abilRwRighe) {
    if (statoPreventivo.trimmed().compare(QStringLiteral("E"), Qt::CaseInsensitive) == 0 ||
        !statoRiga.trimmed().isEmpty())
        return 0;
    return abilRwRighe;
}

// The conversion factor handed to a level window: a row without one (0) counts as 1.
inline double FattoreConversioneLivelli(double fattoreRiga) {
    return fattoreRiga == 0 ? 1.0 : fattoreRiga;
}

// Opens a level window over the rows window in the order each window needs: members and rows window first, then
// `disabilitaRighe` (the rows window disables its panels and itself), then load and read-write mode in the
// window's order, then the window is shown.
inline void ApriFinestraLivelli(FinestraLivelli& finestra, FinestraRigheLivelli& righe, const MembriLivelli& membri,
                                int abilRw, const std::function<void()>& disabilitaRighe) {
    finestra.ofrmMain(&righe);
    finestra.Membri() = membri;
    if (disabilitaRighe)
        disabilitaRighe();
    if (finestra.AbilRwPrimaDelCaricamento()) {
        finestra.AbilRw(abilRw);
        finestra.Carica();
    } else {
        finestra.Carica();
        finestra.AbilRw(abilRw);
    }
    finestra.Mostra();
}
