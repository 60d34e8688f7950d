// What the RAEE companion rows (RigheRaee) need of the rows window: the row shown and the window's own entry
// of a row through its fields.
#include "RaeeNellaFinestra.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "AspettoRighe.h"
#include "ComandiRighe.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "GrigliaRighe.h"
#include "LegameRigaCampi.h"
#include "ModelloRighe.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"

namespace quote_rows {

RigaMostrataRaee RaeeNellaFinestra::RigaMostrata() const {
    RigaMostrataRaee riga;
    riga.rigDet = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), true);
    riga.rigLiv = ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true);
    riga.qta = ggUtil().ValoreDouble(m_ui.Testo(Campo::Quantita), true);
    riga.rigLivCompagna = ggUtil().ValoreLong(m_ui.Testo(Campo::RigLivRaee), true);
    riga.artRAEE = m_f.Ricordato().raee;
    return riga;
}

void RaeeNellaFinestra::DigitaCampo(int campo, const QString& testo, bool svuotaPrima) {
    QLineEdit* box = m_ui.Testo(campo);
    if (svuotaPrima)
        box->clear();
    ggFinestre().MettiFuoco(box);
    QApplication::processEvents();
    box->setText(testo);
    m_f.LasciaCampo(campo);
}

void RaeeNellaFinestra::TogliScontiEProvvigioni() {
    m_ui.che.value(Campo::SoggScontoPag)->setChecked(false);
    for (int i : {Campo::SoggScontoPag, Campo::ScontoTot, Campo::ScontoCli, Campo::ScontoArt, Campo::ScontoQuant,
                  Campo::ScontoTab, Campo::PercProvv1, Campo::PercProvv2})
        m_ui.Testo(i)->clear();
    m_ui.lab.value(Dato::ScontoTotPerc)->clear();
}

RigaPrezzoRaee RaeeNellaFinestra::PrezzoDaCercare() const {
    RigaPrezzoRaee riga;
    riga.conto = m_ui.Testo(Campo::Intest)->text();
    riga.annoMag = qint16(m_f.AnnoMagazzino());
    riga.chiavi.articolo = m_ui.Testo(Campo::Articolo)->text();
    riga.chiavi.fattoreConv = ggUtil().ValoreDouble(m_ui.Testo(Campo::FatCon), true);
    riga.chiavi.unitaMisura = m_ui.Testo(Campo::Um)->text();
    riga.chiavi.aliquotaIva = m_f.PercentualeIvaRiga();
    return riga;
}

void RaeeNellaFinestra::ScontoListinoTrovato(const QString& sconto, const QString& modo) {
    m_legame.Riga().MemoriaSconti().scontoListino = sconto;
    m_legame.Riga().MemoriaSconti().modoListino = modo;
}

void RaeeNellaFinestra::Comando(const QString& chiave) {
    m_comandi.Esegui(chiave);
}

void RaeeNellaFinestra::MostraRighe(qint32 posizione) {
    m_griglia.AggVisRighe(posizione);
}

void RaeeNellaFinestra::ScollegaRigaMostrata() {
    m_ui.Testo(Campo::RigLivRaee)->setText(QStringLiteral("0"));
}

void RaeeNellaFinestra::SelezionaRiga(int riga) {
    GestPaginaRighe* ctrl = m_f.Controller();
    const ModelloRighe* modello = ctrl ? ctrl->Modello() : nullptr;
    if (!modello)
        return;
    m_ui.dbgRiga->selectionModel()->select(m_ui.dbgRiga->model()->index(modello->RigaGriglia(riga), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace quote_rows
