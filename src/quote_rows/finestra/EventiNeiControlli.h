#pragma once

class QEvent;
class QObject;
class QPoint;
class QWidget;

namespace quote_rows {

struct AspettoRighe;

// What the controls' events need of the rows window beyond its form.
class FinestraEventiNeiControlli {
public:
    virtual ~FinestraEventiNeiControlli() = default;

    // A text box's entry and exit steps, and a key let go in it.
    virtual void EntraNelCampo(int indice) = 0;
    virtual void LasciaCampo(int indice) = 0;
    virtual void txt_KeyUp(int indice, int& codiceTasto, int stato) = 0;
    // A key pressed in the window, as its own keys and the navigation take it.
    virtual void Form_KeyDown(int& KeyCode, int& Shift) = 0;
    // The row counter took the focus.
    virtual void EntraNelContatore() = 0;
    // A mouse button let go on the toolbar: the button (1 left, 2 right, 4 middle), Shift 1, Ctrl 2 and Alt 4
    // added up, and the point on the bar.
    virtual void RilascioSullaBarra(int pulsante, int stato, const QPoint& punto) = 0;
};

// The events the rows window's controls report to its filter: a text box's focus runs its entry or exit step (the
// exit only for the box that took the focus) and a key let go runs its keys, any failure shown without leaving the
// event loop; the two focus traps above the article page move to the previous or next row; Up, Down, Page Up and
// Page Down in a list move among the rows.
class EventiNeiControlli {
public:
    EventiNeiControlli(FinestraEventiNeiControlli& finestra, QWidget& widget, const AspettoRighe& ui)
        : m_f(finestra), m_widget(widget), m_ui(ui) {}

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

    FinestraEventiNeiControlli& m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const QWidget* m_campoConFuoco = nullptr; // the text box whose entry step ran last, until it is left
};

} // namespace quote_rows
