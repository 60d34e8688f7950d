// What the RAEE companion rows (RigheRaee) need of the rows window: the row shown and the window's own entry
// of a row through its fields.
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "GestPaginaRighe.h"
#include "ModelloRighe.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

// artRAEE comes from m_ricordato, not from a field; the other values are converted from the text
// now in the boxes and the label.
RigaMostrataRaee frmPrvDett::RigaMostrata() const {
    RigaMostrataRaee riga;
    riga.rigDet = ggUtil().ValoreLong(txt(Campo::RigDet), true);
    riga.rigLiv = ggUtil().ValoreLong(lab(Dato::RigLiv), true);
    riga.qta = ggUtil().ValoreDouble(txt(Campo::Quantita), true);
    riga.rigLivCompagna = ggUtil().ValoreLong(txt(Campo::RigLivRaee), true);
    riga.artRAEE = m_ricordato.raee;
    return riga;
}

// Plays the part of a user typing. processEvents lets pending focus events run before the text is
// set, and txt_LostFocus is called directly because nothing here moves the focus away. Other
// queued events can run at that point too.
void frmPrvDett::DigitaCampo(int campo, const QString& testo, bool svuotaPrima) {
    if (svuotaPrima)
        txt(campo)->clear();
    ggFinestre().MettiFuoco(txt(campo));
    QApplication::processEvents();
    txt(campo)->setText(testo);
    txt_LostFocus(campo);
}

// SoggScontoPag has both a check box and a text box, so both are reset. The boxes end up empty,
// not zero.
void frmPrvDett::TogliScontiEProvvigioni() {
    che(Campo::SoggScontoPag)->setChecked(false);
    for (int i : {Campo::SoggScontoPag, Campo::ScontoTot, Campo::ScontoCli, Campo::ScontoArt, Campo::ScontoQuant,
                  Campo::ScontoTab, Campo::PercProvv1, Campo::PercProvv2})
        txt(i)->clear();
    lab(Dato::ScontoTotPerc)->clear();
}

RigaPrezzoRaee frmPrvDett::PrezzoDaCercare() const {
    RigaPrezzoRaee riga;
    riga.conto = txt(Campo::Intest)->text();
    riga.annoMag = qint16(miAnnoMag());
    riga.chiavi.articolo = txt(Campo::Articolo)->text();
    riga.chiavi.fattoreConv = ggUtil().ValoreDouble(txt(Campo::FatCon), true);
    riga.chiavi.unitaMisura = txt(Campo::Um)->text();
    riga.chiavi.aliquotaIva = odPercIva;
    return riga;
}

void frmPrvDett::ScontoListinoTrovato(const QString& sconto, const QString& modo) {
    m_legame.MemoriaSconti().scontoListino = sconto;
    m_legame.MemoriaSconti().modoListino = modo;
}

// RigaMostrata then reads the link as 0; the database is not written here.
void frmPrvDett::ScollegaRigaMostrata() {
    txt(Campo::RigLivRaee)->setText(QStringLiteral("0"));
}

// riga is a row of the data, which RigaGriglia turns into the grid's own row. Select carries no
// clear flag, so the row is added to those already selected. With no controller or model nothing
// happens.
void frmPrvDett::SelezionaRiga(int riga) {
    const ModelloRighe* modello = Controller() ? Controller()->Modello() : nullptr;
    if (!modello)
        return;
    m_ui.dbgRiga->selectionModel()->select(m_ui.dbgRiga->model()->index(modello->RigaGriglia(riga), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace quote_rows
