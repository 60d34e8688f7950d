/*
 * Gives the pricing code a read view of the list window's level rows, through a controller the
 * window owns and may not have at the moment. Each call asks for the controller again, so nothing
 * is kept between calls. Without one, counts and searches answer as for no rows, while reading a
 * current field throws.
 */
#include "RigheControllerLivelli.h"

#include "ControllerSuRichiesta.h"

#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Varianti.h"

namespace levels {

int RigheControllerLivelli::StatoRighe() const {
    return m_ctrl ? m_ctrl->StatoRighe() : 0;
}

QVariant RigheControllerLivelli::ValoreCampoCorrente(const QString& campo) const {
    GestRecordset* rs = m_ctrl ? m_ctrl->AccessoDatiRighe() : nullptr;
    const QString handle = m_ctrl ? m_ctrl->HandleRighe() : QString();
    if (!rs || handle.isEmpty() || rs->RecordsetVuoto(handle) || rs->FineRecordset(handle))
        throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente"),
                               QStringLiteral("frmPrvDeLiv"));
    // The controller's record-set reads the working table alone: its columns are not qualified.
    return rs->ValoreCampo(handle, campo.mid(campo.lastIndexOf(QLatin1Char('.')) + 1));
}

bool RigheControllerLivelli::RecordsetVuoto() const {
    GestRecordset* rs = m_ctrl ? m_ctrl->AccessoDatiRighe() : nullptr;
    return !rs || m_ctrl->HandleRighe().isEmpty() || rs->RecordsetVuoto(m_ctrl->HandleRighe());
}

void RigheControllerLivelli::Riposiziona() {
    if (m_ctrl)
        m_ctrl->Riposiziona(false, -1, 0, -1, -1);
}

bool RigheControllerLivelli::TrovaRiga(const std::function<bool(const QString&, const QString&)>& trovata) const {
    GestRecordset* rs = m_ctrl ? m_ctrl->AccessoDatiRighe() : nullptr;
    const QString handle = m_ctrl ? m_ctrl->HandleRighe() : QString();
    if (!rs || handle.isEmpty())
        return false;
    // The search moves the record-set's own position: a match leaves it on the found row, ready
    // for ValoreCampoCorrente, and a miss leaves it past the last row, where that method throws.
    rs->PrimoRecord(handle);
    while (!rs->FineRecordset(handle)) {
        if (trovata(rs->ValoreCampo(handle, QStringLiteral("Livello1"), TipoValore::Testo).toString(),
                    rs->ValoreCampo(handle, QStringLiteral("Livello2"), TipoValore::Testo).toString()))
            return true;
        rs->RecordSuccessivo(handle);
    }
    return false;
}

} // namespace levels
