#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include "ContrattiFinestre.h"
#include "ControlliSceltaStam.h"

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
class FrmSceltaStam : public QDialog, public FinestraZoomSemplice {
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
    QFrame* PicSalPar = nullptr;
    QGroupBox* FraQualeIni = nullptr;
    QRadioButton* OptIniPers = nullptr;
    QRadioButton* OptIniStd = nullptr;
    QGroupBox* FraDoveSalva = nullptr;
    QRadioButton* OptSalInStamp = nullptr;
    QRadioButton* OptSalInDef = nullptr;
    QList<QCheckBox*> Che;       // 0-24
    QList<QLabel*> LabDaSalvare; // 0-24
    QList<QLabel*> LabValParam;  // 0-22
    QPushButton* ComOk = nullptr;
    QPushButton* ComAnnulla = nullptr;
    QPushButton* ComSelTutto = nullptr;
    QPushButton* ComDeSelTutto = nullptr;

    // ---- PDF and e-mail parameters panel ----------------------------------------------------------------
    QPushButton* ComParIniPE = nullptr; // "Par ini Pdf/Email"
    QFrame* PicPdfEmail = nullptr;
    QMap<int, QCheckBox*> ChePdfEmailVal;   // 1, 2, 4, 13, 16 and 20, 120, 220 (SSL of each configuration)
    QMap<int, QCheckBox*> ChePdfEmailSalva; // save flags 1-22 and the per-configuration ones + 100, + 200
    QList<QRadioButton*> OptPETipoInvio;    // 5 per configuration: Sendmail, CDO, Outlook, See, Non usato
    QList<QFrame*> PicEmailAttiva;          // the three configurations' boxes
    QComboBox* CboEmailTipoNum = nullptr;
    QComboBox* CboEmailToNum = nullptr;
    QList<QRadioButton*> OptPEDove; // 0 this terminal, 1 all terminals
    QMap<int, QLabel*> lab;         // 1520: the hidden "DecodEmail" beside the temporary recipient
    QPushButton* ComPEOk = nullptr;
    QPushButton* ComPEAnnulla = nullptr;
    QPushButton* ComPESalva = nullptr;
    QPushButton* ComPECanc = nullptr;
    QPushButton* ComPERileggi = nullptr;
    QPushButton* ComPeDatiCor = nullptr;
    QPushButton* ComPESel = nullptr;
    QPushButton* ComPEDesel = nullptr;
    QMap<int, QPushButton*> ComCerca; // 1003, 1007, 1021, 1121, 1221
    QPushButton* ComHlp = nullptr;    // "..." beside the temporary recipient

    void ChePdfAutom_Click();
    void CheInviaEmail_Click();
    void ComParIniPE_Click();
    void ComPEOk_Click();
    void ComPEAnnulla_Click();
    void ComPESalva_Click();
    void ComPECanc_Click();
    void ComPERileggi_Click();
    void ComPeDatiCor_Click();
    void ComPESel_Click() { PESelDeselSalOpz(true); }
    void ComPEDesel_Click() { PESelDeselSalOpz(false); }
    void PESelDeselSalOpz(bool pbSelez);
    void MostraIniPE();
    void AggIniPE();
    // The flag text of "ScriviIniComuni" without its first and last character (67 letters).
    QString SalvaCancIniPE();
    bool IndInVet(int piCheck) const;
    bool CtrlTxtValidi();
    void CboEmailTipoNum_Click();
    void CboEmailToNum_Click();
    void MostraEmailTipoCor(bool pbAggCob);
    void MostraEmailToCor(bool pbAggCob);
    void ComCerca_Click(int Index);
    void ComHlp_Click();
    int TipoEmailCorrente() const { return miTipoEmailCor; }
    int EmailToCorrente() const { return miEmailToCor; }
    bool TipiEmailMultipli() const { return mbTipiEmailMultipli; }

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
    void MettiValOpz();
    void SelDeselSalOpz(bool pbSelez);
    void comOk_Click();
    void ComAnnulla_Click();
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
    void CostruisciPannello();
    void CostruisciPannelloEmail();
    // The panel's left side: PDF, recipients, log file, flags, the sender in use and the temporary recipient.
    void CostruisciParametriPdfEmail();
    void CostruisciMittenteEDestinatario();
    void CostruisciDoveSalvare();
    void CostruisciConfigurazioneEmail(int configurazione);
    void CostruisciComandiPannelloEmail();
    // The panel's controls by their index: a parameter's save flag, its check box, its text box, its "Cerca".
    void SalvaParametroEmail(int n, QWidget* padre, int sinistra, int alto);
    void CasellaParametroEmail(int n, const QString& testo, QWidget* padre, const QRect& posizione);
    QLineEdit* CampoParametroEmail(int n, QWidget* padre, const QRect& posizione);
    void CercaParametroEmail(int n, QWidget* padre, const QRect& posizione);
    void ImpostaPdfAutom();
    void ChiudiPannelloEmail();
    void ControllaNumeroEmail(int indice);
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
    bool mbCancOpz = true;
    QList<int> miPosParTipo;
    QMap<int, QString> m_testoAlFuoco; // the tag of each page field: its text when it took the focus
    QString m_ultimoFileScelto;        // the file last chosen in the file dialog
    int miTipoEmailCor = 1;
    int miEmailToCor = 1;
    bool mbTipiEmailMultipli = false;
};

// A page number as the page fields show it: 0 (no limit) as an empty field.
QString TestoPagina(int pagina);

// Registers the window as the list-print dialog's print choice.
void RegistraSceltaStampa();

} // namespace printing
