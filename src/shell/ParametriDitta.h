#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "AnnoMagazzino.h"
#include "PrefissiBarCode.h"

// The company settings: read once at start-up into the program-wide variables, and the small services that read
// the same sources on demand.
namespace shell {

// Reads the company settings (working date, currencies with their decimals and masks, quantity decimals, colours,
// options, window state, date format, the company database object, the barcode tables) into globali(), then
// runs every hook of AggiungiDopoParametriDitta. No handler: a menu parameter that does not convert, a failing
// currency query or a connection that is not open raise to the caller.
void LeggiParametriDitta();

// Registers `azione` to run after every reading of the company settings (e.g. to forget tables read with the
// old settings).
void AggiungiDopoParametriDitta(std::function<void()> azione);

// The currency `psCodice` of table Monete: fills its management decimals, decimals, exchange operator and EEC
// flag (2, 2, "/", "N" when the code has no row) and answers its decimals. A failing query raises.
long LeggiMoneta(const QString& psCodice, int& piDecGest, int& piDec, QString& psOperatore, QString& psCee);

// Shows the title, version ("Versione " + menu "Versione"), date ("del " + menu "DataVersione") and logo on
// frmConn (loaded when needed), and its database symbol exactly when `pbImgAccess`.
void MostraVersione(bool pbCarica, bool pbImgAccess);

// The menu parameter "OSPlatform".
QVariant PiattaformaOS();

// True when the payment code is a whole entry of the comma list in the personal parameter `psSezione`/
// "ScontoPagInDet" (letter case ignored): the payment discount then goes on the rows. The third argument is not
// used.
bool ScontoPagInRighe(const QString& psCodPag, const QString& psSezione, const QVariant& pvNonUsato = QVariant());

// "2" when the comma list `psLista` holds the terminal `psTerminale` as a whole entry or is the word "tutti"
// (letter case ignored), else empty: the user's windows open maximised.
QString StatoFinestraDaLista(const QString& psLista, const QString& psTerminale);

} // namespace shell
