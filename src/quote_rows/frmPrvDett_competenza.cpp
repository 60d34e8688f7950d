// The rows window's button "Date competenza": the accrual dialog opened on the current row and its answer
// written into the row's three hidden fields, which the row's normal save then stores.
#include <QLineEdit>

#include "GestPaginaRighe.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::MostraCompetenza() {
    // A read-only window (a processed quote) changes no row, and without a row there is nothing to date: the
    // dialog, which disables the window, does not open.
    if (oiAbilRW() == 0) {
        shell::frmMsgCom::msgCom(
            QStringLiteral("Documento in sola lettura: Impossibile modificare le date di competenza"));
        return;
    }
    if (!m_ctrl || m_ctrl->StatoRighe() == GestPaginaRighe::NessunaRiga)
        return;
    m_competenza.MostraCompetenza(*this);
}

void frmPrvDett::DopoCompetenza() {
    m_competenza.DopoCompetenza(*this);
}

QWidget& frmPrvDett::WidgetRighe() {
    return *this;
}

DatiCompetenza frmPrvDett::DatiCompetenzaRiga() const {
    DatiCompetenza d;
    d.keySec = osKeySec;
    d.anno = txt(Campo::Anno)->text();
    d.numRif = m_c.osNumRif;
    d.dataRif = m_c.osDataRif;
    d.intest = m_c.osIntest;
    d.intRagSoc = m_c.osIntRagSoc;
    d.intRagSoc2 = m_c.osIntRagSoc2;
    d.articolo = txt(Campo::Articolo)->text();
    d.labArticolo = txt(Campo::Descrizione)->text();
    d.importo = txt(Campo::TotaleRiga)->text();
    d.tipoComp = txt(Campo::CompGiornMens)->text();
    d.tipoCompConto = m_msTipoCompConto;
    d.dataDa = txt(Campo::DataCompDa)->text();
    d.dataA = txt(Campo::DataCompA)->text();
    return d;
}

void frmPrvDett::ScriviCompetenza(const QString& tipo, const QString& dataDa, const QString& dataA) {
    txt(Campo::CompGiornMens)->setText(tipo);
    txt(Campo::DataCompDa)->setText(dataDa);
    txt(Campo::DataCompA)->setText(dataA);
}

} // namespace quote_rows
