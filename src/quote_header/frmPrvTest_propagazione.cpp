// The steps that bring the stored rows and expense rows of a saved quote into line with its changed header.
#include "frmPrvTest.h"

namespace quote_header {

// Until the propagation comes no step changes a row, and each lets the save's chain go on.
bool frmPrvTest::VerAggCambioIva(bool& pbModifDett, bool& pbAggPiede) {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

bool frmPrvTest::VerAggCambioScoCli(bool& pbModifDett, bool& pbAggPiede) {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

bool frmPrvTest::VerAggCambioProvv(bool& pbModifDett) {
    (void)pbModifDett;
    return true;
}

bool frmPrvTest::VerAggCambioSpesePag(bool& pbModifDett, bool& pbAggPiede) {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

bool frmPrvTest::AggSpesaClie(bool& pbModifDett, bool& pbAggPiede) {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

bool frmPrvTest::AggModCambio(bool& pbModifDett) {
    (void)pbModifDett;
    return true;
}

bool frmPrvTest::AggSpeseStandard(bool& pbAggPiede) {
    (void)pbAggPiede;
    return true;
}

} // namespace quote_header
