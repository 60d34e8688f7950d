// Closing the rows window: the working copy written back or dropped, the hand-back to the header window, and
// the layout on resizing.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "Chiusura.h"
#include "ChiusuraRighe.h"
#include "CopiaLavoro.h"
#include "Dialoghi.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "MessaggiServizio.h"
#include "TrasferimentoRighe.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Zoom.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::closeEvent(QCloseEvent* evento) {
    if (Form_Unload()) {
        evento->accept();
        deleteLater(); // closed by its close box too, the window is gone (the registry lets go by itself)
        return;
    }
    evento->ignore();
    // the controller lets go of a window it asked to close; this one stays, so it is handed back
    if (m_ctrl)
        m_ctrl->ImpostaFinestraRighe(this);
}

void frmPrvDett::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

// Hands control back to the header window once, with the size and place for the next opening.
void frmPrvDett::restituisci(bool pbAgg, bool pbOk) {
    if (m_mbRestituito)
        return;
    m_mbRestituito = true;
    FinestraTestataRighe* t = testata();
    if (!t)
        return;
    if (pbOk) {
        DimensioniFinestra d;
        shell::LeggiDimForm(this, d.larghezza, d.altezza, d.sinistra, d.alto);
        t->ConservaDimensioniRighe(d);
    }
    t->DopoGestDettaglio(pbAgg, pbOk);
}

bool frmPrvDett::Form_Unload() {
    if (m_mbInUscita)
        return true; // the rows are handed back already
    bool annulla = false;
    bool pbAgg = false;
    bool pbOk = true;
    try {
        // the field being typed is left first, unless the controller closes the window
        QWidget* attivo = QApplication::focusWidget();
        const int indice = util::IndiceTxt(attivo);
        if (m_miChiusoDaCtrl == 0) {
            m_msCtrlAttivo = indice >= 0 ? QStringLiteral("txt") : QString();
            if (indice < 0)
                m_miTxtComando = -1;
            else
                txt_LostFocus(indice);
        }
        annulla = m_ctrl && !m_ctrl->PuoChiudereRighe();
        if (annulla) {
            if (m_msCtrlAttivo == QLatin1String("txt"))
                txt_GotFocus(indice);
            m_miChiusoDaCtrl = 0;
            return false; // a load from a reader file goes on: its file stays open
        }
        if (!chiudiLetturaFile() || !riportaOLasciaRighe(pbAgg)) {
            m_miChiusoDaCtrl = 0;
            return false;
        }
        util::MessaggiServizio messaggi;
        ChiusuraRighe::Svuota(Anno(), NumRif(), messaggi);
        util::MostraMessaggi(messaggi);
        rilasciaController();
        restituisci(pbAgg, pbOk);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        if (annulla) {
            m_miChiusoDaCtrl = 0;
            return false;
        }
        // the header takes control back without releasing the quote
        m_mbInUscita = true;
        restituisci(pbAgg, false);
    }
    m_miChiusoDaCtrl = 0;
    return true;
}

// A load from a reader file in progress is stopped once the user confirms; false when the user keeps it.
bool frmPrvDett::chiudiLetturaFile() {
    if (!mbLetturaFile())
        return true;
    if (shell::frmMsgCom::msgCom(QStringLiteral("Caricamento da file in corso\r\nConfermi annullamento"),
                                 QStringLiteral("&Sì"), QStringLiteral("&No"), QVariant(), QVariant(), 80, false,
                                 600) != 1)
        return false;
    m_lettura->msCancFile = QStringLiteral("C");
    FineLetCodBar();
    m_lettura->msCancFile.clear();
    return true;
}

// Changed rows go back into the quote (pbAgg true), or are dropped once the user confirms. False when the window
// stays open: the write-back failed, or the user keeps the changes.
bool frmPrvDett::riportaOLasciaRighe(bool& pbAgg) {
    StatoChiusura stato;
    stato.scrivibile = m_ctrl && oiAbilRW() != 0;
    stato.righeScritte = m_mbRigheScritte;
    stato.statoModifica = stato.scrivibile && !m_mbRigheScritte ? m_ctrl->StatoModifica() : 0;
    stato.riportaRighe = m_mbRiportaRighe;
    stato.aggTest = m_c.oiAggTest;
    stato.gestDupl = m_c.oiGestDupl;
    const DecisioneChiusura decisione = ChiusuraRighe::Decidi(stato);
    if (decisione == DecisioneChiusura::Riporta) {
        pbAgg = true;
        // told already when it fails; the edits stay in the working copy and the window open
        util::MessaggiServizio messaggi;
        const bool riscritta = ChiusuraRighe::Riporta(Anno(), NumRif(), messaggi);
        util::MostraMessaggi(messaggi);
        return riscritta;
    }
    m_mbRiportaRighe = true;
    return decisione == DecisioneChiusura::Lascia ||
           dialoghi().MsgBox(QStringLiteral("Confermi Uscita SENZA SALVATAGGIO dei Dettagli"),
                             Msg::OkAnnulla | Msg::Domanda | Msg::SecondoPredefinito) == Msg::Ok;
}

// The controller may be the caller of this close (ChiudiFrm): it goes once its call has returned.
void frmPrvDett::rilasciaController() {
    m_timCtrlRig->stop();
    if (m_ctrl) {
        m_ctrl->ImpostaFinestraRighe(nullptr);
        m_ctrl.release()->deleteLater();
    }
    m_ctrlFinestra.reset();
    m_mbInUscita = true;
    shell::ChiudiProgrammaPrg(0);
}

void frmPrvDett::Form_Resize() {
    if (m_ctrl)
        m_ctrl->Ridimensiona();
    if (!m_areaPagine || !m_tasPagine)
        return;
    // designed measures at the window's zoom, as its controls were scaled
    const double zoom = shell::FattoreApplicato(*this);
    auto pixel = [zoom](double twips) { return Twips::InPixel(twips * zoom); };
    const int larghezza = width() - pixel(120);
    m_barra->resize(width(), m_barra->height());
    m_picFisso->resize(larghezza, m_picFisso->height());
    // the grid takes what the fixed parts leave over
    const int sotto = height() - pixel(9135 - 2730);
    m_dbgRiga->resize(larghezza, qMax(pixel(600), sotto));
    const int spostamento = m_dbgRiga->geometry().bottom() + 1 - pixel(3840);
    auto sposta = [&](QWidget* w, int yDisegno) { w->move(w->x(), pixel(yDisegno) + spostamento); };
    if (QWidget* riga = findChild<QWidget*>(QStringLiteral("PicDati_0"), Qt::FindDirectChildrenOnly))
        sposta(riga, 3870);
    sposta(m_tasPagine, 4620);
    sposta(m_areaPagine, 4950);
    if (m_picTotPrz)
        sposta(m_picTotPrz, 8355);
    if (auto* stato = findChild<QWidget*>(QStringLiteral("staMessaggi"), Qt::FindDirectChildrenOnly))
        stato->setGeometry(0, height() - stato->height(), width(), stato->height());
    for (int i = 1; i < m_tasPagine->count(); ++i)
        if (QWidget* pagina = m_picDati.value(i))
            pagina->setGeometry(m_areaPagine->contentsRect());
    if (m_miPagina > 0)
        SistemaPagina(m_miPagina, false);
    SistemaPannelliTipo();
}

} // namespace quote_rows
