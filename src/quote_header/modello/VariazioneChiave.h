#pragma once

#include <QDate>
#include <QString>

#include "DuplicazionePreventivo.h"
#include "MessaggiServizio.h"

namespace quote_header {

// A stored quote given another year or number ("Varia campi chiave"): its rows, level rows and expenses go with
// its header, so that nothing is left under the old key.

// Why the quote of `da` cannot take `a`: another quote, or rows left by one, already under `a`; orders, delivery
// notes or invoices made from `da`, whose rows name it by its key; or the quote in use on some workstation (its rows
// are being edited from its own key). Empty when it can. Throws ErroreEsecuzione on a database failure.
QString RifiutoNuovaChiave(ChiavePreventivo da, ChiavePreventivo a);

// Why no quote may be stored under `chiave`: rows, level rows or expenses of another quote are left under it; empty
// when none are. Throws ErroreEsecuzione on a database failure.
QString RifiutoRigheRimaste(ChiavePreventivo chiave);

// Why a quote dated `data` cannot take the year `anno`: the year of a quote is the stock year of its date
// (`annoMagazzino`, 0 when the date falls in no stock period). Empty when they agree.
QString RifiutoAnnoDellaData(int anno, const QDate& data, int annoMagazzino);

// Moves the rows, level rows and expenses of `da` under `a`, inside the save's transaction on the primary
// connection; false (the reason in `messaggi`) when the quote came into use meanwhile or the database refused.
bool SpostaRighePreventivo(ChiavePreventivo da, ChiavePreventivo a, util::MessaggiServizio& messaggi);

} // namespace quote_header
