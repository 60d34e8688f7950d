/*
 * Runs the accrual dialog for the row shown in the rows window and brings its answer back.
 * MostraCompetenza copies the row into the dialog's fields, fills its controls and disables the
 * rows window. The dialog is modeless, so the answer comes later: DopoCompetenza reads it while
 * the dialog is still alive.
 */
#include "CompetenzaRiga.h"

#include <QWidget>

#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

namespace quote_rows {

CompetenzaRiga::~CompetenzaRiga() {
    // The window goes away with its dialog: no question, no call-back.
    delete mfrmCompetenza.data();
}

FrmCompetenza* CompetenzaRiga::MostraCompetenza(FinestraRigaCompetenza& finestra) {
    if (!mfrmCompetenza)
        mfrmCompetenza = new FrmCompetenza();
    const DatiCompetenza dati = finestra.DatiCompetenzaRiga();
    const UtilGenerali& u = ggUtil();
    FrmCompetenza& d = *mfrmCompetenza;
    d.osKeySec = dati.keySec;
    try {
        d.oiAnno = u.ValoreInteger(dati.anno);
    } catch (const ErroreEsecuzione&) {
        // A year beyond any date: the accounting period then stays the menu's own.
        d.oiAnno = 0;
    }
    d.osNumRif = dati.numRif;
    d.osDataRif = dati.dataRif;
    d.osIntest = dati.intest;
    d.osIntRagSoc = dati.intRagSoc;
    d.osIntRagSoc2 = dati.intRagSoc2;
    d.osArticolo = dati.articolo;
    d.osLabArticolo = dati.labArticolo;
    d.osImporto = dati.importo;
    d.obClieForn = true;
    d.obOk = false;
    d.osTipoComp = u.EVuoto(dati.tipoComp) ? dati.tipoCompConto : dati.tipoComp;
    d.osDataCompDa = dati.dataDa;
    d.osDataCompA = dati.dataA;
    d.ofrmDett = &finestra;
    // mostra copies the fields set above into the controls, so it has to follow them all.
    d.mostra();
    finestra.WidgetRighe().setEnabled(false);
    d.show();
    return mfrmCompetenza;
}

void CompetenzaRiga::DopoCompetenza(FinestraRigaCompetenza& finestra) {
    if (mfrmCompetenza && mfrmCompetenza->obOk)
        finestra.ScriviCompetenza(mfrmCompetenza->osTipoComp, mfrmCompetenza->osDataCompDa,
                                  mfrmCompetenza->osDataCompA);
    QWidget& righe = finestra.WidgetRighe();
    righe.setEnabled(true);
    righe.show();
    // Only the pointer is let go: the closing dialog deletes itself, and the next opening makes a
    // new one.
    mfrmCompetenza.clear();
}

} // namespace quote_rows
