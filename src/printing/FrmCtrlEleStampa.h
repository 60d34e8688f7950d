#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "FinestreStampa.h"
#include "OpzioniStampa.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace printing {

// "Stampa dati della lista": the dialog in which the user prints the rows of a list grid. The list engine
// writes itself in ogCtrlEle and shows the dialog; the dialog collects orientation, columns, font and printer,
// hands the engine's print object the preview and progress windows, the printer and the options, and starts
// the print with the list engine's AvviaStampa. It never prints anything itself.
class FrmCtrlEleStampa : public QDialog, public DialogoStampaLista {
    Q_OBJECT

public:
    explicit FrmCtrlEleStampa(QWidget* parent = nullptr);

    QGroupBox* fraOrientamento = nullptr;
    QList<QRadioButton*> OptOrientamento; // 0 "Orizzontale", 1 "Verticale"
    QGroupBox* FraTipSta = nullptr;
    QList<QRadioButton*> OptTipsta; // 0 visible columns only, 1 all columns
    QPushButton* CmdSceFont = nullptr;
    QPushButton* comSceStam = nullptr;
    QLabel* labStaAttuale = nullptr;
    QPushButton* ComUsaDef = nullptr;
    QPushButton* CmdStampa = nullptr;
    QPushButton* CmdEsci = nullptr;

    // The print font and options of this dialog (the options are made on first use: to the printer, or to the
    // screen when the workstation has no printer).
    QFont FontStampa() const { return m_font; }
    std::shared_ptr<OpzioniStampa> Opzioni();

    // Shows in labStaAttuale where the print goes with the program's current printer.
    void VisStaAttuale();
    void CmdSceFont_Click();
    void comSceStam_Click();
    void ComUsaDef_Click();
    void CmdStampa_Click();

    // The print choice window: given the options, it lets the user change them in place; answers false when it
    // refused to open. Registered by the window that provides it; without one the button does nothing but
    // refresh the printer line.
    using SceltaStampa = std::function<bool(OpzioniStampa&)>;
    static void ImpostaSceltaStampa(SceltaStampa scelta);

    // DialogoStampaLista
    QWidget* Finestra() override { return this; }
    // Setting the list also names the print: its code, program and title go into the options, and options made
    // for another print give way to that print's own, read from its saved options.
    void ogCtrlEle(ElencoStampabile* elenco) override;
    ElencoStampabile* ogCtrlEle() const override { return m_elenco; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void PreparaOpzioni(const IdentitaStampa& identita);

    ElencoStampabile* m_elenco = nullptr;
    QFont m_font;
    std::shared_ptr<OpzioniStampa> m_opzioni;
    bool m_inStampa = false;
    bool m_chiusuraRichiesta = false;
};

} // namespace printing
