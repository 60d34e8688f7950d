/*
 * Writes and clears the status panel's text and, in step with it, a guarded pointer to the widget
 * the text is about, which later decides whether leaving a box may clear it.
 */
#include "MessaggioTestata.h"

#include <QLabel>
#include <QLineEdit>

#include "AspettoTestata.h"
#include "ValiditaCampi.h"

namespace quote_header {

namespace {

QLabel* pannello(const AspettoTestata& ui) {
    return ui.pannelli.value(QStringLiteral("Messaggio"));
}

} // namespace

void MessaggioTestata::MessaggioStato(const QString& testo, QWidget* causa) {
    pannello(m_ui)->setText(testo);
    m_causa = causa ? causa : &m_finestra;
}

void MessaggioTestata::TogliMessaggioStato() {
    pannello(m_ui)->clear();
    m_causa = nullptr;
}

void MessaggioTestata::MessaggioCampo(const QString& testo, int indice) {
    MessaggioStato(testo, m_ui.txt(indice));
}

void MessaggioTestata::MessaggioSuperato(int indice) {
    const QWidget* causa = m_causa.data();
    // A box destroyed meanwhile leaves the QPointer null, so its message is cleared like any
    // outdated one.
    if (causa && causa != &m_finestra && causa != m_ui.txt(indice) && ValiditaCampi::InErrore(causa))
        return;
    TogliMessaggioStato();
}

} // namespace quote_header
