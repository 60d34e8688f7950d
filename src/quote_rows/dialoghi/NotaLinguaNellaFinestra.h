#pragma once

#include <QString>
#include <functional>

#include "FinestraDialoghiRighe.h"

class QWidget;

namespace quote_rows {

class NotaLinguaRiga;
struct AspettoRighe;
struct NotaLinguaScelta;

// The rows window's side of the language notes (NotaLinguaRiga): F11 asks for the article shown, and the note
// chosen goes into the row's note above or below with its print choice.
class NotaLinguaNellaFinestra final : public FinestraNotaLingua {
public:
    // `keySec` is the window's own key at the menu, handed to the dialog; `scriviCampo` writes a text into a box
    // of the row (by design index) and the row under edit with it; `mostraCodificati` shows the lists and labels
    // over the row's coded boxes again from the boxes.
    NotaLinguaNellaFinestra(std::function<void(int indice, const QString& testo)> scriviCampo,
                            std::function<void()> mostraCodificati, QWidget& widget, const AspettoRighe& ui,
                            NotaLinguaRiga& nota, const QString& keySec)
        : m_scriviCampo(std::move(scriviCampo)), m_mostraCodificati(std::move(mostraCodificati)), m_widget(widget),
          m_ui(ui), m_nota(nota), m_keySec(keySec) {}

    // F11: the descriptions of the article shown in other languages.
    void Chiedi();
    // The dialog's call-back: a chosen note written into the row.
    void DopoChiediNotaLingua() override;
    // The note chosen goes into the row's note below or above, its print choice into that note's print box, and
    // the lists over the boxes follow.
    void Scrivi(const NotaLinguaScelta& scelta);

private:
    std::function<void(int, const QString&)> m_scriviCampo;
    std::function<void()> m_mostraCodificati;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    NotaLinguaRiga& m_nota;
    const QString& m_keySec;
};

} // namespace quote_rows
