// The deferred steps (PassiDifferitiRighe) on the window's one-shot timer, and the step after the load.
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "GestPaginaRighe.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::timCtrlRig_Timer() {
    m_timer.Ferma();
    m_passi.Esegui();
}

// After the load: the first row or a new one, the VAT box locked by the header's VAT.
void frmPrvDett::MostraRigheCaricate() {
    const bool ivaTestata = !ggUtil().EVuoto(QVariant(m_c.osIvaTest));
    txt(Campo::Iva)->setEnabled(!ivaTestata);
    if (QToolButton* aiuto = m_ui.comHlp.value(Campo::Iva))
        aiuto->setEnabled(!ivaTestata);
    if (QAction* duplica = Pulsante(QStringLiteral("Duplica")))
        duplica->setVisible(false);
    m_ctrl->RimostraRighe(); // the load has just read every row: the row is shown again, not read again
    PosDoppioClick();
    if (m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento && mbOrdIns() && !masOrdIns().isEmpty())
        ggFinestre().MettiFuoco(CampoTxt(masOrdIns().first())); // a box that cannot take the focus is passed by
}

} // namespace quote_rows
