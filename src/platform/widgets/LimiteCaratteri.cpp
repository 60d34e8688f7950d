#include "LimiteCaratteri.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "Dialoghi.h"

namespace {

const char* const kProprieta = "quotixCaratteriMassimi";

// The characters a box holds and those its selection holds (which a paste replaces).
struct Misura {
    int testo = 0;
    int selezione = 0;
};

Misura Misurato(const QObject* box) {
    if (const auto* riga = qobject_cast<const QLineEdit*>(box))
        return {static_cast<int>(riga->text().size()), static_cast<int>(riga->selectedText().size())};
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return {static_cast<int>(area->toPlainText().size()),
                static_cast<int>(area->textCursor().selectedText().size())};
    if (const auto* ricca = qobject_cast<const QTextEdit*>(box))
        return {static_cast<int>(ricca->toPlainText().size()),
                static_cast<int>(ricca->textCursor().selectedText().size())};
    return {};
}

// A paste the box's limit cut is told: the box alone would drop the rest without a word, and the user would find
// a shorter text saved than the one pasted.
class AvvisoIncollaTagliato : public QObject {
public:
    static AvvisoIncollaTagliato& Istanza() {
        static AvvisoIncollaTagliato avviso;
        return avviso;
    }

protected:
    bool eventFilter(QObject* box, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
            return false;
        const int massimo = box->property(kProprieta).toInt();
        const QString incollato = QGuiApplication::clipboard()->text();
        if (massimo <= 0 || incollato.isEmpty())
            return false;
        const Misura prima = Misurato(box);
        // the box does the paste itself, then what it kept of it can be counted
        box->event(evento);
        const Misura dopo = Misurato(box);
        const int conservati = dopo.testo - (prima.testo - prima.selezione);
        if (dopo.testo >= massimo && conservati < incollato.size())
            dialoghi().MsgBox(
                MessaggioIncollaTagliato(massimo, qMax(0, conservati), static_cast<int>(incollato.size())),
                Msg::OkSolo | Msg::Informazione);
        return true;
    }
};

void AvvisaIncollaTagliato(QWidget* box) {
    box->removeEventFilter(&AvvisoIncollaTagliato::Istanza());
    box->installEventFilter(&AvvisoIncollaTagliato::Istanza());
}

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
    } else {
        return;
    }
    AvvisaIncollaTagliato(box);
}

QString MessaggioIncollaTagliato(int massimo, int conservati, int incollati) {
    return QStringLiteral("Il testo incollato è stato tagliato: la casella contiene al massimo %1 caratteri, "
                          "conservati %2 dei %3 incollati")
        .arg(massimo)
        .arg(conservati)
        .arg(incollati);
}

int CaratteriMassimi(const QWidget* box) {
    return box ? box->property(kProprieta).toInt() : 0;
}
