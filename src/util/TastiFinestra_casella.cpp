/*
 * Gives three unrelated Qt text widgets one interface for reading, selecting and replacing text.
 * The constructor works out the widget's class once, and the methods branch on whichever pointer
 * is set; with none set they answer false, 0 or an empty text and change nothing.
 */
#include "TastiFinestra_casella.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace util::tasti {
namespace {

// QTextEdit and QPlainTextEdit share the cursor interface but no base class for it.
template <typename Casella> void selezionaMultiLinea(Casella* c, int inizio, int lunghezza) {
    const int totale = c->toPlainText().size();
    inizio = std::clamp(inizio, 0, totale);
    // The end is cut to the text: with 10 characters, start 8 and length 5 give 10, not 13. A
    // negative length gives an empty selection.
    const int fine = std::clamp(inizio + lunghezza, inizio, totale);
    QTextCursor cursore = c->textCursor();
    cursore.setPosition(inizio);
    cursore.setPosition(fine, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the box shows the new selection once the cursor is set
    // back.
    c->setTextCursor(cursore);
}

template <typename Casella> void sostituisciMultiLinea(Casella* c, const QString& nuovo) {
    QTextCursor cursore = c->textCursor();
    cursore.insertText(nuovo);
    c->setTextCursor(cursore);
}

} // namespace

// A failed cast or a null widget gives nullptr, so at most one pointer is set. The widget is not
// owned and must outlive this object.
CasellaTesto::CasellaTesto(QWidget* controllo)
    : m_riga(qobject_cast<QLineEdit*>(controllo)), m_ricco(qobject_cast<QTextEdit*>(controllo)),
      m_semplice(qobject_cast<QPlainTextEdit*>(controllo)) {}

bool CasellaTesto::modificabile() const {
    if (m_riga)
        return m_riga->isEnabled() && !m_riga->isReadOnly();
    if (m_ricco)
        return m_ricco->isEnabled() && !m_ricco->isReadOnly();
    if (m_semplice)
        return m_semplice->isEnabled() && !m_semplice->isReadOnly();
    return false;
}

QString CasellaTesto::testo() const {
    if (m_riga)
        return m_riga->text();
    if (m_ricco)
        return m_ricco->toPlainText();
    if (m_semplice)
        return m_semplice->toPlainText();
    return QString();
}

int CasellaTesto::inizioSelezione() const {
    // selectionStart() is -1 when a QLineEdit has no selection, hence the caret position instead.
    if (m_riga)
        return m_riga->hasSelectedText() ? m_riga->selectionStart() : m_riga->cursorPosition();
    if (m_ricco)
        return m_ricco->textCursor().selectionStart();
    if (m_semplice)
        return m_semplice->textCursor().selectionStart();
    return 0;
}

int CasellaTesto::lunghezzaSelezione() const {
    if (m_riga)
        return m_riga->hasSelectedText() ? int(m_riga->selectedText().size()) : 0;
    if (m_ricco)
        return m_ricco->textCursor().selectionEnd() - m_ricco->textCursor().selectionStart();
    if (m_semplice)
        return m_semplice->textCursor().selectionEnd() - m_semplice->textCursor().selectionStart();
    return 0;
}

void CasellaTesto::seleziona(int inizio, int lunghezza) {
    if (m_riga) {
        const int totale = int(m_riga->text().size());
        inizio = std::clamp(inizio, 0, totale);
        m_riga->setSelection(inizio, std::clamp(lunghezza, 0, totale - inizio));
    } else if (m_ricco) {
        selezionaMultiLinea(m_ricco, inizio, lunghezza);
    } else if (m_semplice) {
        selezionaMultiLinea(m_semplice, inizio, lunghezza);
    }
}

// In each class the insertion removes the selected text first and leaves the caret after the new
// text with nothing selected, so a caller that wants it highlighted must call seleziona again.
void CasellaTesto::sostituisciSelezione(const QString& nuovo) {
    if (m_riga)
        m_riga->insert(nuovo);
    else if (m_ricco)
        sostituisciMultiLinea(m_ricco, nuovo);
    else if (m_semplice)
        sostituisciMultiLinea(m_semplice, nuovo);
}

} // namespace util::tasti
