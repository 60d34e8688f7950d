// The level-row list window's command entry, keys, deferred steps and closing with the hand-back.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>
#include <tuple>

#include "CodiciTasti.h"
#include "ConsegnaLivelli.h"
#include "ControllerRighe.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "RigaLivello.h"
#include "RigheLivelloMemorizzate.h"
#include "TastiFinestra.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

namespace {

bool Parola(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void frmPrvDeLiv::avviaTimer() {
    if (!m_mbInChiusura && !m_ctrl.InChiusura())
        m_timCtrlRig->start();
}

// The text box of this window that has the focus; -1 when the focus is elsewhere.
static int TxtAttivo(const QMap<int, QLineEdit*>& caselle) {
    auto* attivo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return attivo ? caselle.key(attivo, -1) : -1;
}

QString frmPrvDeLiv::EseguiButtonComando(const QString& psKey) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || m_ctrl.InChiusura())
        return QString();
    // The field being typed is finished first, once.
    const int indice = TxtAttivo(m_ui.txt);
    m_msNomeCtrlAttivo = indice >= 0 ? QStringLiteral("txt") : QString();
    m_miTxtAttivo = -1;
    if (indice >= 0) {
        txt_LostFocus(indice);
        m_miTxtAttivo = indice;
    }
    // A save of a new row opens the next new row once the deferred step runs.
    const bool salvaInIns = Parola(psKey, "Salva") && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    if (salvaInIns)
        m_miSalvaInIns = 1;
    const QString risposta = ctrl->EseguiComandoRighe(psKey);
    // The controller's own focus after the save of a new row.
    if (salvaInIns && m_ctrl)
        if (QWidget* fuoco = m_ctrl->ControlloFuoco())
            fuoco->setFocus();
    avviaTimer();
    return risposta;
}

void frmPrvDeLiv::AnnullaIns() {
    if (!m_ctrl || !ggUtil().EVuoto(txt(CampoLivelli::Livello1)))
        return;
    const QString livello2 = Casella(CampoLivelli::Livello2)->text().trimmed();
    if (!livello2.isEmpty() && livello2 != SenzaLivello2())
        return;
    const QVariant prima = std::as_const(*m_ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
    m_ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QVariant(QStringLiteral("N")));
    EseguiButtonComando(QStringLiteral("Annulla"));
    if (m_ctrl)
        m_ctrl->ovScriviPar(QStringLiteral("MsgAnn"), prima);
}

void frmPrvDeLiv::ButtonNuovo() {
    if (const int indice = TxtAttivo(m_ui.txt); indice >= 0)
        txt_GotFocus(indice);
    EseguiButtonComando(QStringLiteral("Nuovo"));
}

void frmPrvDeLiv::Form_KeyDown(int& KeyCode, int& Shift) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || m_loadOk != 1)
        return;
    // Esc on a new row: cancelled without a question when no level was typed.
    if (KeyCode == CodiciTasti::Esc && Shift == 0 && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        AnnullaIns();
    // F10 saves; after a save the next new row opens.
    if (KeyCode == CodiciTasti::F10 && Shift == 0) {
        KeyCode = 0;
        if (EseguiButtonComando(QStringLiteral("Salva")).isEmpty()) {
            miStatoTimer = 5;
            avviaTimer();
        }
        return;
    }
    // The keys every window shares, then the navigation keys.
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, false, false, true, false, parola, tasto);
}

void frmPrvDeLiv::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

// ---- deferred steps -------------------------------------------------------------------------------------------

void frmPrvDeLiv::timCtrlRig_Timer() {
    m_timCtrlRig->stop();
    if (m_ctrl.InChiusura() || !m_ctrl)
        return;
    try {
        switch (miStatoTimer) {
        case -1:
            m_ctrl->AggiornaRighe();
            break;
        case 1: {
            m_ctrl->AggiornaRighe();
            m_ctrl->Riposiziona(false, -1, 0, -1, -1);
            GestRecordset* rs = m_ctrl->AccessoDatiRighe();
            const int righe = rs && !m_ctrl->HandleRighe().isEmpty() ? rs->NumeroRecord(m_ctrl->HandleRighe()) : 0;
            if (QWidget* fuoco = txt(righe > 0 ? CampoLivelli::Quantita : CampoLivelli::Livello1);
                fuoco && fuoco->isEnabled() && fuoco->isVisible())
                fuoco->setFocus();
            break;
        }
        case 2:
        case 5: {
            const bool nuova = miStatoTimer == 5 || m_miSalvaInIns == 1;
            // Only a save that changed the price or the discount has one to hand on: F10 on an untouched price
            // must not spread a price that was never taken.
            if (m_mbAggPrezziPendente) {
                m_mbAggPrezziPendente = false;
                m_prezzi->AggPrezziAltri();
            }
            ripristinaFuoco();
            if (nuova) {
                miStatoTimer = 0;
                if (!m_creazione.InCorso())
                    ButtonNuovo();
                m_miSalvaInIns = 0;
            }
            break;
        }
        default:
            ripristinaFuoco();
            break;
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    miStatoTimer = 0;
}

// The field whose leave step a command ran shows its entry state again.
void frmPrvDeLiv::ripristinaFuoco() {
    if (m_miTxtAttivo < 0)
        return;
    const int indice = TxtAttivo(m_ui.txt);
    if (m_msNomeCtrlAttivo == QLatin1String("txt") && indice >= 0 && indice == m_miTxtAttivo)
        txt_GotFocus(indice);
    m_msNomeCtrlAttivo.clear();
    m_miTxtAttivo = -1;
}

// ---- closing --------------------------------------------------------------------------------------------------

void frmPrvDeLiv::closeEvent(QCloseEvent* evento) {
    if (Form_Unload()) {
        evento->accept();
        return;
    }
    evento->ignore();
    // The controller lets go of a window it asked to close; this one stays, so it is handed back.
    if (m_ctrl)
        m_ctrl->ImpostaFinestraRighe(this);
}

bool frmPrvDeLiv::Form_Unload() {
    if (m_ctrl.InChiusura() || !m_righe)
        return true;
    // Whatever happens from here on, the rows window gets its control back once the window goes.
    const auto congeda = [this] {
        m_mbInChiusura = true;
        m_timCtrlRig->stop();
        // The controller may be the caller of this close (ChiudiFrm): it goes once its call has returned.
        m_ctrl.Rilascia();
    };
    if (m_loadOk != 1) {
        congeda();
        ConsegnaTotaliLivelli(*m_righe, *this, false, 0, 0);
        return true;
    }
    bool puoChiudere = true;
    bool restituito = false;
    try {
        // Closed by the user, the field being typed is finished first; closed by the controller, it is not.
        if (m_miChiusuraCtrl == 0) {
            const int indice = TxtAttivo(m_ui.txt);
            m_msNomeCtrlAttivo = indice >= 0 ? QStringLiteral("txt") : QString();
            if (indice >= 0)
                txt_LostFocus(indice);
            else
                m_miTxtAttivo = -1;
        }
        puoChiudere = !m_ctrl || m_ctrl->PuoChiudereRighe();
        // After changes the level rows without a quantity go, and the totals go back to the quote row.
        if (puoChiudere) {
            bool restituisci = false;
            double qta = 0;
            double importo = 0;
            if (m_ctrl && m_ctrl->StatoModifica() == 1) {
                puoChiudere = CancRecVuoti();
                if (puoChiudere) {
                    // What goes back to the quote row is what the table holds now, after the clean-up.
                    std::tie(qta, importo) = righeMemorizzate().TotaliArrotondati(
                        ggUtil().ValoreInteger(shell::LeggiParMenu(QStringLiteral("Mag.NumDecQta"))),
                        valori().oiNumDecMon);
                    restituisci = true;
                }
            }
            if (puoChiudere) {
                congeda();
                restituito = true;
                ConsegnaTotaliLivelli(*m_righe, *this, restituisci, qta, importo);
            }
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        // The window goes and the rows window is never left disabled behind it.
        if (!restituito) {
            congeda();
            m_righe->DopoGestLivelli();
        }
        puoChiudere = true;
    }
    // A window that stays shows the field that was being typed in its entry state again.
    if (!puoChiudere && m_msNomeCtrlAttivo == QLatin1String("txt"))
        if (const int indice = TxtAttivo(m_ui.txt); indice >= 0)
            txt_GotFocus(indice);
    m_miChiusuraCtrl = 0;
    return puoChiudere;
}

} // namespace levels
