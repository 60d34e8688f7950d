#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QProgressBar;

namespace shell {

// The progress window "In Elaborazione". The program only loads it; the progress component (GestAvanzamento)
// receives it, fills its controls and shows it.
class frmInElab : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString osKeySec MEMBER osKeySec)
    Q_PROPERTY(double odRisVidVal MEMBER odRisVidVal)
    Q_PROPERTY(QString osRisVidKey MEMBER osRisVidKey)

public:
    // Loads the window as designed and zooms it with its own setting of "Risoluzione Video".
    explicit frmInElab(QWidget* parent = nullptr);

    QString osKeySec;
    double odRisVidVal = 1;
    QString osRisVidKey;

    QFrame* PicMsgElab = nullptr;
    QProgressBar* proDaFare = nullptr;
    QLabel* LabMsgElab = nullptr;
    QLabel* LabFatti = nullptr;
    QLabel* LabDi = nullptr;
    QLabel* labDaFare = nullptr;
};

} // namespace shell
