// The automatic PDF print of the print choice window ("Nome file Pdf autom." and "Invia per Email"), and the
// PDF and e-mail parameters panel it opens, alone for the e-mail login request.
#include "FrmSceltaStam.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVariantList>

#include "CorvaneUtilStampe.h"
#include "Globali.h"
#include "OpzioniStampa.h"
#include "ParPdfEmail.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace printing {

// Ticks set by code while mbImpostaDaCodice is on must not write to the options. Unticking also
// withdraws the e-mail, which is available just with the automatic PDF, before ImpostaPdfAutom
// runs for either state.
void FrmSceltaStam::ChePdfAutom_Click() {
    if (mbImpostaDaCodice || !ogOpzSta)
        return;
    if (!ChePdfAutom->isChecked()) {
        CheInviaEmail->setChecked(false);
        CheInviaEmail->setEnabled(false);
        ogOpzSta->ovScriviPar(QStringLiteral("EmailInvia"), false);
        ogOpzSta->ovScriviPar(QStringLiteral("PdfAutomAbil"), false);
    }
    ImpostaPdfAutom();
}

// Needs ogOpzSta set, which ChePdfAutom_Click has checked. The printer step runs for both states,
// with its last argument true when the box is unticked; the file and its parameters are written
// just when it is ticked.
void FrmSceltaStam::ImpostaPdfAutom() {
    const bool spuntata = ChePdfAutom->isChecked();
    QString nome = StampantePdfScelta();
    if (!nome.isEmpty() && ImpostaStampantePdfAutom(nome, *ogOpzSta, !spuntata))
        VisStaAttuale();
    if (!spuntata)
        return;
    CheInviaEmail->setEnabled(true);
    QString file = LeggiParPdfEmail(QStringLiteral("PdfNomeFile")).toString();
    // Without a file of the parameters the print goes to the user's documents, named after the print and the time.
    if (file.trimmed().isEmpty()) {
        file = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (file.isEmpty() || !QDir(file).exists())
            file = QDir::homePath();
        // The closing slash marks the value as a folder with no file name, such as
        // "/home/user/Documents/".
        file = QDir(file).absolutePath() + QLatin1Char('/');
    }
    ogOpzSta->ovScriviPar(QStringLiteral("PdfNomeFile"), file);
    const auto& g = shell::globali();
    // The list carries no names, so its values can be told apart only by position: the two INI
    // files first, then the three settings. Keep the order when changing it.
    ogOpzSta->ovScriviPar(QStringLiteral("PdfAutomImpPar"),
                          QVariantList{g.gsIniTerminale, g.gsIniComune,
                                       LeggiParPdfEmail(QStringLiteral("UsaPdfCreator")),
                                       LeggiParPdfEmail(QStringLiteral("CreatorAutosaveStart")),
                                       LeggiParPdfEmail(QStringLiteral("UsaPdf995"))});
    VisStaAttuale();
}

void FrmSceltaStam::CheInviaEmail_Click() {
    if (mbImpostaDaCodice || !ogOpzSta)
        return;
    ogOpzSta->ovScriviPar(QStringLiteral("EmailInvia"), CheInviaEmail->isChecked());
}

void FrmSceltaStam::CostruisciPannelloEmail() {
    // FraOpz must already hold the printer area. As its child the button is hidden and disabled
    // with it when another destination is chosen, while the panel is built on the window itself.
    ComParIniPE = new QPushButton(QStringLiteral("Par ini Pdf/Email"), FraOpz[OpzioniStampa::Stampante]);
    ComParIniPE->setObjectName(QStringLiteral("ComParIniPE"));
    ComParIniPE->setGeometry(Twips::Rettangolo(5520, 4200, 2760, 435));
    connect(ComParIniPE, &QPushButton::clicked, this, &FrmSceltaStam::ComParIniPE_Click);
    PicPdfEmail = new PannelloPdfEmail(*this, this);
}

void FrmSceltaStam::ComParIniPE_Click() {
    PicPdfEmail->Apri();
}

// The caller sets oiRichDatiEmail to 1000 beforehand, since SoloLoginEmail() depends on it and it
// is not set here. The panel is opened first so that it is in place when the window appears.
bool FrmSceltaStam::RichDatiEmail() {
    PicPdfEmail->Apri();
    shell::frmMsgCom::msgCom(QStringLiteral("Login o password non valida per spedizione email"), QStringLiteral("&Ok"),
                             QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
    ggFinestre().MostraFinestra(this, Disposizione::CentroAttiva, true);
    // Anything but 200 counts as confirmed. The value is read before the reset to 0, which returns
    // the window to normal use.
    const bool risposta = oiRichDatiEmail != 200;
    oiRichDatiEmail = 0;
    return risposta;
}

// Without a cancellation oiRichDatiEmail stays as it is, so RichDatiEmail answers true. Hiding the
// window is what lets its modal display end there.
void FrmSceltaStam::FineLoginEmail(bool annullata) {
    if (annullata)
        oiRichDatiEmail = 200;
    hide();
}

} // namespace printing
