#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class OpzioniStampa;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace printing {

// What the saved-options panel needs of the window it lies over.
class FinestraOpzioniSalvate {
public:
    virtual ~FinestraOpzioniSalvate() = default;
    // The options of the print in hand; nullptr before any print.
    virtual OpzioniStampa* OpzioniInCorso() const = 0;
    // The file last chosen in the window's file dialog ("" when none): its folder is the default path offered.
    virtual QString UltimoFileScelto() const = 0;
};

// The panel laid over the print choice window that saves the options of a print in the INI files, or deletes
// saved ones: 25 options, each a key of this terminal's INI or of the one common to all terminals, in the
// print's own section or in "Opzioni Stampa".
class PannelloOpzioniSalvate : public QFrame {
    Q_OBJECT

public:
    PannelloOpzioniSalvate(FinestraOpzioniSalvate& finestra, QWidget* padre);

    // Shows the panel over the window with every option ticked and its value beside it: to delete the saved
    // options (`cancella`) or to save them.
    void Apri(bool cancella);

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

    void MettiValOpz();
    void SelDeselSalOpz(bool pbSelez);
    void comOk_Click();
    void ComAnnulla_Click();

private:
    FinestraOpzioniSalvate& m_finestra;
    bool mbCancOpz = true;
};

} // namespace printing
