// Work that must not run inside the event or call-back asking for it: one state, one tick.
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::AvviaTimer(int stato) {
    miStatoTimer = stato;
    m_timCtrlRig->start();
}

void frmPrvDett::timCtrlRig_Timer() {
    m_timCtrlRig->stop();
    if (m_mbInUscita || !m_ctrl)
        return;
    const auto& g = shell::globali();
    switch (miStatoTimer) {
    case 1:
        m_aperturaLivelli.ApriDifferita();
        break;
    case 2:
        if (AperturaLivelliRiga::ApreDopoArticolo(g.gsGesTaglie, m_ricordato.livGruppo1, m_ricordato.livGruppo2))
            EseguiButtonComando(QStringLiteral("Livelli"));
        break;
    case 3: {
        const bool ivaTestata = !ggUtil().EVuoto(QVariant(m_c.osIvaTest));
        txt(Campo::Iva)->setEnabled(!ivaTestata);
        if (QToolButton* aiuto = m_comHlp.value(Campo::Iva))
            aiuto->setEnabled(!ivaTestata);
        if (QAction* duplica = Pulsante(QStringLiteral("Duplica")))
            duplica->setVisible(false);
        m_ctrl->RimostraRighe(); // the load has just read every row: the row is shown again, not read again
        PosDoppioClick();
        if (m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento && mbOrdIns() && !masOrdIns().isEmpty())
            ggFinestre().MettiFuoco(CampoTxt(masOrdIns().first())); // a box that cannot take the focus is passed by
        break;
    }
    case 4:
        return; // waits for the article of the row to be loaded
    case 5:
        LeggiDaFileBarCode();
        break;
    case 9:
        m_raee.CreaRiga();
        miStatoTimer = mbLetturaFile() ? 5 : 0;
        break;
    case 14:
        GotTxtActive();
        break;
    default:
        break;
    }
    // A save made by the action may have asked for the next line or the companion row.
    if (miStatoTimer != 5 && miStatoTimer != 9)
        miStatoTimer = 0;
}

} // namespace quote_rows
