/*
 * Offers the parameter sets found in two INI files and leaves the chosen section name in
 * osLettArtDafile. The opener sets the members and calls mostra, which fills the list through
 * PrepLista, one file after the other. The visible list and msSezioni grow together, so a row
 * number in one is the index in the other, and comOk_Click relies on that. Each way out sets obOk
 * first and then unloads, and closeEvent calls the opener back once.
 */
#include "frmSelIniCarFile.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include "CodiciTasti.h"
#include "ControlliDisegnati.h"
#include "FileIni.h"
#include "FinestraDialoghiRighe.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "Twips.h"
#include "UtilGenerali.h"

namespace quote_rows {

using ControlliDisegnati::Pulsante;

frmSelIniCarFile::frmSelIniCarFile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelIniCarFile"));
    setWindowTitle(QStringLiteral("Selezione parametri per caricamento da file"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(5595), Twips::InPixel(3630));

    LisParamIni = new QListWidget(this);
    LisParamIni->setObjectName(QStringLiteral("LisParamIni"));
    LisParamIni->setGeometry(Twips::Rettangolo(120, 120, 5355, 2775));
    LisParamIni->setSelectionMode(QAbstractItemView::SingleSelection);
    comOk = Pulsante(this, "comOk", QStringLiteral("&Ok"), Twips::Rettangolo(1320, 3060, 1275, 420));
    ComAnnulla = Pulsante(this, "ComAnnulla", QStringLiteral("&Annulla"), Twips::Rettangolo(3000, 3060, 1275, 420));

    connect(comOk, &QPushButton::clicked, this, &frmSelIniCarFile::comOk_Click);
    connect(ComAnnulla, &QPushButton::clicked, this, &frmSelIniCarFile::ComAnnulla_Click);
    connect(LisParamIni, &QListWidget::itemDoubleClicked, this, &frmSelIniCarFile::LisParamIni_DblClick);

    shell::finestre().Registra(this);
    util::ImpostaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1, -1);
    // The prefix must not stay empty: each section name starts with an empty string, so PrepLista
    // would list unrelated sections.
    if (msPrefisso.trimmed().isEmpty())
        msPrefisso = QStringLiteral("LettArtDafile");
    util::CompletaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1);
}

bool frmSelIniCarFile::mostra() {
    LisParamIni->clear();
    // The names are cleared together with the list; leftovers would shift the rows against their
    // sections.
    msSezioni.clear();
    const auto& g = shell::globali();
    // The terminal's INI is read first, so its entry wins when both files hold a section of the
    // same name.
    PrepLista(g.gsIniTerminale);
    PrepLista(g.gsIniComune);
    if (LisParamIni->count() == 0)
        return false;
    LisParamIni->clearSelection();
    // The index in msSezioni is also the row in the list. If the set in use is not found, nothing
    // stays selected and Ok then acts as Annulla.
    for (int i = 0; i < msSezioni.size(); ++i)
        if (msSezioni.at(i).compare(osLettArtDafile.trimmed(), Qt::CaseInsensitive) == 0) {
            LisParamIni->setCurrentRow(i);
            break;
        }
    return true;
}

void frmSelIniCarFile::PrepLista(const QString& psFileIni) {
    if (psFileIni.trimmed().isEmpty())
        return;
    for (const QString& sezione : FileIni(psFileIni).Sezioni()) {
        // The duplicate test covers both files: with "LettArtDafile1" in the first and
        // "LETTARTDAFILE1" in the second, only the first is listed, with its own description.
        if (!sezione.startsWith(msPrefisso, Qt::CaseInsensitive) || msSezioni.contains(sezione, Qt::CaseInsensitive))
            continue;
        QString descrizione;
        const long trovata =
            ggUtil().LeggiValoreIni(sezione, QStringLiteral("Descr"), QString(), descrizione, psFileIni);
        // Entry and section name are added as a pair, which keeps row and index equal. Only the
        // shown text can be a description; the answer is always the section name.
        LisParamIni->addItem(trovata ? descrizione : sezione);
        msSezioni.append(sezione);
    }
}

void frmSelIniCarFile::comOk_Click() {
    const QList<QListWidgetItem*> scelte = LisParamIni->selectedItems();
    // The selected entry counts here, not merely the current one; -1 stands for no selection.
    const int riga = scelte.isEmpty() ? -1 : LisParamIni->row(scelte.first());
    if (riga < 0 || riga >= msSezioni.size()) {
        ComAnnulla_Click();
        return;
    }
    obOk = true;
    osLettArtDafile = msSezioni.at(riga);
    Scarica();
}

void frmSelIniCarFile::LisParamIni_DblClick() {
    comOk_Click();
}

void frmSelIniCarFile::ComAnnulla_Click() {
    obOk = false;
    Scarica();
}

void frmSelIniCarFile::Scarica() {
    shell::finestre().Scarica(this);
}

void frmSelIniCarFile::closeEvent(QCloseEvent* evento) {
    if (!m_scaricato) {
        // Set before the call-back, so that a close event raised during it does not call the
        // opener twice.
        m_scaricato = true;
        if (ofrmDett)
            ofrmDett->DopoSceIniLetFile();
    }
    evento->accept();
}

// Going through ComAnnulla_Click clears obOk and unloads the dialog on the same path as the
// button, so the opener gets its call-back and can enable its window again.
void frmSelIniCarFile::reject() {
    ComAnnulla_Click();
}

void frmSelIniCarFile::Form_KeyDown(int& KeyCode, int& Shift) {
    // Plain Esc is handled before the general keys, and KeyCode is zeroed so that the caller does
    // not act on it again. Esc with Shift, Ctrl or Alt goes on to the steps below.
    if (KeyCode == CodiciTasti::Esc && Shift == 0) {
        KeyCode = 0;
        ComAnnulla_Click();
        return;
    }
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, 0, 0, 0, 0, parola, tasto);
}

void frmSelIniCarFile::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

} // namespace quote_rows
