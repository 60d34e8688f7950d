#include "EventiGrigliaRighe.h"

#include <QLineEdit>
#include <QVariant>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "PassiDifferitiRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

void EventiGrigliaRighe::dbgRiga_DblClick() {
    GestPaginaRighe* ctrl = m_f.Controller();
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione)
        return;
    if (ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true) != m_rigaArticolo)
        m_f.ImpostaStatoTimer(
            StatoDifferito::AttendeArticolo); // the row's article is not loaded yet: MostraArticolo starts the timer
    else
        m_f.AvviaTimer(StatoDifferito::LivelliDopoArticolo);
}

void EventiGrigliaRighe::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_contatoreSospeso) {
        QString corrente, totale;
        int lavoro = 0;
        m_f.Controller()->ContatoreRighe(LastRow, LastCol, lavoro, corrente, totale);
        m_ui.txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
    } else {
        m_ui.txtRiga->setText(QStringLiteral(" / "));
    }
}

void EventiGrigliaRighe::dbgRiga_SelChange(int& Cancel) {
    m_f.LasciaCampoAttivo();
    m_f.AvviaTimer(StatoDifferito::EntraNelCampo);
    m_f.Controller()->CambioSelezione(Cancel);
}

} // namespace quote_rows
