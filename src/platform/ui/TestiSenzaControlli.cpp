/*
 * Keeps control characters out of the program's text boxes through one event filter on the
 * application. The filter hooks each QLineEdit and QPlainTextEdit when it is polished; from then
 * on the box's own change signal triggers the check. An edit that brings in such a character is
 * undone, anything left is stripped, and the user is told.
 */
#include "TestiSenzaControlli.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include "Dialoghi.h"

namespace {

const char* const kSorvegliato = "quotix_testo_sorvegliato";

// Asks the same check for each single character, so what it strips is exactly what the check would
// report.
QString senzaControlli(const QString& testo, bool righeMultiple) {
    QString pulito;
    pulito.reserve(testo.size());
    for (const QChar c : testo)
        if (!TestiSenzaControlli::HaCaratteriDiControllo(QString(c), righeMultiple))
            pulito += c;
    return pulito;
}

void Avvisa() {
    dialoghi().MsgBox(TestiSenzaControlli::Messaggio(), Msg::OkSolo | Msg::Esclamativo);
}

void Sorveglia(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& testo) {
        if (!TestiSenzaControlli::HaCaratteriDiControllo(testo, false))
            return;
        if (box->isUndoAvailable())
            box->undo();
        // The undo may not be available, or may return to a text that already held such
        // characters; then they are taken out one by one.
        if (TestiSenzaControlli::HaCaratteriDiControllo(box->text(), false))
            box->setText(senzaControlli(box->text(), false));
        Avvisa();
    });
}

void Sorveglia(QPlainTextEdit* box) {
    // This signal also fires for text set by the program, and for the undo and setPlainText below.
    // Those nested calls return at once when the text is clean, which ends the chain.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        if (!TestiSenzaControlli::HaCaratteriDiControllo(box->toPlainText(), true))
            return;
        if (box->document()->isUndoAvailable())
            box->undo();
        if (TestiSenzaControlli::HaCaratteriDiControllo(box->toPlainText(), true))
            box->setPlainText(senzaControlli(box->toPlainText(), true));
        Avvisa();
    });
}

} // namespace

void TestiSenzaControlli::Installa(QApplication& applicazione) {
    applicazione.installEventFilter(new TestiSenzaControlli);
}

bool TestiSenzaControlli::HaCaratteriDiControllo(const QString& testo, bool righeMultiple) {
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // Tab and line breaks pass only in multi-line boxes: "a", tab, "b" is refused in a
        // QLineEdit and accepted in a QPlainTextEdit.
        if (righeMultiple && (u == u'\t' || u == u'\n' || u == u'\r'))
            continue;
        if (u < 0x20 || u == 0x7F)
            return true;
    }
    return false;
}

QString TestiSenzaControlli::Messaggio() {
    return QStringLiteral("Il testo inserito contiene caratteri di controllo (non stampabili), che non possono "
                          "essere memorizzati: l'inserimento è stato annullato.");
}

bool TestiSenzaControlli::eventFilter(QObject* oggetto, QEvent* evento) {
    // Every widget is polished once before it is first shown: the moment to start watching a text box.
    if (evento->type() == QEvent::Polish && !oggetto->property(kSorvegliato).toBool()) {
        if (auto* riga = qobject_cast<QLineEdit*>(oggetto)) {
            // The mark stays on the widget, so a further polish doesn't connect it twice and show
            // the message twice.
            riga->setProperty(kSorvegliato, true);
            Sorveglia(riga);
        } else if (auto* testo = qobject_cast<QPlainTextEdit*>(oggetto)) {
            testo->setProperty(kSorvegliato, true);
            Sorveglia(testo);
        }
    }
    // The event is not consumed, so the widget still gets its polish.
    return QObject::eventFilter(oggetto, evento);
}
