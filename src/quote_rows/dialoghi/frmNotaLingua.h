#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include "ContrattiFinestre.h"
#include "TastiFinestra.h"

class GestRecordset;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quote_rows {

class FinestraNotaLingua;

// "Descrizione da inserire in nota": shows an article's long descriptions in other languages (the opener's
// open record-set, columns Tipo and DesLunga) and hands the chosen one back. Modeless: the opener sets the
// public members, calls ImpGriglia, disables itself and shows the dialog; every unload (Ok, a double click on
// the grid, Annulla, closing the window) calls ofrmDett->DopoChiediNotaLingua(). The record-set stays the
// opener's: the dialog never closes it. The dialog deletes itself once closed.
class frmNotaLingua : public QDialog, public FinestraZoomSemplice, public util::FinestraConTasti {
    Q_OBJECT

public:
    // Form_Load: builds the dialog as designed, registers it with the program's windows and runs the window
    // framework's load steps, which zoom it and write odRisVidVal.
    explicit frmNotaLingua(QWidget* parent = nullptr);

    QString osKeySec;
    QString osArticolo;                     // shown in txt(NotaLinguaControllo::Articolo)
    QString osLabArticolo;                  // shown in lab(NotaLinguaControllo::DescArticolo)
    bool obOk = false;                      // true once the user confirmed a description
    QString osNota;                         // out: the chosen DesLunga
    FinestraNotaLingua* ofrmDett = nullptr; // called back on unload

    // Shows the article and binds the grid to the record-set `psRecDat` of `pgRecDat`, on its first row; the
    // columns Tipo and DesLunga get 2000 and 6500 twips times the zoom factor.
    void ImpGriglia(GestRecordset& pgRecDat, const QString& psRecDat);

    // Ok (and a double click on the grid): the current row's DesLunga is the answer. With no current row the
    // command closes the dialog as Annulla does.
    void comOk_Click();
    void GriNote_DblClick();
    void ComAnnulla_Click();

    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    // Controls by their design indices: label1 by DidascaliaNotaLingua, txt and lab by NotaLinguaControllo.
    QMap<int, QLabel*> label1;
    QMap<int, QLineEdit*> txt;
    QMap<int, QLabel*> lab;
    QTableView* GriNote = nullptr;
    QPushButton* comOk = nullptr;
    QPushButton* ComAnnulla = nullptr;

protected:
    // Form_Resize: the grid spans the window's width, down to 50 twips above Ok, at least 100 twips high.
    void resizeEvent(QResizeEvent* evento) override;
    // Form_Unload: the call-back, once.
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Resize();
    void Scarica();
    int colonna(const QString& nome) const;

    bool m_scaricato = false;
};

} // namespace quote_rows
