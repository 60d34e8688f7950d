#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>

class OpzioniStampa;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace printing {

// What the PDF and e-mail panel needs of the window it lies over.
class FinestraPdfEmail {
public:
    virtual ~FinestraPdfEmail() = default;
    // The options of the print in hand, where the temporary recipient lives; nullptr before any print.
    virtual OpzioniStampa* OpzioniInCorso() const = 0;
    // True while the window only asks for the e-mail login.
    virtual bool SoloLoginEmail() const = 0;
    // The login request ends: its data confirmed, or the sending cancelled by the user.
    virtual void FineLoginEmail(bool annullata) = 0;
};

// "Parametri per stampe pdf ed email": the panel laid over the print choice window that shows, checks and
// stores the PDF and e-mail parameters (the PDF program and file, the recipients, the log file and three sender
// configurations), with the flags that save or clear each one in the INI files. The e-mail login request shows
// the same panel alone.
class PannelloPdfEmail : public QFrame {
    Q_OBJECT

public:
    PannelloPdfEmail(FinestraPdfEmail& finestra, QWidget* padre);

    // Shows the panel over the window, filled from the parameters; a password's save flag is never offered.
    void Apri();

    QMap<int, QLineEdit*> txt;              // CampoSceltaStam: 1003 onwards, each sender's at + 100, + 200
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
    bool CtrlTxtValidi();
    void CboEmailTipoNum_Click();
    void CboEmailToNum_Click();
    void MostraEmailTipoCor(bool pbAggCob);
    void MostraEmailToCor(bool pbAggCob);
    void ComCerca_Click(int Index);
    void ComHlp_Click();
    int TipoEmailCorrente() const { return miTipoEmailCor; }
    bool TipiEmailMultipli() const { return mbTipiEmailMultipli; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The panel's left side: PDF, recipients, log file, flags, the sender in use and the temporary recipient, one
    // row of `griglia` each from `riga` on (save flag in column 0, the rest in column 1).
    void CostruisciParametriPdfEmail(QGridLayout* griglia, int& riga);
    void CostruisciMittenteEDestinatario(QGridLayout* griglia, int& riga);
    QGroupBox* CostruisciDoveSalvare();
    QFrame* CostruisciConfigurazioneEmail(int configurazione);
    QGridLayout* CostruisciComandiPannelloEmail();
    // The panel's controls by their index: a parameter's save flag, its check box, its text box, its "Cerca".
    QCheckBox* SalvaParametroEmail(int n, QWidget* padre);
    QCheckBox* CasellaParametroEmail(int n, const QString& testo, QWidget* padre);
    QLineEdit* CampoParametroEmail(int n, QWidget* padre);
    QPushButton* CercaParametroEmail(int n, QWidget* padre);
    // True when a save flag's parameter exists once per sender configuration.
    bool PerConfigurazione(int piCheck) const;
    void ControllaNumeroEmail(int indice);
    void Chiudi();

    FinestraPdfEmail& m_finestra;
    int miTipoEmailCor = 1;
    int miEmailToCor = 1;
    bool mbTipiEmailMultipli = false;
};

} // namespace printing
