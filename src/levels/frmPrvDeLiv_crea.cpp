// The level-row list window's side of the automatic creation of the missing level rows of the quote row, and the
// clean-up of the level rows without a quantity when the window closes.
#include <QLineEdit>

#include "GestPaginaRighe.h"
#include "RigheControllerLivelli.h"
#include "RigaLivello.h"
#include "RigheLivelloMemorizzate.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

void frmPrvDeLiv::CreaRigheLivelli() {
    if (!Controller())
        return;
    m_creazione.Crea(valori().osLivGruppo1, livello2InUso() ? valori().osLivGruppo2 : QString());
}

void frmPrvDeLiv::DigitaLivelli(const QString& livello1, const QString& livello2, bool dueGruppi) {
    Casella(CampoLivelli::Livello1)->setText(livello1);
    if (dueGruppi)
        Casella(CampoLivelli::Livello2)->setText(livello2);
}

void frmPrvDeLiv::PrezzaRigaNuova() {
    m_prezzi->PrezzaDaListino();
}

bool frmPrvDeLiv::TrovaRigaLivello(const std::function<bool(const QString&, const QString&)>& trovata) {
    return m_righeControllore->TrovaRiga(trovata);
}

QWidget* frmPrvDeLiv::PadreAvanzamento() {
    return dynamic_cast<QWidget*>(m_righe);
}

// None of the rows of a failed creation is stored any more: the grid goes back to the stored ones, the row being
// inserted is dropped and a single price remembered from a dropped row is forgotten.
void frmPrvDeLiv::TornaARigheMemorizzate() {
    m_prezzi->mvPrezzoUnico.reset();
    try {
        if (m_ctrl) {
            if (m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento) {
                const QVariant prima = std::as_const(*m_ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
                m_ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QVariant(QStringLiteral("N")));
                m_ctrl->EseguiComandoRighe(QStringLiteral("Annulla"));
                m_ctrl->ovScriviPar(QStringLiteral("MsgAnn"), prima);
            }
            m_ctrl->Riposiziona(false, -1, 0, -1, -1);
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

bool frmPrvDeLiv::CancRecVuoti() {
    if (!righeMemorizzate().PulisciSeConValori()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Nessuna riga contiene Quantità o Importo diverso da 0"),
                                 QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(),
                                 1);
        return false;
    }
    return true;
}

} // namespace levels
