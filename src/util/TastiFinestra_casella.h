#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// Inside the window keys only: a text box seen the same way whatever its class, and the find and replace.
namespace util::tasti {

// A single-line box (QLineEdit) or a multi-line one (QTextEdit, QPlainTextEdit). Positions count characters
// from 0 in the box's plain text; with nothing selected the selection is empty and starts at the caret.
class CasellaTesto {
public:
    // Any widget, or nullptr: valida() tells whether it is a text box.
    explicit CasellaTesto(QWidget* controllo);

    bool valida() const { return m_riga || m_ricco || m_semplice; }
    bool multiLinea() const { return m_ricco || m_semplice; }
    // False for a read-only or disabled box: the program then writes nothing into it.
    bool modificabile() const;

    QString testo() const;
    int inizioSelezione() const;
    int lunghezzaSelezione() const;
    QString testoSelezionato() const { return testo().mid(inizioSelezione(), lunghezzaSelezione()); }

    // Selects `lunghezza` characters from `inizio` (clamped to the text).
    void seleziona(int inizio, int lunghezza);
    // Replaces the selection (or inserts at the caret) with `nuovo`.
    void sostituisciSelezione(const QString& nuovo);

    // True for a multi-line box whose text is not wholly selected: Enter there starts a new line.
    bool invioPerNuovaRiga() const { return multiLinea() && testo().size() != lunghezzaSelezione(); }

private:
    QLineEdit* m_riga = nullptr;
    QTextEdit* m_ricco = nullptr;
    QPlainTextEdit* m_semplice = nullptr;
};

// Find and replace for GestisciTastiForm's Ctrl+Alt (6) and Ctrl+Alt+Shift (7) keys: answers false when
// `attivo` is no text box or the key is not F, S, PageUp or PageDown (the key is left to the window), else
// runs the find or replace, ignoring its errors, and answers true.
bool CercaSostituisci(int KeyCode, int Shift, QWidget* attivo);

} // namespace util::tasti
