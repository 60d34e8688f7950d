#pragma once

#include <QDialog>
#include <QString>

#include "ContrattiFinestre.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace shell {

// The progress window "In Elaborazione". The program only loads it; the progress component (GestAvanzamento)
// receives it, fills its controls and shows it.
class frmInElab : public QDialog, public FinestraZoom {
    Q_OBJECT

public:
    // Loads the window as designed and zooms it with its own setting of "Risoluzione Video".
    explicit frmInElab(QWidget* parent = nullptr);

    // The zoom records its factor here; the window's key is the default one.
    double odRisVidVal() const override { return m_odRisVidVal; }
    void odRisVidVal(double fattore) override { m_odRisVidVal = fattore; }

    QFrame* PicMsgElab = nullptr;
    QProgressBar* proDaFare = nullptr;
    QLabel* LabMsgElab = nullptr;
    QLabel* LabFatti = nullptr;
    QLabel* LabDi = nullptr;
    QLabel* labDaFare = nullptr;

private:
    double m_odRisVidVal = 1;
};

} // namespace shell
