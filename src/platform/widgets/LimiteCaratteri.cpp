#include "LimiteCaratteri.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const char* const kProprieta = "quotixCaratteriMassimi";

// Cuts what the user typed or pasted into `area` back to its limit: the characters beyond it go from just before
// the cursor, where the last key or paste put them, else from the end. A text the program writes into a box the
// user is not in stays whole, for the check before the write to refuse it by the field's name.
template <typename Area> void Taglia(Area* area) {
    const int massimo = area->property(kProprieta).toInt();
    // the box the user is in: its window's focus, whether or not that window is the active one
    if (massimo <= 0 || area->window()->focusWidget() != area)
        return;
    QTextDocument* documento = area->document();
    // the document counts one more character than its text: the closing paragraph mark
    const int eccesso = documento->characterCount() - 1 - massimo;
    if (eccesso <= 0)
        return;
    QTextCursor cursore = area->textCursor();
    const int posizione = cursore.position();
    const int inizio = posizione >= eccesso ? posizione - eccesso : massimo;
    cursore.setPosition(inizio);
    cursore.setPosition(inizio + eccesso, QTextCursor::KeepAnchor);
    cursore.removeSelectedText();
    area->setTextCursor(cursore);
}

template <typename Area> void Limita(Area* area, int massimo) {
    const bool collegata = area->property(kProprieta).isValid();
    area->setProperty(kProprieta, qMax(0, massimo));
    if (!collegata)
        QObject::connect(area, &Area::textChanged, area, [area] { Taglia(area); });
    Taglia(area);
}

} // namespace

void LimitaCaratteri(QWidget* box, int massimo) {
    if (auto* riga = qobject_cast<QLineEdit*>(box)) {
        riga->setMaxLength(massimo > 0 ? massimo : 32767);
        riga->setProperty(kProprieta, qMax(0, massimo));
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
        Limita(area, massimo);
    } else if (auto* ricca = qobject_cast<QTextEdit*>(box)) {
        Limita(ricca, massimo);
    }
}

int CaratteriMassimi(const QWidget* box) {
    return box ? box->property(kProprieta).toInt() : 0;
}
