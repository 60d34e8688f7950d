// The automatic creation of the missing level rows of the quote row, and the clean-up of the level rows
// without a quantity when the window closes.
#include <QLineEdit>
#include <optional>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "GestAvanzamento.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "RigaLivello.h"
#include "RigheLivelloMemorizzate.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

namespace {

// A command the rows controller refused during the creation: it has shown its own message already.
struct CreazioneRifiutata {
    QString messaggio;
};

// Every combination of the article's levels: Liv1, and Liv2 for an article with two groups.
QString SqlCombinazioniLivelli(const ValoriRigheLivelli& v, bool dueGruppi) {
    const UtilGenerali& u = ggUtil();
    if (!dueGruppi)
        return QStringLiteral("Select LivComp.Livello as Liv1 FROM LivComp WHERE LivComp.LivGruppo = ") +
               u.LetteraleSql(QVariant(v.osLivGruppo1), TipoLetterale::Testo);
    return QStringLiteral("Select LivComp.Livello as Liv1, LivComp2.Livello as Liv2"
                          " FROM LivComp, LivComp as LivComp2 WHERE LivComp.LivGruppo = ") +
           u.LetteraleSql(QVariant(v.osLivGruppo1), TipoLetterale::Testo) +
           QStringLiteral(" AND LivComp2.LivGruppo = ") +
           u.LetteraleSql(QVariant(v.osLivGruppo2), TipoLetterale::Testo);
}

} // namespace

void frmPrvDeLiv::CreaRigheLivelli() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const auto& g = shell::globali();
    const bool dueGruppi = livello2InUso();
    m_mbCreaInCorso = true;
    GestAvanzamento avanzamento;
    GestRecordset rs;
    QString handle;
    std::optional<GuardiaTransazione> transazione;
    bool riuscita = false;
    try {
        transazione.emplace(0);
        shell::Clessidra(true);
        handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                                  SqlCombinazioniLivelli(valori(), dueGruppi), false, 4);
        // The progress shows on the rows window, not on this one, which is not shown yet.
        avanzamento.AvviaAvanzamentoLivelli(dynamic_cast<QWidget*>(m_righe), rs.NumeroRecord(handle),
                                            QStringLiteral("Creazione Automatica Livelli in corso"), 0, true, true, 24,
                                            QString(), 0, false);
        rs.PrimoRecord(handle);
        while (!rs.FineRecordset(handle)) {
            avanzamento.AvanzaAvanzamento(rs.PosizioneRecord(handle));
            const QString livello1 = rs.ValoreCampo(handle, QStringLiteral("Liv1"), 8).toString();
            const QString livello2 =
                dueGruppi ? rs.ValoreCampo(handle, QStringLiteral("Liv2"), 8).toString() : QString();
            if (MancaLivello(livello1, livello2))
                creaRigaLivello(livello1, livello2, dueGruppi);
            rs.RecordSuccessivo(handle);
        }
        avanzamento.ChiudiAvanzamento();
        rs.ChiudiRecordset(handle);
        transazione->Conferma();
        shell::Clessidra(false);
        riuscita = true;
    } catch (const CreazioneRifiutata&) {
        // the controller showed why
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    if (!riuscita) {
        avanzamento.ChiudiAvanzamento();
        rs.ChiudiRecordset(handle);
        shell::Clessidra(false);
        try {
            if (transazione && transazione->Aperta())
                transazione->Annulla();
        } catch (const std::exception&) {
            // The rollback's own failure must not hide the error that caused it.
        }
        tornaARigheMemorizzate();
    }
    m_mbCreaInCorso = false;
}

// A new level row of these levels, priced as if typed, saved without a quantity.
void frmPrvDeLiv::creaRigaLivello(const QString& livello1, const QString& livello2, bool dueGruppi) {
    if (const QString esito = EseguiButtonComando(QStringLiteral("Nuovo")); !esito.isEmpty())
        throw CreazioneRifiutata{esito};
    Casella(CampoLivelli::Livello1)->setText(livello1);
    if (dueGruppi)
        Casella(CampoLivelli::Livello2)->setText(livello2);
    m_prezzi->CercaListino();
    if (m_prezzi->miPrezzoDaAltri == 0)
        m_prezzi->ElaboraSconti(true, true);
    if (const QString esito = EseguiButtonComando(QStringLiteral("Salva")); !esito.isEmpty())
        throw CreazioneRifiutata{esito};
}

// None of the rows of a failed creation is stored any more: the grid goes back to the stored ones, the row being
// inserted is dropped and a single price remembered from a dropped row is forgotten.
void frmPrvDeLiv::tornaARigheMemorizzate() {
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

bool frmPrvDeLiv::MancaLivello(const QString& psLiv1, const QString& psLiv2) {
    bool manca = true;
    try {
        GestRecordset* rs = m_ctrl ? m_ctrl->AccessoDatiRighe() : nullptr;
        const QString handle = m_ctrl ? m_ctrl->HandleRighe() : QString();
        if (!rs || handle.isEmpty())
            return true;
        rs->PrimoRecord(handle);
        while (!rs->FineRecordset(handle)) {
            if (util::StessoCodice(rs->ValoreCampo(handle, QStringLiteral("Livello1"), 8).toString(), psLiv1) &&
                (psLiv2.isEmpty() ||
                 util::StessoCodice(rs->ValoreCampo(handle, QStringLiteral("Livello2"), 8).toString(), psLiv2))) {
                manca = false;
                break;
            }
            rs->RecordSuccessivo(handle);
        }
    } catch (const ErroreEsecuzione& e) {
        // No level row yet: the combination is missing.
        if (e.numero() != NumeriErrore::NessunRecordCorrente)
            shell::frmMsgCom::MsgErrfrm();
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    return manca;
}

bool frmPrvDeLiv::CancRecVuoti() {
    const RigheLivelloMemorizzate righe = righeMemorizzate();
    if (!righe.ConValori()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Nessuna riga contiene Quantità o Importo diverso da 0"),
                                 QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(),
                                 1);
        return false;
    }
    righe.CancellaSenzaQuantita();
    return true;
}

} // namespace levels
