/*
 * Passes the calls of the RAEE companion rows on to the window's rows controller and its model.
 * SeDisponibile() is the gate: the other methods go through m_ctrl without testing for a
 * controller, so call them only after it has returned a page.
 */
#include "PaginaRigheRaeeSulController.h"

#include <utility>

#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"
#include "ModelloRighe.h"

namespace quote_rows {

PaginaRigheRaee* PaginaRigheRaeeSulController::SeDisponibile() {
    return m_ctrl.Controller() ? this : nullptr;
}

int PaginaRigheRaeeSulController::Righe() const {
    const ModelloRighe* modello = m_ctrl->Modello();
    return modello ? modello->Righe() : 0;
}

int PaginaRigheRaeeSulController::RigaCorrente() const {
    return m_ctrl->RigaCorrente();
}

void PaginaRigheRaeeSulController::Riposiziona(bool flag, long riga) {
    m_ctrl->Riposiziona(flag, riga);
}

QVariant PaginaRigheRaeeSulController::ovLeggiPar(const QString& nome) const {
    return std::as_const(*m_ctrl).ovLeggiPar(nome);
}

void PaginaRigheRaeeSulController::ovScriviPar(const QString& nome, const QVariant& valore) {
    m_ctrl->ovScriviPar(nome, valore);
}

QList<int> PaginaRigheRaeeSulController::RigheSelezionate() const {
    return m_ctrl->RigheSelezionate();
}

// Needs a model, unlike Righe(), which answers 0 without one; a loop bounded by Righe() therefore
// never gets here lacking it.
QVariant PaginaRigheRaeeSulController::Valore(int riga, const QString& colonna) const {
    const ModelloRighe& modello = *m_ctrl->Modello();
    return modello.Valore(riga, modello.Colonna(colonna));
}

} // namespace quote_rows
