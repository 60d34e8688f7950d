/*
 * Builds the small dialog shown during a print and turns its one button into a stop request to the
 * engine. The engine reaches the window through ogStampa, and both the button and the login
 * request work on that pointer until closing clears it. The login callback is held once for the
 * whole process, not per window, so it can be installed before any dialog exists.
 */
#include "frmStampaInCorso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "Chiusura.h"
#include "Twips.h"
#include "Zoom.h"

namespace printing {

namespace {

// Created on first use and empty until ImpostaChiediLoginEmail fills it; a later call replaces the
// callback for every window.
frmStampaInCorso::RichiestaLogin& richiestaLogin() {
    static frmStampaInCorso::RichiestaLogin r;
    return r;
}

} // namespace

frmStampaInCorso::frmStampaInCorso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmStampaInCorso"));
    setWindowTitle(QStringLiteral("Stampa ordini in corso"));
    // Closing destroys the window, so it must be created with new, and a plain pointer to it is
    // dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(5040), Twips::InPixel(2475));

    PicNolt = new QLabel(this);
    PicNolt->setObjectName(QStringLiteral("PicNolt"));
    PicNolt->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(Twips::InPixel(720)));
    PicNolt->setGeometry(Twips::Rettangolo(240, 240, 720, 720));

    lblStamp = new QLabel(QStringLiteral("Stampa ordine in corso."), this);
    lblStamp->setObjectName(QStringLiteral("lblStamp"));
    QFont grande = lblStamp->font();
    grande.setPointSizeF(12);
    grande.setBold(true);
    lblStamp->setFont(grande);
    lblStamp->setGeometry(Twips::Rettangolo(1200, 300, 3600, 420));

    LblPrePag = new QLabel(QStringLiteral("In stampa la pagina:"), this);
    LblPrePag->setObjectName(QStringLiteral("LblPrePag"));
    LblPrePag->setGeometry(Twips::Rettangolo(1200, 840, 2160, 300));
    LblPrePag->hide();
    LblPag = new QLabel(QStringLiteral("000"), this);
    LblPag->setObjectName(QStringLiteral("LblPag"));
    LblPag->setGeometry(Twips::Rettangolo(3420, 840, 900, 300));
    LblPag->hide();

    ComSTampa =
        new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Interrompi la stampa"), this);
    ComSTampa->setObjectName(QStringLiteral("ComSTampa"));
    ComSTampa->setToolTip(QStringLiteral("Interrompi la stampa"));
    ComSTampa->setGeometry(Twips::Rettangolo(1200, 1440, 3000, 600));
    connect(ComSTampa, &QPushButton::clicked, this, &frmStampaInCorso::ComSTampa_Click);

    ImpostaChiaveZoom(QStringLiteral("StaVid"));
    shell::AdattaRisoluzione(*this, 0, -2, {{QStringLiteral("PicNolt"), -1, shell::EscludiZoom::Dimensioni}});
}

void frmStampaInCorso::ComSTampa_Click() {
    // The QPointer turns null when the engine is destroyed, so a late click does nothing.
    if (m_motore)
        m_motore->FermaStampa(MotoreStampa::Fermo::Interrompi);
}

void frmStampaInCorso::ImpostaChiediLoginEmail(RichiestaLogin richiesta) {
    richiestaLogin() = std::move(richiesta);
}

void frmStampaInCorso::MostraPaginaInStampa(int pagina) {
    LblPrePag->show();
    LblPag->show();
    // Padding only lengthens: 7 shows as "007", while 1234 stays "1234".
    LblPag->setText(QString::number(pagina).rightJustified(3, QLatin1Char('0')));
}

bool frmStampaInCorso::ChiediEmailLogPwd() {
    const RichiestaLogin& richiesta = richiestaLogin();
    return richiesta ? richiesta(m_motore) : false;
}

// QDialog::closeEvent is deliberately not called: it goes through reject(), which is empty here,
// and would then ignore the event because the window is still visible, so the window could never
// close.
void frmStampaInCorso::closeEvent(QCloseEvent* evento) {
    m_motore = nullptr;
    evento->accept();
    shell::ChiudiProgrammaPrg(shell::ModoChiusura::DalTimer);
}

} // namespace printing
