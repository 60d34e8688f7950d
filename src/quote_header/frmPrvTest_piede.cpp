// The footer of the header window: the totals engine's figures in the total fields.
#include "frmPrvTest.h"

namespace quote_header {

// Until the footer routine comes the totals stay as they were shown.
bool frmPrvTest::AggPiede(bool pbSoloImpRitAcc) {
    (void)pbSoloImpRitAcc;
    return true;
}

void frmPrvTest::AggTotali(bool pbSoloImpRitAcc) {
    (void)pbSoloImpRitAcc;
}

void frmPrvTest::MostraRitAcc() {}

void frmPrvTest::SetLabBackColor() {}

} // namespace quote_header
