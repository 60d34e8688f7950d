// The accrual period of the row shown, on the rows window's controls.
#include "CompetenzaNellaFinestra.h"

#include <QLineEdit>

#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestPaginaRighe.h"
#include "frmMsgCom.h"

namespace quote_rows {

void CompetenzaNellaFinestra::Mostra() {
    // A read-only window (a processed quote) changes no row, and without a row there is nothing to date: the
    // dialog, which disables the window, does not open.
    if (m_modo.oiAbilRW() == 0) {
        shell::frmMsgCom::msgCom(
            QStringLiteral("Documento in sola lettura: Impossibile modificare le date di competenza"));
        return;
    }
    const GestPaginaRighe* ctrl = m_ctrl.Fatto();
    if (!ctrl || ctrl->StatoRighe() == GestPaginaRighe::NessunaRiga)
        return;
    m_competenza.MostraCompetenza(*this);
}

DatiCompetenza CompetenzaNellaFinestra::DatiCompetenzaRiga() const {
    DatiCompetenza d;
    d.keySec = m_keySec;
    d.anno = m_ui.Testo(Campo::Anno)->text();
    d.numRif = m_c.osNumRif;
    d.dataRif = m_c.osDataRif;
    d.intest = m_c.osIntest;
    d.intRagSoc = m_c.osIntRagSoc;
    d.intRagSoc2 = m_c.osIntRagSoc2;
    d.articolo = m_ui.Testo(Campo::Articolo)->text();
    d.labArticolo = m_ui.Testo(Campo::Descrizione)->text();
    d.importo = m_ui.Testo(Campo::TotaleRiga)->text();
    d.tipoComp = m_ui.Testo(Campo::CompGiornMens)->text();
    d.tipoCompConto = m_tipoCompConto;
    d.dataDa = m_ui.Testo(Campo::DataCompDa)->text();
    d.dataA = m_ui.Testo(Campo::DataCompA)->text();
    return d;
}

void CompetenzaNellaFinestra::ScriviCompetenza(const QString& tipo, const QString& dataDa, const QString& dataA) {
    m_ui.Testo(Campo::CompGiornMens)->setText(tipo);
    m_ui.Testo(Campo::DataCompDa)->setText(dataDa);
    m_ui.Testo(Campo::DataCompA)->setText(dataA);
}

} // namespace quote_rows
