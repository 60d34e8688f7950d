#pragma once

#include <QString>

class GestElenco;
class QWidget;

// The header window as the expenses window calls it back when it closes.
class TestataSpese {
public:
    virtual ~TestataSpese() = default;
    // The expenses window has unloaded: the header recomputes its footer and releases the quote's lock.
    virtual void DopoGestSpese() = 0;
};

// The expenses window of a quote (a later folder's window, made by the registry's maker "frmSpeseDoc") as the
// header window opens it: the members are written, then TabellaStd loads and shows it. Its launch members, load
// outcome and read-write mode are those of FinestraLanciabile and FinestraLetturaScrittura.
class FinestraSpese {
public:
    virtual ~FinestraSpese() = default;

    TestataSpese* ofrmTest = nullptr; // called back when the window unloads
    QString osCaption;                // appended to the caption "Spese"
    QString osAnnoRif;                // the quote's year, as text
    QString osNumRif;                 // the quote's number, as text
    QString osIvaTest;                // the header's VAT code; may be blank
    QString osMoneta;                 // the quote's currency code
    QString osSpesa;                  // the customer's expense code; may be blank
    QString osNumDecMon;              // number mask of the quote's currency
    QString osKeyAttivazione;         // kept, not read
    QString osSoggRitAcc;             // kept, not read
    int oiNumDecMon = 0;              // decimals of the quote's currency: an amount is kept with no more

    virtual QWidget* Finestra() = 0;
    // Builds the list statement of the expense table `psNomeLin` for osAnnoRif / osNumRif; with `pbAbilita` the
    // window loads and shows (not modal). The other arguments are kept for the callers.
    virtual void TabellaStd(const QString& psNomeLin, const QString& psTabella, int piNumKey, bool pbAbilita,
                            bool pbSql) = 0;
    // The grid's current column.
    virtual void ColonnaCorrente(int colonna) = 0;
    virtual GestElenco* ElencoSpese() = 0;
};
