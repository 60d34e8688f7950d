#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

#include "ContrattiFinestre.h"
#include "FinestreStampa.h"
#include "MotoreStampa.h"

class QLabel;
class QPushButton;

namespace printing {

// "Stampa ordini in corso": stands on the screen while the print engine prints, with the button that
// interrupts the print. The engine loads and shows it, writes ogStampa and the page labels, and closes it.
class frmStampaInCorso : public QDialog, public FinestraZoomSemplice, public FinestraAvanzamentoStampa {
    Q_OBJECT

public:
    explicit frmStampaInCorso(QWidget* parent = nullptr);

    QString osKeySec;

    QPushButton* ComSTampa = nullptr;
    QLabel* lblStamp = nullptr;
    QLabel* LblPrePag = nullptr;
    QLabel* LblPag = nullptr;
    QLabel* PicNolt = nullptr;

    // "Interrompi la stampa": asks the engine to stop (FermaStampa); without an engine nothing happens.
    void ComSTampa_Click();

    // The e-mail login request of a running print (set up by the print choice window's login road); without
    // one the answer is false.
    using RichiestaLogin = std::function<bool(MotoreStampa*)>;
    static void ImpostaChiediLoginEmail(RichiestaLogin richiesta);

    QWidget* Finestra() override { return this; }
    void ogStampa(MotoreStampa* motore) override { m_motore = motore; }
    MotoreStampa* ogStampa() const { return m_motore; }
    void MostraPaginaInStampa(int pagina) override;
    bool ChiediEmailLogPwd() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override {} // Esc does not close the window: only the engine does

private:
    QPointer<MotoreStampa> m_motore;
};

} // namespace printing
