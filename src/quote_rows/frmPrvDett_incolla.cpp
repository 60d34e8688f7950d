// What the cut, copy and paste of rows (IncollaRighe) need of the rows window.
#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

qint32 frmPrvDett::PosizioneMostrata() const {
    return ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
}

QString frmPrvDett::CampoRigLiv() const {
    return masNomeCampo(Dato::RigLiv).isEmpty() ? QStringLiteral("RigLiv") : masNomeCampo(Dato::RigLiv);
}

void frmPrvDett::AbilitaIncolla(bool abilitato) {
    if (QAction* incolla = Pulsante(QStringLiteral("Incolla")))
        incolla->setEnabled(abilitato);
}

void frmPrvDett::SvuotaSceltaGriglia() {
    if (QItemSelectionModel* selezione = m_ui.dbgRiga->selectionModel())
        selezione->clearSelection();
}

} // namespace quote_rows
