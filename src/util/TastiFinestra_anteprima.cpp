#include "TastiFinestra.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "CodiciTasti.h"
#include "ErroreCorrente.h"

namespace util {
namespace {

const QString NomeAnteprima = QStringLiteral("quotixAnteprimaTasti");

// The window's key preview: an application event filter, owned by the window, that hands each key press aimed
// at the window's focused control (or at the window itself) to the window's key events before the control.
// A key that a control ignores travels up to its parents; only its first delivery is previewed.
class AnteprimaTasti : public QObject {
public:
    explicit AnteprimaTasti(QWidget& finestra) : QObject(&finestra), m_finestra(&finestra) {
        setObjectName(NomeAnteprima);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || m_reinvio || !m_finestra || !oggetto->isWidgetType())
            return false;
        auto* ricevente = static_cast<QWidget*>(oggetto);
        if (ricevente->window() != m_finestra || ricevente != Destinatario())
            return false;
        auto* finestra = dynamic_cast<FinestraConTasti*>(m_finestra.data());
        if (!finestra)
            return false;
        auto* tasto = static_cast<QKeyEvent*>(evento);
        try {
            return Anteprima(*finestra, *ricevente, *tasto);
        } catch (...) {
            shell::MostraErrore();
            return true;
        }
    }

private:
    // Where a key press for this window is delivered first: its focused control, else the window.
    QWidget* Destinatario() const {
        QWidget* fuoco = m_finestra->focusWidget();
        return fuoco ? fuoco : m_finestra.data();
    }

    // Runs the window's key-down and key-press; true when the key must not reach the control.
    bool Anteprima(FinestraConTasti& finestra, QWidget& ricevente, QKeyEvent& tasto) {
        int codice = CodiciTasti::CodiceWindows(tasto);
        int shift = CodiciTasti::StatoTasti(tasto);
        if (codice != 0) {
            finestra.Form_KeyDown(codice, shift);
            if (codice == 0)
                return true;
        }
        const QString testo = tasto.text();
        if (testo.isEmpty())
            return false;
        // Alt with a character is a shortcut, the window's or nobody's: the character is never typed into the
        // control (AltGr, which some systems report as Ctrl+Alt, types the keyboard's own characters)
        const Qt::KeyboardModifiers modificatori = tasto.modifiers();
        if ((modificatori & Qt::AltModifier) && !(modificatori & Qt::ControlModifier))
            return true;
        const int originale = testo.at(0).unicode();
        int carattere = originale;
        finestra.Form_KeyPress(carattere);
        if (carattere == originale)
            return false;
        if (carattere != 0)
            Reinvia(ricevente, tasto, QString(QChar(carattere)));
        return true;
    }

    // Delivers the key to the control again, typing `testo` in place of the original character.
    void Reinvia(QWidget& ricevente, const QKeyEvent& tasto, const QString& testo) {
        const QChar c = testo.at(0);
        const int chiave = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent nuovo(QEvent::KeyPress, chiave, tasto.modifiers() & ~Qt::KeypadModifier, testo, tasto.isAutoRepeat(),
                        tasto.count());
        m_reinvio = true;
        QCoreApplication::sendEvent(&ricevente, &nuovo);
        m_reinvio = false;
    }

    QPointer<QWidget> m_finestra;
    bool m_reinvio = false;
};

} // namespace

void InstallaAnteprimaTasti(QWidget& finestra) {
    if (finestra.findChild<QObject*>(NomeAnteprima, Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new AnteprimaTasti(finestra));
}

} // namespace util
