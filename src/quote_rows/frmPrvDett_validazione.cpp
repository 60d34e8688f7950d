// Leaving a row field: the check of its value and what follows a change.
#include <QLineEdit>

#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::txt_LostFocus(int Index) {
    if (m_mbInUscita || Index < 0)
        return;
    util::TogliEvidenzaCampo(CampoTxt(Index));
    // the description is typed in the visible box and stored in the hidden one
    if (Index == 26 && txt(23)->text() != txt(26)->text())
        txt(23)->setText(txt(26)->text());
}

void frmPrvDett::MostraBeneUsato() {}

bool frmPrvDett::ArtDescrToApp() const {
    return true;
}

} // namespace quote_rows
