#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include "Avanzamento.h"

class QWidget;

// Progress display in a window that holds the controls, by object name: "PicMsgElab" (the panel shown during a
// run), "proDaFare" (QProgressBar), "LabMsgElab" (the message), "LabFatti" and "labDaFare" (done / to do).
// A control the window lacks is skipped, so any window with some of them can show progress.
class GestAvanzamento : public Avanzamento {
public:
    // The window that shows the progress (kept weakly: a window closed meanwhile is simply not updated).
    void FinestraAvanzamento(QWidget* finestra);

    // Starts a run of `plMassimo` steps: the message is `psTesto`, or `psTitolo` when that is blank, in
    // `piDimCarattere` points, aligned by `piAllineamento` (0 left, 1 right, 2 centred); the counters and the bar
    // show when asked. The panel and the window are shown (not modal).
    void AvviaAvanzamento(long plMassimo, const QString& psTitolo, long plMinimo = 0, bool pbContatori = true,
                          bool pbBarra = true, int piDimCarattere = 24, const QString& psTesto = QString(),
                          int piAllineamento = 2, bool pbProcessaEventi = true) override;
    // The same on a given window (the rows window's level creation).
    void AvviaAvanzamentoLivelli(QWidget* finestra, long plMassimo, const QString& psTesto, long plMinimo = 0,
                                 bool pbContatori = true, bool pbBarra = true, int piDimCarattere = 24,
                                 const QString& psTitolo = QString(), int piAllineamento = 0,
                                 bool pbProcessaEventi = false);
    // Step `plFatti` done (limited to the run's bounds); `pvMassimo`, when given, is the new number of steps.
    // Lets pending events run when asked.
    void AvanzaAvanzamento(long plFatti, const QVariant& pvMassimo = QVariant(), bool pbProcessaEventi = true) override;
    // Ends the run: the panel is hidden and, with `pbNascondi`, the window too when the run had shown it.
    void ChiudiAvanzamento(bool pbNascondi = true) override;

    long Fatti() const { return m_fatti; }
    long Massimo() const { return m_massimo; }

private:
    QPointer<QWidget> m_finestra;
    long m_minimo = 0;
    long m_massimo = 0;
    long m_fatti = 0;
    bool m_processaEventi = true;
    bool m_mostrataQui = false;
};
