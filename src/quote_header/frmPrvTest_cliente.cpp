// Decoding of the customer, document type, price list, currency and declaration of intent, and the whole-header
// decoding of a stored quote. Until their routines come each leaves the page as it is.
#include "frmPrvTest.h"

namespace quote_header {

// The customer's overdue instalments: shown by the instalment routines still to come.
void frmPrvTest::MostraScad(bool pbMostraScad) {
    (void)pbMostraScad;
}

// Page 6, the documents made from the quote: filled by its own routine still to come; until then the page keeps
// saying there are none.
void frmPrvTest::MostraDocDestin() {}

// The codes of a stored quote shown: decoded by the whole-header routine still to come.
void frmPrvTest::MostraTutto() {}

void frmPrvTest::MostraCliente(bool pbModif, bool pbCalcScad) {
    (void)pbModif;
    (void)pbCalcScad;
}

void frmPrvTest::MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi) {
    (void)pbModif;
    (void)pbMostraCambio;
    (void)pbDataOggi;
}

void frmPrvTest::MostraCambioMoneta(bool pbDataOggi) {
    (void)pbDataOggi;
}

void frmPrvTest::MostraFattDoc(bool pbModif) {
    (void)pbModif;
}

void frmPrvTest::MostraListino(bool pbModif) {
    (void)pbModif;
}

void frmPrvTest::MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) {
    (void)pbModif;
    (void)pbFaiHelp;
}

} // namespace quote_header
