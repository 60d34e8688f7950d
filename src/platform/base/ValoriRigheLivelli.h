#pragma once

#include <QString>
#include <QVariant>

// What a level window reads of the quote rows window while it is open, and the level work the rows window asks of
// it: plain values, so that the row services fill them without reaching the level windows.

// The level work the rows window asks of a level window, as it keeps it.
namespace LavoroLivelli {
enum : int {
    RigaSalvataSenzaLivelli = -2, // a stored row saved without its levels: the window opens by itself
    Livelli = -1,                 // after "Livelli" on a new row
    Nessuno = 0,                  //
    Crea = 1,                     // after "LivelliCrea"
};
} // namespace LavoroLivelli

// The rows window's values that a level window reads while it is open; the rows window does not change them
// while a level window is open.
struct ValoriRigheLivelli {
    // the quote, shown read-only
    QString osAnno, osNumRif, osDataRif, osFattDocum, osLabFattDocum, osNumDoc, osDataDoc;
    QString osIntest, osIntRagSoc, osIntRagSoc2, osIntTipo, osRiferimClie;
    QString osListino, osMoneta, osCambio, osMonOper, osIva;
    QString osStato; // "E" processed
    int oiAbilRW = 1;
    QString osKeySec;
    QVariant osParam;
    // levels of the current row's article
    QString osLivGruppo1, osLivGruppo2;         // osLivGruppo2 blank for an article with one group
    QString osFlagLivLis = QStringLiteral("0"); // price sharing: 0 one price, 1 one per level 1, 2 one per combination
    int oiLivelliCrea = LavoroLivelli::Nessuno; // Crea or Livelli, the command that opened the window
    bool obLivGestTab = false;                  // the levels are edited in the matrix on "LivelliCrea"
    QString osLiv1VertOriz;                     // "O" first group across the matrix, "V" down
    // number formats
    QString osNumDecQta;
    int oiNumDecMon = 2;
    QString osNumDecMon, osNumDecMonPers;
    int oiNumDecMonGes = 2;
    QString osNumDecMonGes, osNumDecMonGesPers;
    // pricing and discounts
    QString osQualeImporto, osPrzIvato, osListIvato, osListBase, osListBaseIvato;
    bool obCercaListBase = false;
    QString osListSconto, osListModSconto, osTabSconti, osCategoria, osArtGruppo, osArtSottoGru;
    // stock
    QString osMagazzino, osSegnalGiac;
};
