// The automatic PDF print of the print choice window: "Nome file Pdf autom." and "Invia per Email".
#include "FrmSceltaStam.h"

#include <QCheckBox>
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
        ogOpzSta->ovLeggiPar(QStringLiteral("EmailInvia"), 12, false);
        ogOpzSta->ovLeggiPar(QStringLiteral("PdfAutomAbil"), 12, false);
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
    ogOpzSta->ovLeggiPar(QStringLiteral("PdfNomeFile"), 12, LeggiParPdfEmail(QStringLiteral("PdfNomeFile")));
    const auto& g = shell::globali();
    ogOpzSta->ovLeggiPar(QStringLiteral("PdfAutomImpPar"), 12,
                         QVariantList{g.gsIniTerminale, g.gsIniComune,
                                      LeggiParPdfEmail(QStringLiteral("UsaPdfCreator")),
                                      LeggiParPdfEmail(QStringLiteral("CreatorAutosaveStart")),
                                      LeggiParPdfEmail(QStringLiteral("UsaPdf995"))});
    VisStaAttuale();
}

void FrmSceltaStam::CheInviaEmail_Click() {
    if (mbImpostaDaCodice || !ogOpzSta)
        return;
    ogOpzSta->ovLeggiPar(QStringLiteral("EmailInvia"), 12, CheInviaEmail->isChecked());
}

} // namespace printing
