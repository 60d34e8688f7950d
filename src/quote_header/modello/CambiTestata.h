#pragma once

#include "ContestoRighe.h"
#include "PropagazioneCambi.h"
#include "TestataPreventivo.h"

namespace quote_header {

// The header values as the quote was loaded or last saved, against which the next save finds what changed.
struct FotografiaTestata {
    QString iva, scontoCli, scontoPag, scoPagSuDett, percProvv1, percProvv2, cambio, numDoc, dataDoc;
    QString spesa, segno; // the customer's expense code and the document type's sign, as decoded
    double percRitAcc = 0;
    bool operator==(const FotografiaTestata&) const = default;
};

// The snapshot of the header `testata`: its exchange rate and document date as the boxes show them (`testi`), the
// hidden "S"/"N" text of its payment-discount flag, and what the decoders keep of the customer's expense and the
// document's sign.
FotografiaTestata Fotografa(const TestataPreventivo& testata, const TestiTestataRighe& testi,
                            const QString& scoPagSuDett, const DecodificheTestataRighe& decodifiche);

// The header as a save reads it: the header model, the texts its boxes show, the hidden "S"/"N" text of its
// payment-discount flag and what the decoders keep.
struct TestataInSalvataggio {
    TestataPreventivo testata;
    TestiTestataRighe testi;
    QString scoPagSuDett;
    DecodificheTestataRighe decodifiche;
};
inline FotografiaTestata Fotografa(const TestataInSalvataggio& t) {
    return Fotografa(t.testata, t.testi, t.scoPagSuDett, t.decodifiche);
}

// The values the carrying of a save's changes works from: the header now (`ora`, taken from the header model as
// its snapshot is) against the snapshot `base` of its last load or save, with the commission kinds, the currency
// and its VAT-free payment-discount flag of `testata`, and the currency's operator and decimals the decoders keep.
// The customer's pension fund and the automatic charge expense are the window's to add.
ValoriCambiTestata CambiDallaFotografia(const FotografiaTestata& ora, const FotografiaTestata& base,
                                        const TestataPreventivo& testata, const DecodificheTestataRighe& decodifiche);

} // namespace quote_header
