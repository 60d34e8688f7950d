#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace quote_header {

struct AspettoTestata;

// The header's status-bar message in the panel "Messaggio", with the box it is about, so that leaving another box
// does not take it away.
class MessaggioTestata {
public:
    // `finestra` is the window the controls of `ui` stand on.
    MessaggioTestata(AspettoTestata& ui, QWidget& finestra) : m_ui(ui), m_finestra(finestra) {}

    // Shows `testo`. `causa` is the box it is about (nullptr: the quote as a whole): the message goes when that box
    // is left again (its check shows it anew if it still applies), when a box is left while a message about the
    // quote or about a box no longer in error is shown, and when another quote is shown.
    void MessaggioStato(const QString& testo, QWidget* causa = nullptr);
    void TogliMessaggioStato();
    // The box the message is about: the window for the quote as a whole, nullptr when none is shown.
    const QWidget* CausaMessaggio() const { return m_causa.data(); }

    // A message about box `indice`.
    void MessaggioCampo(const QString& testo, int indice);
    // Leaving box `indice`: the message goes unless it is about another box still in error.
    void MessaggioSuperato(int indice);

private:
    AspettoTestata& m_ui;
    QWidget& m_finestra;
    QPointer<QWidget> m_causa; // the box the message is about; the window itself for the quote
};

} // namespace quote_header
