// The one entry of every command word of the rows window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include "GestPaginaRighe.h"
#include "Confronti.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

bool frmPrvDett::ArticoloConLivelli() const {
    return util::UgualeA(shell::globali().gsGesTaglie, "S") &&
           (!ggUtil().EVuoto(QVariant(osLivGruppo1)) || !ggUtil().EVuoto(QVariant(osLivGruppo2)));
}

void frmPrvDett::tolCtrlRig_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

QVariant frmPrvDett::EseguiButtonComando(const QString& psKeyDato) {
    QString psKey = psKeyDato;
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return QString(); // the window is closing
    // 1.
    if (util::UgualeA(psKey, "LetturaDaFile") && mbLetturaFile())
        return QVariant();
    // 2.
    if (util::UgualeA(psKey, "Salva") && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        psKey = QStringLiteral("Inserisci");
    // 3. - 4.
    m_mbInsPrimaCom = false;
    QVariant risultato = QString();
    oiLivelliCrea = 0;
    QWidget* attivo = QApplication::focusWidget();
    m_msCtrlAttivo = util::ECampoTxt(attivo) ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    try {
        // 6.
        if (util::UgualeA(psKey, "Annulla"))
            m_mbRigaRAEE = false;
        // 7. The field being typed is checked before the command.
        if (util::UgualeA(psKey, "Nuovo") || util::UgualeA(psKey, "Inserisci")) {
            if (m_c.obCodBarLostFocusSalva)
                m_mbSalvaCodBar = true;
            m_dbgRiga->setFocus();
            QCoreApplication::processEvents();
        } else if (m_msCtrlAttivo == QLatin1String("txt")) {
            txt_LostFocus(util::IndiceTxt(attivo));
        } else {
            m_miTxtComando = -1;
        }
        // a new row asked for as such goes after the last one
        if (util::UgualeA(psKey, "Nuovo"))
            m_miRigaIns = 0;
        // 8.
        const bool riportaPrima = m_mbRiportaRighe;
        const bool esciNoSalva = util::UgualeA(psKey, "EsciNoSalva");
        if (esciNoSalva) {
            m_mbRiportaRighe = false;
            psKey = QStringLiteral("Chiudi");
        }
        // 9.
        if (util::UgualeA(psKey, "Inserisci")) {
            const int stato = ctrl->StatoRighe();
            if (stato == GestPaginaRighe::Consultazione) {
                if (!m_mbInsRAEE) {
                    const QString pendenti = ctrl->ModifichePendenti(true);
                    if (!pendenti.isEmpty() && pendenti != QLatin1String("-1") && pendenti != QLatin1String("-2")) {
                        const QString testo = ctrl->TestoComando();
                        if (!testo.isEmpty())
                            return testo;
                        if (oiLivelliCrea == -2) {
                            oiLivelliCrea = 0;
                            return risultato;
                        }
                        ctrl->RileggiRighe();
                        if (m_miPassoRAEE == 1) {
                            m_mbInsRAEE = true;
                            InsVarRigaRAEE();
                            return risultato;
                        }
                    }
                }
                m_mbInsRAEE = false;
                m_mbInsPrima = m_mbInsPrimaCom = true;
                m_miRigaIns = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
            } else if (stato == GestPaginaRighe::Inserimento) {
                m_mbInsPrimaCom = m_mbInsPrima;
                const bool attendeLivelli =
                    ArticoloConLivelli() &&
                    (oiLivelliCrea != 0 || (ggUtil().EVuoto(txt(Campo::Livello1)) &&
                                            (ggUtil().EVuoto(txt(Campo::Livello2)) ||
                                             txt(Campo::Livello2)->text() == QStringLiteral("~ç~"))));
                const QString esito = ctrl->EseguiComandoRighe(QStringLiteral("Salva"));
                if (!esito.isEmpty())
                    return esito;
                miDopoLivelli = 1;
                if (attendeLivelli)
                    return risultato;
                const int mostrata = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
                m_miRigaIns = m_mbInsPrimaCom ? mostrata : mostrata + 1;
            } else {
                m_mbInsPrima = m_mbInsPrimaCom = true;
                m_miRigaIns = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
            }
            CompletaInserisci(psKey);
        }
        // 10.
        if (util::UgualeA(psKey, "Copia"))
            CopiaTagliaDett(1);
        else if (util::UgualeA(psKey, "Taglia"))
            CopiaTagliaDett(2);
        else if (util::UgualeA(psKey, "Incolla"))
            IncollaDett();
        // 11.
        if (util::UgualeA(psKey, "LivelliCrea") || util::UgualeA(psKey, "Livelli")) {
            const bool crea = util::UgualeA(psKey, "LivelliCrea");
            if (!ArticoloConLivelli()) {
                shell::frmMsgCom::msgCom(QStringLiteral("Articolo senza gestione livelli"));
                return risultato;
            }
            if (crea)
                oiLivelliCrea = 1;
            if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento) {
                if (!crea) {
                    if (oiAbilRW() == 0) {
                        shell::frmMsgCom::msgCom(
                            QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
                        return risultato;
                    }
                    oiLivelliCrea = -1;
                }
                psKey = QStringLiteral("Salva");
            } else {
                miDopoLivelli = crea ? 2 : 3;
                if (GestLivelli(true))
                    return risultato;
            }
        }
        // 12.
        if (util::UgualeA(psKey, "LetturaDaFile")) {
            LeggiDaFileBarCode();
        } else {
            risultato = ctrl->EseguiComandoRighe(psKey);
            if (m_mbInUscita)
                return risultato; // the command closed the window
            // an exit without saving that did not happen leaves the rows to go back to the quote as before
            if (esciNoSalva)
                m_mbRiportaRighe = riportaPrima;
            // a row the controller refused to write gets no companion row
            const bool riuscito = risultato.toString().isEmpty();
            if (!riuscito && m_miPassoRAEE == 1)
                m_miPassoRAEE = 0;
            if (!riuscito && !mbLetturaFile())
                m_mbRigaRAEE = false;
            if ((util::UgualeA(psKey, "Nuovo") || util::UgualeA(psKey, "Salva") || util::UgualeA(psKey, "Annulla")) &&
                (mbLetturaFile() || m_mbRigaRAEE) && !ArticoloConLivelli())
                AvviaTimer(m_mbRigaRAEE ? 9 : 5);
            if (m_miPassoRAEE == 1)
                InsVarRigaRAEE();
            else if (m_miPassoRAEE == 3)
                DopoInsVarRigaRAEE();
        }
        // 13.
        m_mbInsPrima = m_mbInsPrimaCom;
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return QVariant(QStringLiteral("Errore"));
    }
    return risultato;
}

} // namespace quote_rows
