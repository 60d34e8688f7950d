// The one entry of every command word of the rows window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <optional>

#include "GestPaginaRighe.h"
#include "Confronti.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

bool frmPrvDett::ArticoloConLivelli() const {
    return util::UgualeA(shell::globali().gsGesTaglie, "S") &&
           (!ggUtil().EVuoto(QVariant(m_ricordato.livGruppo1)) || !ggUtil().EVuoto(QVariant(m_ricordato.livGruppo2)));
}

void frmPrvDett::tolCtrlRig_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

QVariant frmPrvDett::EseguiButtonComando(const QString& psKeyDato) {
    QString psKey = psKeyDato;
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return QString(); // the window is closing
    // "LetturaDaFile" while a file is being read answers nothing
    if (util::UgualeA(psKey, "LetturaDaFile") && mbLetturaFile())
        return QVariant();
    // "Salva" on a new row inserts it where it stands
    if (util::UgualeA(psKey, "Salva") && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        psKey = QStringLiteral("Inserisci");
    m_mbInsPrimaCom = false;
    QVariant risultato = QString();
    oiLivelliCrea = 0;
    QWidget* attivo = QApplication::focusWidget();
    m_msCtrlAttivo = util::ECampoTxt(attivo) ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    try {
        if (util::UgualeA(psKey, "Annulla"))
            m_raee.Annulla();
        lasciaCampoPrimaDelComando(psKey, attivo);
        // a new row asked for as such goes after the last one
        if (util::UgualeA(psKey, "Nuovo"))
            m_miRigaIns = 0;
        const bool riportaPrima = m_mbRiportaRighe;
        const bool esciNoSalva = util::UgualeA(psKey, "EsciNoSalva");
        if (esciNoSalva) {
            m_mbRiportaRighe = false;
            psKey = QStringLiteral("Chiudi");
        }
        if (util::UgualeA(psKey, "Inserisci"))
            if (const auto fine = preparaInserisci(psKey))
                return *fine;
        if (util::UgualeA(psKey, "Copia"))
            CopiaTagliaDett(1);
        else if (util::UgualeA(psKey, "Taglia"))
            CopiaTagliaDett(2);
        else if (util::UgualeA(psKey, "Incolla"))
            IncollaDett();
        if (util::UgualeA(psKey, "LivelliCrea") || util::UgualeA(psKey, "Livelli"))
            if (const auto fine = preparaLivelli(psKey))
                return *fine;
        if (util::UgualeA(psKey, "LetturaDaFile")) {
            LeggiDaFileBarCode();
        } else {
            risultato = ctrl->EseguiComandoRighe(psKey);
            if (m_mbInUscita)
                return risultato; // the command closed the window
            // an exit without saving that did not happen leaves the rows to go back to the quote as before
            if (esciNoSalva)
                m_mbRiportaRighe = riportaPrima;
            dopoComandoRighe(psKey, risultato.toString().isEmpty());
        }
        m_mbInsPrima = m_mbInsPrimaCom;
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return QVariant(QStringLiteral("Errore"));
    }
    return risultato;
}

// The field being typed is checked before the command; a new row first takes the focus off the fields.
void frmPrvDett::lasciaCampoPrimaDelComando(const QString& psKey, QWidget* attivo) {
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
}

// "Inserisci": where the new row goes, the row shown saved first. An answer when the command ends here.
std::optional<QVariant> frmPrvDett::preparaInserisci(QString& psKey) {
    GestPaginaRighe* ctrl = Controller();
    const int stato = ctrl->StatoRighe();
    if (stato == GestPaginaRighe::Consultazione) {
        if (!m_raee.Inserendo()) {
            const QString pendenti = ctrl->ModifichePendenti(true);
            if (!pendenti.isEmpty() && pendenti != QLatin1String("-1") && pendenti != QLatin1String("-2")) {
                const QString testo = ctrl->TestoComando();
                if (!testo.isEmpty())
                    return QVariant(testo);
                if (oiLivelliCrea == -2) {
                    oiLivelliCrea = 0;
                    return QVariant(QString());
                }
                ctrl->RileggiRighe();
                if (m_raee.InserisciAlPostoDellaCompagna())
                    return QVariant(QString());
            }
        }
        m_raee.FineInserimento();
        m_mbInsPrima = m_mbInsPrimaCom = true;
        m_miRigaIns = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    } else if (stato == GestPaginaRighe::Inserimento) {
        m_mbInsPrimaCom = m_mbInsPrima;
        const bool attendeLivelli =
            ArticoloConLivelli() && (oiLivelliCrea != 0 || (ggUtil().EVuoto(txt(Campo::Livello1)) &&
                                                            (ggUtil().EVuoto(txt(Campo::Livello2)) ||
                                                             txt(Campo::Livello2)->text() == QStringLiteral("~ç~"))));
        const QString esito = ctrl->EseguiComandoRighe(QStringLiteral("Salva"));
        if (!esito.isEmpty())
            return QVariant(esito);
        miDopoLivelli = 1;
        if (attendeLivelli)
            return QVariant(QString());
        const int mostrata = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
        m_miRigaIns = m_mbInsPrimaCom ? mostrata : mostrata + 1;
    } else {
        m_mbInsPrima = m_mbInsPrimaCom = true;
        m_miRigaIns = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    }
    CompletaInserisci(psKey);
    return std::nullopt;
}

// "Livelli" and "LivelliCrea": the level window of a stored row, or the save of a new row that opens it. An answer
// when the command ends here; else psKey is the word the controller runs.
std::optional<QVariant> frmPrvDett::preparaLivelli(QString& psKey) {
    const bool crea = util::UgualeA(psKey, "LivelliCrea");
    if (!ArticoloConLivelli()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Articolo senza gestione livelli"));
        return QVariant(QString());
    }
    if (crea)
        oiLivelliCrea = 1;
    if (Controller()->StatoRighe() == GestPaginaRighe::Inserimento) {
        if (!crea) {
            if (oiAbilRW() == 0) {
                shell::frmMsgCom::msgCom(QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
                return QVariant(QString());
            }
            oiLivelliCrea = -1;
        }
        psKey = QStringLiteral("Salva");
        return std::nullopt;
    }
    miDopoLivelli = crea ? 2 : 3;
    if (GestLivelli(true))
        return QVariant(QString());
    return std::nullopt;
}

// After the controller ran the word: the RAEE companion row and a row read from a file take their next step.
void frmPrvDett::dopoComandoRighe(const QString& psKey, bool riuscito) {
    // a row the controller refused to write gets no companion row
    if (!riuscito)
        m_raee.ComandoRifiutato(mbLetturaFile());
    if ((util::UgualeA(psKey, "Nuovo") || util::UgualeA(psKey, "Salva") || util::UgualeA(psKey, "Annulla")) &&
        (mbLetturaFile() || m_raee.DaCreare()) && !ArticoloConLivelli())
        AvviaTimer(m_raee.DaCreare() ? 9 : 5);
    m_raee.DopoComando();
}

} // namespace quote_rows
