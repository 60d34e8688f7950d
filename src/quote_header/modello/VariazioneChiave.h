#pragma once

#include <QString>

#include "DuplicazionePreventivo.h"
#include "MessaggiServizio.h"

namespace quote_header {

// A stored quote given another year or number ("Varia campi chiave"): its rows, level rows and expenses go with
// its header, so that nothing is left under the old key.

// Why the quote of `da` cannot take `a`: another quote, or rows left by one, already under `a`, or the quote in use
// on some workstation (its rows are being edited from its own key); empty when it can. Throws ErroreEsecuzione on a
// database failure.
QString RifiutoNuovaChiave(ChiavePreventivo da, ChiavePreventivo a);

// Moves the rows, level rows and expenses of `da` under `a`, inside the save's transaction on the primary
// connection; false (the reason in `messaggi`) when the quote came into use meanwhile or the database refused.
bool SpostaRighePreventivo(ChiavePreventivo da, ChiavePreventivo a, util::MessaggiServizio& messaggi);

} // namespace quote_header
