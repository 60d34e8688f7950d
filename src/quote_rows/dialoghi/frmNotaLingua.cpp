/*
 * Lets the user pick one long description of an article and leaves it in osNota for the opener.
 * The opener fills the public members and calls ImpGriglia, which binds the grid to the opener's
 * record-set. Ok and a double click store the answer and set obOk, Annulla clears obOk, and both
 * routes end in Scarica. The unload reaches closeEvent, which calls the opener back once while the
 * dialog still exists, so osNota and obOk have to be final before Scarica is called.
 */
#include "frmNotaLingua.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ControlliDialoghiRighe.h"
#include "ControlliDisegnati.h"
#include "FinestraDialoghiRighe.h"
#include "FrameworkFinestre.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "RegistroFinestre.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "VistaGriglia.h"

namespace quote_rows {

using ControlliDisegnati::Etichetta;
using ControlliDisegnati::Pulsante;

frmNotaLingua::frmNotaLingua(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNotaLingua"));
    setWindowTitle(QStringLiteral("Descrizione da inserire in nota"));
    // A pointer to the dialog is no longer valid once the close is over, so the opener has to take
    // the answer during the call-back.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(9060), Twips::InPixel(5100));

    QLabel* titolo = Etichetta(this, QStringLiteral("label1_8"), QStringLiteral("Descrizione da inserire in nota"),
                               Twips::Rettangolo(120, 90, 8820, 345));
    titolo->setAlignment(Qt::AlignCenter);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    titolo->setFont(grassetto);
    label1.insert(DidascaliaNotaLingua::Titolo, titolo);
    label1.insert(
        DidascaliaNotaLingua::Articolo,
        Etichetta(this, QStringLiteral("label1_5"), QStringLiteral("Articolo"), Twips::Rettangolo(120, 555, 855, 315)));

    auto* codice = new QLineEdit(this);
    codice->setObjectName(QStringLiteral("txt_140"));
    codice->setGeometry(Twips::Rettangolo(1020, 555, 2415, 315));
    codice->setReadOnly(true);
    txt.insert(NotaLinguaControllo::Articolo, codice);
    QLabel* descrizione =
        Etichetta(this, QStringLiteral("lab_140"), QString(), Twips::Rettangolo(3510, 555, 5430, 315));
    descrizione->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lab.insert(NotaLinguaControllo::DescArticolo, descrizione);

    GriNote = new QTableView(this);
    GriNote->setObjectName(QStringLiteral("GriNote"));
    GriNote->setGeometry(Twips::Rettangolo(0, 1035, 9060, 3345));
    GriNote->setSelectionBehavior(QAbstractItemView::SelectRows);
    GriNote->setSelectionMode(QAbstractItemView::SingleSelection);
    GriNote->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GriNote->setWordWrap(true);

    comOk = Pulsante(this, "comOk", QStringLiteral("&Ok"), Twips::Rettangolo(2880, 4530, 1275, 420));
    ComAnnulla = Pulsante(this, "ComAnnulla", QStringLiteral("&Annulla"), Twips::Rettangolo(4905, 4530, 1275, 420));

    connect(comOk, &QPushButton::clicked, this, &frmNotaLingua::comOk_Click);
    connect(ComAnnulla, &QPushButton::clicked, this, &frmNotaLingua::ComAnnulla_Click);
    connect(GriNote, &QTableView::doubleClicked, this, &frmNotaLingua::GriNote_DblClick);

    obOk = false;
    shell::finestre().Registra(this);
    // The load steps come after the controls are built because they zoom the dialog, and they
    // write the odRisVidVal that ImpGriglia needs for its column widths.
    util::ImpostaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1, -1);
    util::CompletaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1);
}

// osArticolo and osLabArticolo must be set before this call, since they are copied into the
// controls only here. The view does not take ownership of the model it is given.
void frmNotaLingua::ImpGriglia(GestRecordset& pgRecDat, const QString& psRecDat) {
    txt.value(NotaLinguaControllo::Articolo)->setText(osArticolo);
    lab.value(NotaLinguaControllo::DescArticolo)->setText(osLabArticolo);
    GriNote->setModel(pgRecDat.RecordsetDao(psRecDat));
    vista_griglia::NumeriInteri(*GriNote);
    QCoreApplication::processEvents();
    // With a zoom factor of 1.5 the column gets 3000 twips, converted to pixels. A record-set
    // without this column is accepted and the step is skipped.
    if (const int c = colonna(QStringLiteral("Tipo")); c >= 0)
        GriNote->setColumnWidth(c, Twips::InPixel(odRisVidVal() * 2000));
    if (const int c = colonna(QStringLiteral("DesLunga")); c >= 0)
        GriNote->setColumnWidth(c, Twips::InPixel(odRisVidVal() * 6500));
    // Selecting the row also makes it the current one, so Ok works at once without a click in the
    // grid.
    if (GriNote->model()->rowCount() > 0)
        GriNote->selectRow(0);
}

// Columns are found by header text in any case, so their order in the record-set does not matter.
// The result is -1 without a model or a matching header, and callers must test for it before using
// the index.
int frmNotaLingua::colonna(const QString& nome) const {
    const QAbstractItemModel* modello = GriNote->model();
    if (!modello)
        return -1;
    for (int c = 0; c < modello->columnCount(); ++c)
        if (modello->headerData(c, Qt::Horizontal).toString().compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void frmNotaLingua::comOk_Click() {
    // The current cell gives only the row; the text is taken from DesLunga whichever column was
    // clicked. A record-set without DesLunga ends as Annulla does.
    const QModelIndex corrente = GriNote->currentIndex();
    const int c = colonna(QStringLiteral("DesLunga"));
    if (!corrente.isValid() || c < 0) {
        ComAnnulla_Click();
        return;
    }
    // The answer is stored before Scarica, because unloading calls the opener back and the opener
    // reads it then.
    osNota = GriNote->model()->index(corrente.row(), c).data().toString();
    obOk = true;
    Scarica();
}

void frmNotaLingua::GriNote_DblClick() {
    comOk_Click();
}

void frmNotaLingua::ComAnnulla_Click() {
    obOk = false;
    Scarica();
}

void frmNotaLingua::Scarica() {
    shell::finestre().Scarica(this);
}

void frmNotaLingua::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Form_Resize();
}

void frmNotaLingua::Form_Resize() {
    // The height is worked out from the positions of both controls, so nothing is done until both
    // exist.
    if (!GriNote || !comOk)
        return;
    const double alto = Twips::DaPixel(GriNote->y());
    // At the design positions, with Ok at 4530 twips and the grid at 1035, the height is 4530 -
    // 1035 - 50 = 3445 twips. When the difference falls below 100, 100 is used.
    const double altezza = ggUtil().MassimoValori({Twips::DaPixel(comOk->y()) - alto - 50, 100.0}).toDouble();
    GriNote->setGeometry(0, GriNote->y(), width(), Twips::InPixel(altezza));
}

void frmNotaLingua::closeEvent(QCloseEvent* evento) {
    if (!m_scaricato) {
        // The flag goes up before the call-back, so a second close event arriving while the opener
        // is still at work does not call it again.
        m_scaricato = true;
        if (ofrmDett)
            ofrmDett->DopoChiediNotaLingua();
    }
    evento->accept();
}

void frmNotaLingua::Form_KeyDown(int& KeyCode, int& Shift) {
    // A result above 0 ends the handling here; other keys go on to the navigation between
    // controls.
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, 0, 0, 0, 0, parola, tasto);
}

void frmNotaLingua::Form_KeyPress(int& KeyAscii) {
    // The filtered code is written back through the reference, so the caller carries on with the
    // changed key.
    KeyAscii = util::FiltraTasto(KeyAscii);
}

} // namespace quote_rows
