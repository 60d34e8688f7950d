// The command dispatcher (ComandiRighe) reads the focus and the grid of the window, and hands its steps back to it.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include "GestPaginaRighe.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::tolCtrlRig_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

std::optional<int> frmPrvDett::ControlloAttivoAlComando() {
    QWidget* attivo = QApplication::focusWidget();
    m_msCtrlAttivo = util::ECampoTxt(attivo) ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    // the rows a reader file enters were typed into no box: a command leaves none of them
    if (m_msCtrlAttivo == QLatin1String("txt") && !mbLetturaFile())
        return util::IndiceTxt(attivo);
    return std::nullopt;
}

void frmPrvDett::FuocoSullaGriglia() {
    if (m_c.obCodBarLostFocusSalva)
        m_mbSalvaCodBar = true;
    m_ui.dbgRiga->setFocus();
}

void frmPrvDett::PosizioneNellaGriglia(long& posizione, long& linea) const {
    posizione = -1;
    linea = -1;
    const ModelloRighe* modello = m_ctrl ? m_ctrl->Modello() : nullptr;
    const QModelIndex corrente = m_ui.dbgRiga->currentIndex();
    if (!corrente.isValid() || !modello)
        return;
    posizione = modello->RigaDati(corrente.row()) + 1;
    const int alto = m_ui.dbgRiga->rowAt(0);
    const int altezza = m_ui.dbgRiga->verticalHeader()->defaultSectionSize();
    const int visibili = altezza > 0 ? m_ui.dbgRiga->viewport()->height() / altezza : 0;
    if (alto >= 0 && visibili > 0)
        linea = ggUtil().MinimoValori({corrente.row() - alto, visibili - 1}).toLongLong();
}

} // namespace quote_rows
