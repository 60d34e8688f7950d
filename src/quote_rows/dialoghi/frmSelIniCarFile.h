#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "ContrattiFinestre.h"
#include "TastiFinestra.h"

class QListWidget;
class QPushButton;

namespace quote_rows {

class FinestraSceIniLetFile;

// "Selezione parametri per caricamento da file": lists the file-loading parameter sets (INI sections whose
// names begin with "LettArtDafile", any case) of the program INI and then of the second INI, each shown by its
// key "Descr" or else by its name, and hands the chosen section back. Modeless: the opener sets the public
// members, calls mostra, disables itself and shows the dialog; every unload (Ok, a double click, Annulla,
// closing the window) calls ofrmDett->DopoSceIniLetFile(). The dialog deletes itself once closed.
class frmSelIniCarFile : public QDialog, public FinestraZoomSemplice, public util::FinestraConTasti {
    Q_OBJECT

public:
    // Form_Load: builds the dialog as designed, registers it with the program's windows and runs the window
    // framework's load steps (zoom, key preview).
    explicit frmSelIniCarFile(QWidget* parent = nullptr);

    QString osKeySec;                          // the rows window's document key
    bool obOk = false;                         // true once the user confirmed a choice
    QString osLettArtDafile;                   // in: the set in use; out: the chosen section
    FinestraSceIniLetFile* ofrmDett = nullptr; // called back on unload

    // Fills the list from both INI files; false when no parameter set was found. Selects the entry of the set
    // in use (osLettArtDafile, any case), else none.
    bool mostra();
    // Adds the parameter sets of `psFileIni` in file order, skipping a section already listed (any case).
    void PrepLista(const QString& psFileIni);
    // The section behind each entry of the list, at the entry's index.
    const QStringList& Sezioni() const { return msSezioni; }

    // Ok (and a double click): the selected entry's section is the answer. With no entry selected the command
    // closes the dialog as Annulla does.
    void comOk_Click();
    void LisParamIni_DblClick();
    void ComAnnulla_Click();

    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    QListWidget* LisParamIni = nullptr;
    QPushButton* comOk = nullptr;
    QPushButton* ComAnnulla = nullptr;

protected:
    // Form_Unload: the call-back, once.
    void closeEvent(QCloseEvent* evento) override;
    // Esc: Annulla is the dialog's cancel button.
    void reject() override;

private:
    void Scarica();

    QString msPrefisso;
    QStringList msSezioni;
    bool m_scaricato = false;
};

} // namespace quote_rows
