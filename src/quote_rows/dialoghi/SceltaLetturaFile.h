#pragma once

#include <QPointer>
#include <QString>

#include "frmSelIniCarFile.h"

class QPoint;
class QRect;
class QWidget;

namespace quote_rows {

class FinestraSceIniLetFile;
class LetturaDaFile;

// The chooser of the reader file's parameter sets over the rows window, and the toolbar's right click that opens it
// (or saves the window's size); the loading itself (LetturaDaFile) takes the set chosen.
class SceltaLetturaFile {
public:
    explicit SceltaLetturaFile(LetturaDaFile& lettura) : m_lettura(lettura) {}
    ~SceltaLetturaFile();
    SceltaLetturaFile(const SceltaLetturaFile&) = delete;
    SceltaLetturaFile& operator=(const SceltaLetturaFile&) = delete;

    // The chooser of parameter sets (right click on the toolbar button); refused while a loading runs. The
    // window hands itself as the widget to disable and as the call-back.
    frmSelIniCarFile* MostraSceIniLetFile(QWidget& finestraRighe, FinestraSceIniLetFile& richiamo,
                                          const QString& keySec);
    // The chooser's call-back: takes the chosen set, then enables and shows the window again.
    void DopoSceIniLetFile(QWidget& finestraRighe);

    // The toolbar's mouse-button-up (tolCtrlRig_MouseUp): the right button (2) on the "LetturaDaFile" button
    // `pulsante` (bounds included; null while the button is not shown) opens the chooser; the right button with
    // Ctrl and Alt (Shift 6) anywhere on the toolbar also saves the window's size (SalvaDimFinestraRighe).
    void tolCtrlRig_MouseUp(QWidget& finestraRighe, FinestraSceIniLetFile& richiamo, const QString& keySec, int Button,
                            int Shift, const QPoint& punto, const QRect& pulsante);

private:
    LetturaDaFile& m_lettura;
    QPointer<frmSelIniCarFile> m_scelta;
};

// Ctrl+Alt and the right button on the rows window's toolbar: writes its size and place into "PreDettLarg" and
// "PreDettAlt" of section "Configurazioni" (width or height, then ";" and the left or top position when it is
// not 0; -2 maximised, -1 as wide or as tall as the screen) and says "Dimensioni maschera salvate".
void SalvaDimFinestraRighe(const QWidget& finestraRighe);

} // namespace quote_rows
