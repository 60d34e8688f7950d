#pragma once

#include <QFont>
#include <QString>
#include <functional>

class MotoreStampa;
class QImage;
class QWidget;

// The print windows as the print engine and the list engines reach them. The windows live in a later folder
// and register their makers at start-up (RegistraFinestreStampa); the engine and the list engines only see
// these interfaces.

// The screen preview of a print (FrmVStampa).
class FinestraAnteprimaStampa {
public:
    virtual ~FinestraAnteprimaStampa() = default;
    virtual QWidget* Finestra() = 0;
    // ogStampa set: the engine of the previewed print; prepares the window for page 1.
    virtual void ogStampa(MotoreStampa* motore) = 0;
    // Waits, letting events run, until the user asks for another page or leaves.
    virtual void Continua() = 0;
    // Refreshes the arrow pictures from their enabled state.
    virtual void SistImgFrecce() = 0;
    // True from the load until an unload has been accepted.
    virtual bool obAttivo() const = 0;
    // The page picture (PicSec) receives a page drawn by the engine; `pagina` is its number.
    virtual void MostraPagina(const QImage& immagine, int pagina) = 0;
    // The message line (LabMsg).
    virtual void ScriviMessaggio(const QString& testo) = 0;
    virtual QString Messaggio() const = 0;
    // "&Esci" and the arrows 1-4 (first, previous, next, last page).
    virtual void AbilitaEsci(bool abilita) = 0;
    virtual void AbilitaFreccia(int freccia, bool abilita) = 0;
};

// The progress window of a print (frmStampaInCorso).
class FinestraAvanzamentoStampa {
public:
    virtual ~FinestraAvanzamentoStampa() = default;
    virtual QWidget* Finestra() = 0;
    // ogStampa: the engine of the running print (nullptr releases it).
    virtual void ogStampa(MotoreStampa* motore) = 0;
    // Shows "In stampa la pagina:" with the page being printed.
    virtual void MostraPaginaInStampa(int pagina) = 0;
    // Asks the user for the e-mail login data of the running print; true when they were given and the e-mail
    // data are ready.
    virtual bool ChiediEmailLogPwd() = 0;
};

// What names a print: its code (the INI section of its own saved options), the description of the program
// that prints and the print's title; the PDF, the mail's subject and text carry them.
struct IdentitaStampa {
    QString codice;
    QString descrizioneProgramma;
    QString titolo;
};

// A grid list engine as the list-print dialog reaches it (GestElenco's ogSta and AvviaStampa).
class ElencoStampabile {
public:
    virtual ~ElencoStampabile() = default;
    // The print's code, program and title, as the list's window gives them.
    virtual IdentitaStampa IdentitaDellaStampa() const { return {}; }
    // The engine's print object, read anew for every use.
    virtual MotoreStampa* ogSta() = 0;
    // Prints the list: `orientamento` 2 landscape, 1 portrait; `tipo` "V" visible columns only, "T" all
    // columns. The font may be changed by the list engine and is read back by the caller.
    virtual void AvviaStampa(QFont& font, int orientamento, const QString& tipo) = 0;
};

// The list-print dialog (FrmCtrlEleStampa) as the list engines open it.
class DialogoStampaLista {
public:
    virtual ~DialogoStampaLista() = default;
    virtual QWidget* Finestra() = 0;
    // ogCtrlEle: the list engine that opens the dialog (nullptr: none).
    virtual void ogCtrlEle(ElencoStampabile* elenco) = 0;
    virtual ElencoStampabile* ogCtrlEle() const = 0;
};

using FabbricaAnteprima = std::function<FinestraAnteprimaStampa*()>;
using FabbricaAvanzamento = std::function<FinestraAvanzamentoStampa*()>;
using FabbricaDialogoStampaLista = std::function<DialogoStampaLista*()>;

// The makers of the print windows, registered once at start-up. A maker answers a new window, not shown,
// which deletes itself when it closes.
void RegistraFinestreStampa(FabbricaDialogoStampaLista dialogo, FabbricaAnteprima anteprima,
                            FabbricaAvanzamento avanzamento);
FabbricaAnteprima FabbricaFinestraAnteprima();
FabbricaAvanzamento FabbricaFinestraAvanzamento();
// The program's one list-print dialog, made on first use; nullptr when no maker is registered.
DialogoStampaLista* DialogoStampaListaProgramma();

// The program-wide word of a running list print: 1 while a list print runs. Written only by the list windows
// (their oiStaAtt); read by the print windows.
int& giStampaAttiva();
