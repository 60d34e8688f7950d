// What the cut, copy and paste of rows (IncollaRighe) need of the rows window.
#include "IncollaNellaFinestra.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "AspettoRighe.h"
#include "ControlliCampo.h"
#include "ChiusuraNellaFinestra.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "EventiGrigliaRighe.h"
#include "GestPaginaRighe.h"
#include "GrigliaRighe.h"
#include "ModelloRighe.h"
#include "NumerazioneRighe.h"
#include "PreventivoDelleRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

// Worked out from the referenced context on each call, with nothing cached here, so a change in
// that context shows at the next call; `NumRif` works the same way.
qint16 IncollaNellaFinestra::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 IncollaNellaFinestra::NumRif() const {
    return NumRifPreventivo(m_c);
}

// Asking may itself create the controller, which is made on first use. The methods below that go
// through `Controller()` use its result without a null check, so they need this to have returned
// true.
bool IncollaNellaFinestra::ConRighe() {
    return m_ctrl.Controller() != nullptr;
}

void IncollaNellaFinestra::SospendiContatore(bool sospeso) {
    m_eventiGriglia.SospendiContatore(sospeso);
}

void IncollaNellaFinestra::RigheScritteFuoriController() {
    m_chiusura.SegnaRigheScritte();
}

// True while the list of pending changes that comes back is not empty; an empty list means the
// rows can be worked on.
bool IncollaNellaFinestra::ModificheNonSalvate() {
    // the controller itself offers to save the changes first
    return !m_ctrl.Controller()->ModifichePendenti(true).isEmpty();
}

QList<qint32> IncollaNellaFinestra::PosizioniScelte() const {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    const ModelloRighe* modello = ctrl->Modello();
    // Looked up by name because the user's own columns come before the standard ones, so the index
    // differs between grids.
    const int colonna = modello->Colonna(QStringLiteral("RigDet"));
    QList<qint32> posizioni;
    // Positions keep the order of the controller's selection, unsorted; no selection gives an
    // empty list.
    for (int riga : ctrl->RigheSelezionate())
        posizioni << modello->Valore(riga, colonna).toInt();
    return posizioni;
}

int IncollaNellaFinestra::NumeroRighe() const {
    const ModelloRighe* modello = m_ctrl.Controller()->Modello();
    // A controller without a model counts as having zero rows.
    return modello ? modello->Righe() : 0;
}

int IncollaNellaFinestra::RigaCorrente() const {
    return m_ctrl.Controller()->RigaCorrente();
}

void IncollaNellaFinestra::Riposiziona(long riga) {
    m_ctrl.Controller()->Riposiziona(false, riga);
}

void IncollaNellaFinestra::RileggiRighe() {
    m_ctrl.Controller()->RileggiRighe();
}

qint32 IncollaNellaFinestra::PosizioneMostrata() const {
    return m_griglia.PosizioneMostrata();
}

long IncollaNellaFinestra::UltimoRigLiv() const {
    return m_numerazione.UltimoRigLiv();
}

void IncollaNellaFinestra::ImpostaUltimoRigLiv(long valore) {
    m_numerazione.ImpostaUltimoRigLiv(valore);
}

QString IncollaNellaFinestra::CampoRigLiv() const {
    // `value` gives an empty string for an index with no registered name, hence the fallback to
    // the standard field name.
    const QString campo = m_nomiCampi.value(Dato::RigLiv);
    return campo.isEmpty() ? QStringLiteral("RigLiv") : campo;
}

void IncollaNellaFinestra::AbilitaIncolla(bool abilitato) {
    if (QAction* incolla = m_ui.Pulsante(QStringLiteral("Incolla")))
        incolla->setEnabled(abilitato);
}

void IncollaNellaFinestra::SvuotaSceltaGriglia() {
    // A view has no selection model until a model is set on it. Clearing drops the highlighted
    // rows but leaves the view's current index where it was.
    if (QItemSelectionModel* selezione = m_ui.dbgRiga->selectionModel())
        selezione->clearSelection();
}

int IncollaNellaFinestra::LineaVisibile() const {
    return m_griglia.LineaVisibile();
}

void IncollaNellaFinestra::MostraInAlto(int linea) {
    m_griglia.MostraInAlto(linea);
}

void IncollaNellaFinestra::Clessidra(bool acceso) {
    // The `shell::` qualifier is needed: the bare name would resolve to this method and recurse.
    shell::Clessidra(acceso);
}

} // namespace quote_rows
