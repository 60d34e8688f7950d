#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "MessaggiComuni.h"

class Dialoghi;

// The program's message dialog and the system message box answered from one script, for the tests of the
// libraries that show nothing: each message shown takes the next answer of the queue (0 when it is empty) and its
// text is recorded. Installed for one test; the dialogs the test found are put back when it ends.
class MessaggiDiProva {
public:
    MessaggiDiProva();
    ~MessaggiDiProva();
    MessaggiDiProva(const MessaggiDiProva&) = delete;
    MessaggiDiProva& operator=(const MessaggiDiProva&) = delete;

    // The number of the button the next message is answered with (1 the first).
    void Rispondi(int numero) { m_risposte.push_back(numero); }
    // The texts shown, in order.
    const QStringList& testi() const { return m_testi; }
    // Forgets the texts shown and the answers not yet taken.
    void Azzera() {
        m_testi.clear();
        m_risposte.clear();
    }

private:
    class Finestra;
    class Riquadri;

    int Mostrato(const QString& testo);

    std::deque<int> m_risposte;
    QStringList m_testi;
    std::unique_ptr<shell::FinestraMessaggi> m_precedente;
    std::unique_ptr<Dialoghi> m_dialoghiPrima;
};
