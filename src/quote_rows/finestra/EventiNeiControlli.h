#pragma once

#include <functional>

class QEvent;
class QObject;
class QPoint;
class QWidget;

namespace quote_rows {

struct AspettoRighe;

// The rows window's handlers the controls' events run.
struct GestoriEventi {
    // A text box's entry and exit steps, and a key let go in it (its index, the key's code and the shift state).
    std::function<void(int indice)> entraNelCampo;
    std::function<void(int indice)> lasciaCampo;
    std::function<void(int indice, int& codiceTasto, int stato)> tastoRilasciato;
    // A key pressed in the window, as its own keys and the navigation take it.
    std::function<void(int& KeyCode, int& Shift)> tastoPremuto;
    // The row counter took the focus.
    std::function<void()> entraNelContatore;
    // A mouse button let go on the toolbar: the button (1 left, 2 right, 4 middle), Shift 1, Ctrl 2 and Alt 4
    // added up, and the point on the bar.
    std::function<void(int pulsante, int stato, const QPoint& punto)> rilascioSullaBarra;
};

// The events the rows window's controls report to its filter: a text box's focus runs its entry or exit step (the
// exit only for the box that took the focus) and a key let go runs its keys, any failure shown without leaving the
// event loop; the two focus traps above the article page move to the previous or next row; Up, Down, Page Up and
// Page Down in a list move among the rows.
class EventiNeiControlli {
public:
    EventiNeiControlli(GestoriEventi gestori, QWidget& widget, const AspettoRighe& ui)
        : m_f(std::move(gestori)), m_widget(widget), m_ui(ui) {}

    // One event of a control; true when it goes no further.
    bool Filtra(QObject* oggetto, QEvent* evento);
    // A focus trap took the focus: the pay-discount flag when it takes input, then Up (trap 0) or Down (trap 1).
    void TextSpost_GotFocus(int Index);
    // Up, Down, Page Up and Page Down move among the rows, not among a list's entries: the key becomes 0.
    static void TastoInLista(int& KeyCode, int Shift);

private:
    // A navigation key in a list: true when it moves among the rows instead.
    bool tastoNellaLista(QWidget* lista, QEvent* evento);
    void fuoco(QWidget* controllo, bool entra);
    void tastoRilasciato(QWidget* controllo, QEvent* evento);
    void rilascioSullaBarra(QEvent* evento);

    GestoriEventi m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const QWidget* m_campoConFuoco = nullptr; // the text box whose entry step ran last, until it is left
};

} // namespace quote_rows
