// Field entry of the level row being edited: the text a field had at its focus, the lookups and price keys,
// and the pricing steps run when a field is left changed.
#include <QLabel>
#include <QLineEdit>

#include "CodiciTasti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "RigaLivello.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

bool frmPrvDeLiv::inErrore(int indice) const {
    QLineEdit* box = Casella(indice);
    return ValiditaCampi::InErrore(box);
}

// The level code decoded beside its box for the article's group of that level; a code the group does not have
// shows the error colour. The second level of an article without a second group holds the marker, not a code.
void frmPrvDeLiv::decodificaLivello(int indice) {
    QLineEdit* box = Casella(indice);
    const int gruppo = indice == CampoLivelli::Livello1 ? 1 : 2;
    if (gruppo == 2 && !livello2InUso()) {
        m_ui.lab.value(indice)->clear();
        return;
    }
    const QVariant esito = util::DecodCodice(QStringLiteral("Livello"), box, m_ui.lab.value(indice),
                                             QVariantList{m_membri.osArticolo, gruppo});
    const bool valido = box->text().trimmed().isEmpty() || esito.toInt() == -1;
    const auto& g = shell::globali();
    if (!valido)
        UtilGenerali::ImpostaColoreSfondo(box, g.glColoreErrore);
    else if (ValiditaCampi::InErrore(box))
        UtilGenerali::ImpostaColoreSfondo(box, box->hasFocus() ? g.glColoreFocus : g.glColoreSfondo);
}

void frmPrvDeLiv::txt_GotFocus(int Index) {
    QLineEdit* box = Casella(Index);
    if (!box)
        return;
    if (m_ctrl &&
        (Index == CampoLivelli::Quantita || Index == CampoLivelli::PrezzoUnitario || Index == CampoLivelli::Importo))
        m_ctrl->CampoPresoFuoco(nomeCampo(Index));
    if (Index == CampoLivelli::PrezzoUnitario)
        MostraMessaggio(QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"));
    m_msValPrec[Index] = inErrore(Index) ? MarcaErrore : box->text();
    if (box->hasFocus())
        shell::SelezionaTesto();
    util::EvidenziaCampo(box);
}

void frmPrvDeLiv::txt_KeyUp(int Index, int& KeyCode, int Shift) {
    if (Shift != 0 || KeyCode < CodiciTasti::F2 || KeyCode > CodiciTasti::F7 || !m_prezzi)
        return;
    try {
        if (Index == CampoLivelli::Livello1 || Index == CampoLivelli::Livello2) {
            int scelto = 0;
            util::PreparaHelpRicerca(QStringLiteral("Livello"), txt(Index), lab(Index), KeyCode,
                                     QVariantList{m_membri.osArticolo, Index == CampoLivelli::Livello1 ? 1 : 2},
                                     scelto);
        } else if (Index == CampoLivelli::PrezzoUnitario && KeyCode == CodiciTasti::F2) {
            m_prezzi->CercaListino();
        } else if (Index == CampoLivelli::PrezzoUnitario && KeyCode == CodiciTasti::F3) {
            m_prezzi->ScegliPrezzoListino(KeyCode);
        } else if (Index == CampoLivelli::PrezzoUnitario && KeyCode == CodiciTasti::F7) {
            m_prezzi->IvaPrezzo();
        } else if (Index == CampoLivelli::ScontoTot && KeyCode == CodiciTasti::F2) {
            m_prezzi->ScontiDaCapo();
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvDeLiv::txt_LostFocus(int Index) {
    // A command has already finished this field.
    if (m_miTxtAttivo >= 0 || !m_prezzi || !m_ctrl)
        return;
    QLineEdit* box = Casella(Index);
    if (!box)
        return;
    util::TogliEvidenzaCampo(box);
    MostraMessaggio(QString());
    const bool cambiato = box->text().compare(m_msValPrec.value(Index), Qt::CaseInsensitive) != 0;
    const UtilGenerali& u = ggUtil();
    // The pricing steps of the field left changed.
    try {
        switch (Index) {
        case CampoLivelli::Livello1:
        case CampoLivelli::Livello2: {
            const int altroLivello = Index == CampoLivelli::Livello1 ? CampoLivelli::Livello2 : CampoLivelli::Livello1;
            if (cambiato && !u.EVuoto(txt(altroLivello))) {
                m_prezzi->LivelloCambiato();
            }
            decodificaLivello(Index);
            if (inErrore(Index))
                MostraMessaggio(QStringLiteral("Codice Livello non valido"));
            break;
        }
        case CampoLivelli::Quantita:
        case CampoLivelli::PrezzoUnitario:
        case CampoLivelli::Importo:
            // A text that is no number prices nothing: it keeps the error colour until it is mended.
            if (!m_ctrl->CampoPersoFuoco(nomeCampo(Index), m_ctrl->MascheraCampo(nomeCampo(Index)))) {
                MostraMessaggio(QStringLiteral("Campo numerico: valore non valido"));
                break;
            }
            if (cambiato)
                m_prezzi->NumeroCambiato(Index);
            m_ctrl->CampoPersoFuoco(nomeCampo(Index), m_ctrl->MascheraCampo(nomeCampo(Index)));
            if (inErrore(Index))
                MostraMessaggio(QStringLiteral("Campo numerico: valore non valido"));
            break;
        case CampoLivelli::ScontoTot:
            if (cambiato)
                m_prezzi->MostraScontoTot(true);
            break;
        case CampoLivelli::ScontoArt:
        case CampoLivelli::ScontoQta:
        case CampoLivelli::ScontoTab:
        case CampoLivelli::ScontoCli:
            if (cambiato)
                m_prezzi->CalcScontoTot(true);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

} // namespace levels
