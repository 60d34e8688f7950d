#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include "ContrattiFinestre.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace shell {

// The program's message and choice dialog: one to three buttons with the caller's captions, sized to the text,
// switching to a scrolling read-only text box when the text is too tall for the screen. Each call builds a fresh
// dialog from its design and discards it at the end.
class frmMsgCom : public QDialog, public FinestraZoom {
    Q_OBJECT

public:
    // Loads the dialog as designed (caption "Richiesta Comando", one button "OK", label mode) and zooms it
    // with a copy of the message dialog's factor.
    explicit frmMsgCom(QWidget* parent = nullptr);

    // Shows `psLabel` (lines split at CR LF) with the buttons `psCom1`, `pvCom2`, `pvCom3` (the third only when the
    // second is given) and answers the number of the button pressed (1-3); 0, with nothing shown, while another
    // message dialog is open. Runs through dialoghi().EseguiModale. Errors of the layout are thrown to the caller.
    static int msgCom(const QString& psLabel, const QString& psCom1 = QStringLiteral("&Ok"),
                      const QVariant& pvCom2 = QVariant(), const QVariant& pvCom3 = QVariant(),
                      const QVariant& pvTitolo = QVariant(), int piLargForm = 80, bool pbSuona = false,
                      int piLatiForm = 600, const QVariant& pvFontSize = QVariant(), int piComDefault = 1,
                      const QVariant& pvWidthCom = QVariant(), bool pbSempreTxt = false);

    // Error report: psMsgAggPri + "Errore(" + number + "): " + description + psMsgAggDop with the button "&Ok".
    // Description and number default to the exception being handled (message + " - " + origin when it has one).
    // Answers msgCom's answer.
    static int MsgErrfrm(const QVariant& pvError = QVariant(), const QVariant& pverr = QVariant(),
                         const QString& psMsgAggPri = QString(), const QString& psMsgAggDop = QString(),
                         const QVariant& pvTitolo = QVariant());

    // True while a message dialog is being shown.
    static bool Aperta();

    // Puts this dialog behind the seam the libraries that show nothing tell the user through (MessaggiComuni.h).
    static void UsaFinestraMessaggi();

    // Window-zoom contract: the zoom records its factor here; the window's key is the default one.
    double odRisVidVal() const override { return m_odRisVidVal; }
    void odRisVidVal(double fattore) override { m_odRisVidVal = fattore; }

    // Controls, by their design names.
    QLabel* LabMessaggio = nullptr;
    QTextEdit* txtMessaggio = nullptr;
    QLineEdit* txtComRit = nullptr;
    QList<QPushButton*> ComEsegui;

    // Button Index pressed: its number goes to txtComRit and the dialog ends with that number.
    void ComEsegui_Click(int Index);

protected:
    // Esc presses the cancel button when there is one (two buttons), else does nothing.
    void reject() override;

private:
    struct Opzioni;
    void Impagina(const QString& testo, const Opzioni& o);
    // The buttons' captions, the copies of the first button for the second and third, the default one; answers
    // the width (twips) the row of buttons needs.
    double AggiungiBottoni(const Opzioni& o);
    // The message's width: its text on one line when it fits, the buttons' row when that is wider, else wrapped
    // at the window's width; answers true when the buttons decide the width.
    bool ImpaginaTesto(const QString& righe, double larghezza, double bordo, double riga, double lati);
    // The message under the label, or in the scrolling text box when it is taller than the screen (or asked
    // for), with the buttons below it.
    void DisponiInAltezza(const QString& righe, double interna, bool sempreTxt);
    // The buttons spread across the window, or side by side when they decide its width.
    void DistribuisciBottoni(double interna, bool decidonoBottoni);

    int m_annulla = -1; // index of the cancel button, -1 when none
    double m_odRisVidVal = 1;
};

} // namespace shell
