#pragma once

#include <QDialog>
#include <QString>

#include "ContrattiFinestre.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace printing {

// "Grandezza visualizzazione stampe": the preview's zoom percentage (50-180) with a sample of the printed text,
// and whether the preview stores its pages. The opener fills VsbProp and CheMemVid, runs the dialog modally
// and reads them back after "OK".
class frmVStaPar : public QDialog, public FinestraZoomSemplice {
    Q_OBJECT

public:
    explicit frmVStaPar(QWidget* parent = nullptr);

    QString osKeySec;

    QScrollBar* VsbProp = nullptr;
    QLabel* LabProp = nullptr;
    QLabel* PicProva = nullptr;
    QCheckBox* CheMemVid = nullptr;
    QPushButton* CmdOk = nullptr;

    // Shows the percentage and redraws the sample in Arial at percentage / 10 points.
    void AggiornaProva();
    // Double click on the percentage: 67 and "Memorizza pagine" ticked.
    void LabProp_DblClick();
    // The sample's font size in points.
    double DimensioneProva() const { return m_dimensione; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    double m_dimensione = 10;
};

} // namespace printing
