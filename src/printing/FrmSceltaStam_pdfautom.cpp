// The automatic PDF print of the print choice window: "Nome file Pdf autom." and "Invia per Email".
#include "FrmSceltaStam.h"

#include <QCheckBox>
#include <QDir>
#include <QStandardPaths>
#include <QVariantList>

#include "CorvaneUtilStampe.h"
#include "Globali.h"
#include "OpzioniStampa.h"
#include "ParPdfEmail.h"

namespace printing {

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
        file = QDir(file).absolutePath() + QLatin1Char('/');
    }
    ogOpzSta->ovScriviPar(QStringLiteral("PdfNomeFile"), file);
    const auto& g = shell::globali();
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

} // namespace printing
