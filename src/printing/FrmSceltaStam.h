#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include "ContrattiFinestre.h"
#include "ControlliSceltaStam.h"
#include "PannelloOpzioniSalvate.h"
#include "PannelloPdfEmail.h"

class OpzioniStampa;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace printing {

// "Scelta della modalità di stampa": the options of one print (destination, printer, paper bin and size, page
// range, screen, file and fixed-length options) and the panel that saves or deletes them in the INI files. It
// edits in place the options its caller puts in ogOpzSta: every control writes its value there as it changes,
// and closing writes nothing back. The window lives on after closing; its caller opens it again the same way.
class FrmSceltaStam : public QDialog,
                      public FinestraZoomSemplice,
                      public FinestraPdfEmail,
                      public FinestraOpzioniSalvate {
    Q_OBJECT

public:
    explicit FrmSceltaStam(QWidget* parent = nullptr);

    // The options of the print; set by the caller before VisDecodOk and never owned by the window.
    OpzioniStampa* ogOpzSta = nullptr;
    // osRisVidKey(): the window's key in "Risoluzione Video", "StaVid" once loaded.
    // 0 in normal use; 1000 while the window only asks for the e-mail login; 200 when that request was cancelled.
    int oiRichDatiEmail = 0;

    // Fills the controls from ogOpzSta and answers true; false (after telling the user) while a list print runs.
    bool VisDecodOk();
    // The e-mail login request: the PDF/e-mail panel shown modally with its warning; true unless the user
    // cancelled. oiRichDatiEmail is 0 again when it returns.
    bool RichDatiEmail();
    // The main version of the installed spreadsheet program, -1 when there is none (always, on this system).
    static int VersioneExcel();

    // ---- top line, destination, left column -------------------------------------------------------------
    QLabel* LabStaAttuale = nullptr;
    QGroupBox* Fra0 = nullptr; // "Stampa su: "
    QList<QRadioButton*> OptStampaSu;
    QCheckBox* CheNumPag = nullptr;
    QLabel* labTotStamp = nullptr;
    QPushButton* ComChiudi = nullptr;
    QPushButton* ComSalOpz = nullptr;
    QPushButton* ComCancOpz = nullptr;
    QPushButton* ComUsaDef = nullptr;
    QList<QGroupBox*> FraOpz; // the four option areas, one per destination

    // ---- printer area ---------------------------------------------------------------------------------
    QTableWidget* GriPri = nullptr;
    QComboBox* cboCassetti = nullptr;
    QComboBox* cboTipoCarta = nullptr;
    QCheckBox* CheForzaVert = nullptr;
    QCheckBox* ChePdfAutom = nullptr;
    QCheckBox* CheInviaEmail = nullptr;
    QPushButton* ComPaperSize = nullptr;
    QMap<int, QLineEdit*> txt; // 10, 20 (printer area) and 30, 40 (screen area): the page range

    // ---- screen area ------------------------------------------------------------------------------------
    QLabel* labFatt = nullptr;
    QLabel* LabMemVid = nullptr;
    QList<QPushButton*> ComOpz; // 0 "Opzioni" (hidden), 1 screen "Cambia", 2 file "Cambia", 3 "&Nome File"

    // ---- file area --------------------------------------------------------------------------------------
    QLabel* LabFileName = nullptr;
    QLabel* LabFileForm = nullptr;
    QGroupBox* Fra1 = nullptr; // "Separatore campi :"
    QGroupBox* Fra2 = nullptr; // "Qualificatore testo:"
    QList<QRadioButton*> OptSepCampi;
    QList<QRadioButton*> OptDelimStr;
    QCheckBox* CheNumNoForm = nullptr;

    // ---- fixed-length area ----------------------------------------------------------------------------
    QTableWidget* GriPorte = nullptr;
    QLabel* LabFileStampaFis = nullptr;
    QLineEdit* TxtFisColonne = nullptr;
    QLineEdit* TxtFisRighe = nullptr;
    QLineEdit* TxtFisMrAlt = nullptr;
    QLineEdit* TxtFisMrBas = nullptr;
    QLineEdit* TxtFisCodIniComp = nullptr;
    QLineEdit* TxtFisCodFinComp = nullptr;
    QCheckBox* CheFisUtilComp = nullptr;

    // ---- saved-options panel ----------------------------------------------------------------------------
    PannelloOpzioniSalvate* PicSalPar = nullptr;
    // FinestraOpzioniSalvate
    QString UltimoFileScelto() const override { return m_ultimoFileScelto; }

    // ---- PDF and e-mail parameters panel ----------------------------------------------------------------
    QPushButton* ComParIniPE = nullptr; // "Par ini Pdf/Email"
    PannelloPdfEmail* PicPdfEmail = nullptr;

    void ChePdfAutom_Click();
    void CheInviaEmail_Click();
    void ComParIniPE_Click();

    // FinestraPdfEmail
    OpzioniStampa* OpzioniInCorso() const override { return ogOpzSta; }
    bool SoloLoginEmail() const override { return oiRichDatiEmail == 1000; }
    void FineLoginEmail(bool annullata) override;

    // ---- handlers (public so the callers' tests can reach them as the user does) -------------------------
    void SceltaStampante(bool predefinita);
    void VisStaAttuale();
    void ComUsaDef_Click();
    void GriPorte_Click();
    void ImpostaCboCassetti();
    void ImpostaCboTipoCarta();
    // true fills cboTipoCarta; false lists the printer's paper sizes in a message.
    void GetPaperList(bool pbSettaCbo);
    void OptStampaSu_Click(int indice);
    void MostraOpzVideo();
    void MostraOpzFile();
    void MostraOpzFissa();
    void ComOpz_Click(int indice);
    void ComSalOpz_Click();
    void ComCancOpz_Click();
    // The file-dialog filter ("name|pattern|...") for a spreadsheet version (-1: none installed), and the file
    // format a chosen filter entry (1 for the first) gives.
    static QString FiltroFile(int versione);
    static int FormatoDaFiltro(int versione, int indice);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void reject() override;

private:
    void CostruisciSinistra();
    void CostruisciStampante();
    void CostruisciVideo();
    void CostruisciFile();
    void CostruisciFissa();
    void CostruisciPannelloEmail();
    void ImpostaPdfAutom();
    void Form_Load();
    void Form_Activate();
    void RiempiGriglie();
    bool ControlliChiusura();
    void txt_GotFocus(int indice);
    void txt_LostFocus(int indice);
    void cboCassetti_Click();
    void cboTipoCarta_Click();
    void Fra_DblClick(int indice);
    QString NomeFileDaDialogo(const QString& filtro, int* filtroScelto);

    QString msStampantiNoCassetti;
    bool mbImpostaDaCodice = false;
    QMap<int, QString> m_testoAlFuoco; // the tag of each page field: its text when it took the focus
    QString m_ultimoFileScelto;        // the file last chosen in the file dialog
};

// A page number as the page fields show it: 0 (no limit) as an empty field.
QString TestoPagina(int pagina);

// Registers the window as the list-print dialog's print choice.
void RegistraSceltaStampa();

} // namespace printing
