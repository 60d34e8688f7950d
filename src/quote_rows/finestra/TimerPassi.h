#pragma once

namespace quote_rows {

struct AspettoRighe;

// The rows window's deferred step (StatoDifferito) and the one-shot timer that runs it: a step set alone waits for
// a later start; a later request before the tick replaces the step.
class TimerPassi {
public:
    // `stato` is where the window keeps the step asked.
    TimerPassi(const AspettoRighe& ui, int& stato) : m_ui(ui), m_stato(stato) {}

    int Stato() const { return m_stato; }
    void Imposta(int stato) { m_stato = stato; }
    // Sets the step and starts the timer.
    void Avvia(int stato);
    // The timer ticked: it stops until the next start.
    void Ferma();
    // The step a command started the timer for, taken back before the tick so that the caller runs it itself
    // (nothing may wait for the timer inside a transaction): the timer stopped and the step cleared. 0 (none) when
    // the timer is not running.
    int Ritira();

private:
    const AspettoRighe& m_ui;
    int& m_stato;
};

} // namespace quote_rows
