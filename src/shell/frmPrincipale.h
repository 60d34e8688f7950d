#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace shell {

// The program's main window: loaded hidden at start-up and kept for the whole run, shown only while the program
// closes ("Chiusura in corso") or behind a fatal message. It owns the closing timer and the re-focus timer.
class frmPrincipale : public QWidget {
    Q_OBJECT

public:
    // Loads the window hidden: no border, not in the taskbar.
    explicit frmPrincipale(QWidget* parent = nullptr);

    QLabel* lblChiusura = nullptr;
    QTimer* timChiudi = nullptr; // the closing step; one-shot, started by a close request
    QTimer* timVarie = nullptr;  // gives the focus back to osNomeForm after the lookup window was hidden

    int oiChiudi = 1;       // 1: the next closing step first asks whether a window holds the program
    int oiTmpAttesa = 3000; // milliseconds between two closing steps
    int oiFlagVarie = 0;    // 1: give the focus back
    QString osNomeForm;     // the window to re-focus

    // Starts `timer` so that it ticks as soon as the event loop is free (the designed 1 ms).
    static void AvviaSubito(QTimer* timer);

    // Unloads the main window, last of all; throws ErroreEsecuzione when it cannot.
    virtual void Scarica();

private:
    void timChiudi_Timer();
    void timVarie_Timer();
};

} // namespace shell
