// What numbering a new row (NumerazioneRighe) needs of the rows window.
#include <QLabel>
#include <QLineEdit>

#include "GestPaginaRighe.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The numbering itself works through this window: it can read the numbers shown and write new ones
// with the methods below.
QVariant frmPrvDett::RicUltNum() {
    return m_numerazione.Numera();
}

QString frmPrvDett::RigDetMostrato() const {
    return txt(Campo::RigDet)->text();
}

QString frmPrvDett::RigLivMostrato() const {
    return lab(Dato::RigLiv)->text();
}

// Sets both numbers together, so that the position and the level link shown belong to the same
// row.
void frmPrvDett::MostraNumeri(const QString& rigDet, const QString& rigLiv) {
    txt(Campo::RigDet)->setText(rigDet);
    lab(Dato::RigLiv)->setText(rigLiv);
}

// Only the text returned by the key check reaches the caller; an empty one also comes back when
// there is no controller.
QString frmPrvDett::ControllaRiga() {
    QString messaggio;
    GestPaginaRighe* ctrl = Controller();
    return ctrl ? ctrl->ControllaChiaveRighe(true, messaggio) : QString();
}

} // namespace quote_rows
