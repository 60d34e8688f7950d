// The decoders of one header code at a time: description and dependent boxes of each code.
#include "frmPrvTest.h"

namespace quote_header {

// Until the decoders come a code keeps its box as typed.
void frmPrvTest::DecodDefault() {}

void frmPrvTest::MostraIva(bool pbModif) {
    (void)pbModif;
}

} // namespace quote_header
