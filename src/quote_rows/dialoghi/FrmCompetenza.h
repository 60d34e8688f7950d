#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include "ContrattiFinestre.h"
#include "TastiFinestra.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quote_rows {

class FinestraCompetenza;

// "Quadro Competenza": the accrual kind and period of a quote row, with the split of the row's amount between
// the years before the accounting period, the period and the years after it shown as the dates change.
// Modeless: the opener sets the public members, calls mostra, disables itself and shows the dialog; every
// unload (Ok after the checks, Annulla or closing the window, the last two after a confirmation) calls
// ofrmDett->DopoCompetenza(). The dialog deletes itself once closed.
class FrmCompetenza : public QDialog, public FinestraZoomSemplice, public util::FinestraConTasti {
    Q_OBJECT

public:
    // Form_Load: builds the dialog as designed, registers it and runs the window framework's load steps.
    explicit FrmCompetenza(QWidget* parent = nullptr);

    qint16 oiAnno = 0; // the quote's year: the accounting period is moved into it
    QString osNumRif;
    QString osDataRif;
    QString osArticolo;
    QString osLabArticolo;
    QString osIntest;
    QString osIntRagSoc;
    QString osIntRagSoc2;
    QString osImporto;      // the row's amount as shown in its total field
    bool obClieForn = true; // true "Cliente:", false "Fornitore:"
    bool obOk = false;      // true once confirmed
    QString osTipoComp;     // in and out: "M", "G" or ""
    QString osDataCompDa;   // in and out
    QString osDataCompA;    // in and out
    FinestraCompetenza* ofrmDett = nullptr;
    QString osKeySec;
    QString osParam;
    qint16 oiAbilRW = -1;

    // Fills the controls from the public members and selects the kind (which runs Opt_Click).
    void mostra();
    // Recomputes the three quotas; any of them empty when it does not apply.
    void CalcolaImp();

    void comOk_Click();
    void ComAnnulla_Click();
    void Opt_Click(int Index);
    void txt_GotFocus(int Index);
    void txt_LostFocus(int Index);
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    // Controls by their design indexes, named in ControlliDialoghiRighe.h: txt (CampoCompetenza), lab
    // (DatoCompetenza), label1 (DidascaliaCompetenza) and Opt (TipoCompetenza).
    QMap<int, QLineEdit*> txt;
    QMap<int, QLabel*> lab;
    QMap<int, QLabel*> label1;
    QMap<int, QRadioButton*> Opt;
    QWidget* picFisso = nullptr;
    QPushButton* comOk = nullptr;
    QPushButton* ComAnnulla = nullptr;

protected:
    // Form_Unload: without Ok asks "Confermi uscita senza salvataggio dei dati" ("&No" keeps the dialog), then
    // the call-back, once.
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void reject() override;

private:
    void costruisciRiga();
    void costruisciPeriodo();
    bool DataNonValida(int Index) const;
    void MostraQuote();

    bool m_scaricato = false;
};

} // namespace quote_rows
