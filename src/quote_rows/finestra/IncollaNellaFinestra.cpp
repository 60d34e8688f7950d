// What the cut, copy and paste of rows (IncollaRighe) need of the rows window.
#include "IncollaNellaFinestra.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "GrigliaRighe.h"
#include "NumerazioneRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

qint32 IncollaNellaFinestra::PosizioneMostrata() const {
    return ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true);
}

long IncollaNellaFinestra::UltimoRigLiv() const {
    return m_numerazione.UltimoRigLiv();
}

void IncollaNellaFinestra::ImpostaUltimoRigLiv(long valore) {
    m_numerazione.ImpostaUltimoRigLiv(valore);
}

QString IncollaNellaFinestra::CampoRigLiv() const {
    const QString campo = m_f.NomeCampoRegistrato(Dato::RigLiv);
    return campo.isEmpty() ? QStringLiteral("RigLiv") : campo;
}

void IncollaNellaFinestra::AbilitaIncolla(bool abilitato) {
    if (QAction* incolla = m_ui.Pulsante(QStringLiteral("Incolla")))
        incolla->setEnabled(abilitato);
}

void IncollaNellaFinestra::SvuotaSceltaGriglia() {
    if (QItemSelectionModel* selezione = m_ui.dbgRiga->selectionModel())
        selezione->clearSelection();
}

int IncollaNellaFinestra::LineaVisibile() const {
    return m_griglia.LineaVisibile();
}

void IncollaNellaFinestra::MostraInAlto(int linea) {
    m_griglia.MostraInAlto(linea);
}

} // namespace quote_rows
