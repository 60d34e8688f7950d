#pragma once

#include "ContestoRighe.h"
#include "PropagazioneCambi.h"
#include "SalvataggioTestata.h"
#include "TestataPreventivo.h"

namespace quote_header {

// The values the carrying of a save's changes works from: the header now (`ora`, taken from the header model as
// its snapshot is) against the snapshot `base` of its last load or save, with the commission kinds, the currency
// and its VAT-free payment-discount flag of `testata`, and the currency's operator and decimals the decoders keep.
// The customer's pension fund and the automatic charge expense are the window's to add.
ValoriCambiTestata CambiDallaFotografia(const FotografiaTestata& ora, const FotografiaTestata& base,
                                        const TestataPreventivo& testata, const DecodificheTestataRighe& decodifiche);

} // namespace quote_header
