// What the RAEE companion rows (RigheRaee) need of the rows window: the row shown, and the companion row entered on
// the row under edit that the window's controls show.
#include "RaeeNellaFinestra.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "ComandiRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "EntrataDaFuori.h"
#include "EventiGrigliaRighe.h"
#include "GestPaginaRighe.h"
#include "GrigliaRighe.h"
#include "LegameRigaCampi.h"
#include "ModelloRighe.h"
#include "PrezziNeiCampi.h"
#include "PreventivoDelleRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

// The collaborators are kept as references, so they must outlive this object. The page adapter
// m_pagina is built from m_ctrl by its member initializer, which is why m_ctrl has to stay
// declared before it.
RaeeNellaFinestra::RaeeNellaFinestra(util::ControllerSuRichiesta& ctrl, const ContestoDettaglio& contesto,
                                     AspettoRighe& ui, RigaInModifica& riga, QMap<int, QString>& valoriPrecedenti,
                                     const CollaboratoriRaee& collaboratori)
    : RaeeSullaRiga(riga), m_ctrl(ctrl), m_c(contesto), m_ui(ui), m_comandi(collaboratori.comandi),
      m_griglia(collaboratori.griglia), m_legame(collaboratori.legame), m_articolo(collaboratori.articolo),
      m_prezzi(collaboratori.prezzi), m_eventiGriglia(collaboratori.eventiGriglia),
      m_valoriPrecedenti(valoriPrecedenti) {}

qint16 RaeeNellaFinestra::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 RaeeNellaFinestra::NumRif() const {
    return NumRifPreventivo(m_c);
}

// The unit price is the starting point of the calculation, so a price just entered on the row is
// kept and the amounts follow from it.
void RaeeNellaFinestra::RicalcolaImporti() {
    m_prezzi.CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
}

// The caller must be ready for a null pointer, which is what a page that is not available gives.
PaginaRigheRaee* RaeeNellaFinestra::RigheDelController() {
    return m_pagina.SeDisponibile();
}

void RaeeNellaFinestra::SospendiContatore(bool sospeso) {
    m_eventiGriglia.SospendiContatore(sospeso);
}

// The numbers are parsed from the texts of the controls, so they are what the window shows at this
// moment. The RAEE article is the exception: it comes from the values remembered for the row under
// edit.
RigaMostrataRaee RaeeNellaFinestra::RigaMostrata() const {
    RigaMostrataRaee riga;
    riga.rigDet = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), true);
    riga.rigLiv = ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true);
    riga.qta = ggUtil().ValoreDouble(m_ui.Testo(Campo::Quantita), true);
    riga.rigLivCompagna = ggUtil().ValoreLong(m_ui.Testo(Campo::RigLivRaee), true);
    riga.artRAEE = m_riga.Ricordato().raee;
    return riga;
}

LavoroRiga RaeeNellaFinestra::Lavoro() const {
    return m_articolo.Lavoro(false);
}

void RaeeNellaFinestra::DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo) {
    // the companion row is a new row: its article loads afresh and shows beside the row
    if (campo == CampoRigaPreventivo::Articolo) {
        m_articolo.DigitaArticolo(testo, false, true, false);
    } else {
        m_articolo.DigitaNellaRiga(campo, testo, false);
    }
    // The code has just changed the row, perhaps in the box that holds the focus. The text kept
    // from when that box took the focus is renewed, so that it does not lag behind.
    RinnovaTestoAlFuoco(m_ui, m_valoriPrecedenti);
}

// The binding receives the row as it is now, the row as it was and the record of recalculated
// values, and writes to the controls from these three.
void RaeeNellaFinestra::RigaCambiata(const RigaPreventivo& prima, const RicalcolatiRiga& ricalcolati) {
    m_legame.Scrivi(m_riga.Riga(), prima, ricalcolati);
}

void RaeeNellaFinestra::TogliScontiEProvvigioni() {
    // The base class clears the row first; the controls below are the part it does not cover.
    RaeeSullaRiga::TogliScontiEProvvigioni();
    // the payment-discount flag and the total discount's percentage are the window's, beside the row's discounts
    m_ui.che.value(Campo::SoggScontoPag)->setChecked(false);
    m_ui.Testo(Campo::SoggScontoPag)->clear();
    m_ui.lab.value(Dato::ScontoTotPerc)->clear();
}

void RaeeNellaFinestra::Comando(const QString& chiave) {
    m_comandi.Esegui(chiave);
}

void RaeeNellaFinestra::MostraRighe(qint32 posizione) {
    m_griglia.AggVisRighe(posizione);
}

// RigaMostrata reads the companion's level from this same box, so the next reading finds 0, no
// companion linked.
void RaeeNellaFinestra::ScollegaRigaMostrata() {
    m_ui.Testo(Campo::RigLivRaee)->setText(QStringLiteral("0"));
}

// The row number is the model's and is translated to the grid's before selecting. Select without a
// clearing flag adds to the rows already selected, and Rows widens the cell in column 0 to the
// whole row. With no controller or no model nothing is selected.
void RaeeNellaFinestra::SelezionaRiga(int riga) {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    const ModelloRighe* modello = ctrl ? ctrl->Modello() : nullptr;
    if (!modello)
        return;
    m_ui.dbgRiga->selectionModel()->select(m_ui.dbgRiga->model()->index(modello->RigaGriglia(riga), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace quote_rows
