// Closing the rows window: what the closing (ChiusuraRighe) reads and asks of the window, and the layout on
// resizing.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "Chiusura.h"
#include "Dialoghi.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "MessaggiServizio.h"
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

// ---- FinestraChiusuraRighe: the closing (ChiusuraRighe) on the window's focus, controller, file and header -----

int frmPrvDett::CampoConFuoco() const {
    return util::IndiceTxt(QApplication::focusWidget());
}

void frmPrvDett::RegistraCampoTestoAttivo(bool campoTesto) {
    m_msCtrlAttivo = campoTesto ? QStringLiteral("txt") : QString();
}

bool frmPrvDett::CampoTestoAttivo() const {
    return m_msCtrlAttivo == QLatin1String("txt");
}

bool frmPrvDett::ControllerLasciaChiudere() {
    return m_ctrl->PuoChiudereRighe();
}

int frmPrvDett::StatoModificaRighe() const {
    return m_ctrl->StatoModifica();
}

// The controller may be the caller of this close (ChiudiFrm): it goes once its call has returned.
void frmPrvDett::RilasciaController() {
    m_ui.timCtrlRig->stop();
    if (m_ctrl) {
        m_ctrl->ImpostaFinestraRighe(nullptr);
        m_ctrl.release()->deleteLater();
    }
    m_ctrlFinestra.reset();
    m_mbInUscita = true;
    shell::ChiudiProgrammaPrg(0);
}

void frmPrvDett::FermaLetturaFile() {
    m_lettura->msCancFile = QStringLiteral("C");
    FineLetCodBar();
    m_lettura->msCancFile.clear();
}

bool frmPrvDett::ChiediSiNo(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Sì"), QStringLiteral("&No"), QVariant(), QVariant(), 80,
                                    false, 600) == 1;
}

bool frmPrvDett::ChiediOkAnnulla(const QString& testo) {
    return dialoghi().MsgBox(testo, Msg::OkAnnulla | Msg::Domanda | Msg::SecondoPredefinito) == Msg::Ok;
}

void frmPrvDett::MostraMessaggiServizio(const util::MessaggiServizio& messaggi) {
    util::MostraMessaggi(messaggi);
}

DimensioniFinestra frmPrvDett::DimensioniAttuali() const {
    DimensioniFinestra d;
    shell::LeggiDimForm(this, d.larghezza, d.altezza, d.sinistra, d.alto);
    return d;
}

void frmPrvDett::Form_Resize() {
    if (m_ctrl)
        m_ctrl->Ridimensiona();
    if (!m_ui.areaPagine || !m_ui.tasPagine)
        return;
    // designed measures at the window's zoom, as its controls were scaled
    const double zoom = shell::FattoreApplicato(*this);
    auto pixel = [zoom](double twips) { return Twips::InPixel(twips * zoom); };
    const int larghezza = width() - pixel(120);
    m_ui.barra->resize(width(), m_ui.barra->height());
    m_ui.picFisso->resize(larghezza, m_ui.picFisso->height());
    // the grid takes what the fixed parts leave over
    const int sotto = height() - pixel(9135 - 2730);
    m_ui.dbgRiga->resize(larghezza, qMax(pixel(600), sotto));
    const int spostamento = m_ui.dbgRiga->geometry().bottom() + 1 - pixel(3840);
    auto sposta = [&](QWidget* w, int yDisegno) { w->move(w->x(), pixel(yDisegno) + spostamento); };
    if (QWidget* riga = findChild<QWidget*>(QStringLiteral("PicDati_0"), Qt::FindDirectChildrenOnly))
        sposta(riga, 3870);
    sposta(m_ui.tasPagine, 4620);
    sposta(m_ui.areaPagine, 4950);
    if (m_ui.picTotPrz)
        sposta(m_ui.picTotPrz, 8355);
    if (auto* stato = findChild<QWidget*>(QStringLiteral("staMessaggi"), Qt::FindDirectChildrenOnly))
        stato->setGeometry(0, height() - stato->height(), width(), stato->height());
    for (int i = 1; i < m_ui.tasPagine->count(); ++i)
        if (QWidget* pagina = m_ui.picDati.value(i))
            pagina->setGeometry(m_ui.areaPagine->contentsRect());
    if (m_pagine.Corrente() > 0)
        m_pagine.Sistema(m_pagine.Corrente(), false);
    SistemaPannelliTipo();
}

} // namespace quote_rows
