/*
 * Computes how wide a control must be for a text in its current font, and keeps it so through
 * small event filters. Mantieni attaches a Custode, which works the width out again at each font
 * change and, in Testo mode, at each change of a box's text. Accompagna attaches a Compagno, which
 * follows the resulting resizes and moves to keep a button beside the control. Both watchers are
 * owned by a widget through Qt's parent link, so nobody deletes them by hand.
 */
#include "LarghezzaTesti.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace LarghezzaTesti {

namespace {

// Watches the control's font and gives the control its width again after each change.
class Custode : public QObject {
public:
    // The font size read here is the base for all later scaling, so the control must already have
    // its design font when this runs. The watcher is the control's child and goes with it.
    Custode(QWidget* controllo, int progettata, Modo modo, const QString& campione)
        : QObject(controllo), m_controllo(controllo), m_progettata(progettata),
          m_puntiProgetto(controllo->font().pointSizeF()), m_modo(modo), m_campione(campione) {
        controllo->installEventFilter(this);
        if (auto* box = qobject_cast<QLineEdit*>(controllo); box && modo == Modo::Testo)
            connect(box, &QLineEdit::textChanged, this, &Custode::applica);
        applica();
    }

    // Returning false lets the control handle the event as well. Setting a width raises no
    // FontChange, so this does not call itself again.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == m_controllo && evento->type() == QEvent::FontChange)
            applica();
        return false;
    }

private:
    void applica() {
        const double punti = m_controllo->font().pointSizeF();
        // A width of 100 designed at 8 points becomes 150 at 12. A font sized in pixels reports -1
        // points, and the designed width is then kept unscaled.
        const double crescita = m_puntiProgetto > 0 && punti > 0 ? punti / m_puntiProgetto : 1.0;
        int larghezza = qRound(m_progettata * crescita);
        if (const auto* box = qobject_cast<const QLineEdit*>(m_controllo)) {
            if (!m_campione.isEmpty())
                larghezza = qMax(larghezza, Casella(*box, m_campione));
            if (m_modo == Modo::Testo) {
                // The width before the text is counted, sample included. With 80 here and a text
                // needing 110, the box becomes 110 and is raised over its neighbours; a short text
                // later brings it back to 80.
                const int progetto = larghezza;
                larghezza = qMax(larghezza, Casella(*box, box->text()));
                // Raised before the resize below, so that a companion button, raised on the Resize
                // event, ends up above the box.
                if (larghezza > progetto)
                    m_controllo->raise();
            }
        } else if (const auto* etichetta = qobject_cast<const QLabel*>(m_controllo);
                   etichetta && !m_campione.isEmpty()) {
            larghezza = qMax(larghezza, Etichetta(*etichetta, m_campione));
        }
        switch (m_modo) {
        case Modo::Fissa:
            m_controllo->setFixedWidth(larghezza);
            break;
        case Modo::Minima:
            m_controllo->setMinimumWidth(larghezza);
            break;
        // Only widens: after the font shrinks, the control stays wide until whoever places it
        // makes it narrower.
        case Modo::Almeno:
            if (m_controllo->width() < larghezza)
                m_controllo->resize(larghezza, m_controllo->height());
            break;
        case Modo::Testo:
            if (m_controllo->width() != larghezza)
                m_controllo->resize(larghezza, m_controllo->height());
            break;
        }
    }

    QWidget* m_controllo;
    int m_progettata;
    double m_puntiProgetto;
    Modo m_modo;
    QString m_campione;
};

// Watches a control's geometry and places its button at its right end after each change.
class Compagno : public QObject {
public:
    // Owned by the button, not by the control it watches: when the button goes, the filter goes
    // with it.
    Compagno(QWidget* controllo, QWidget* pulsante) : QObject(pulsante), m_controllo(controllo), m_pulsante(pulsante) {
        controllo->installEventFilter(this);
        applica();
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == m_controllo && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move))
            applica();
        return false;
    }

private:
    void applica() {
        const QRect g = m_controllo->geometry();
        // QRect::right() is the last pixel inside: at x 10 and width 100 it is 109, so the button
        // starts at 110. The coordinates are the control's parent's, so both must share that
        // parent. Moving the button does not move the control, so no loop arises.
        m_pulsante->move(g.right() + 1, g.y());
        m_pulsante->raise(); // over whatever a widened control now reaches
    }

    QWidget* m_controllo;
    QWidget* m_pulsante;
};

} // namespace

// A null on either side is ignored.
void Accompagna(QWidget* controllo, QWidget* pulsante) {
    if (controllo && pulsante)
        new Compagno(controllo, pulsante);
}

int Casella(const QLineEdit& box, const QString& campione) {
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&box);
    // initFrom does not fill in the frame's line width, so it is set here, 0 for a frameless box.
    // The style then adds its own frame to the text size, which keeps the result right under
    // different styles.
    opzioni.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, &box) : 0;
    const QMargins margini = box.textMargins();
    constexpr int kMargineTesto = 6; // the box's own space either side of its text, and the cursor
    const QSize testo(box.fontMetrics().horizontalAdvance(campione) + kMargineTesto + margini.left() + margini.right(),
                      box.fontMetrics().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &opzioni, testo, &box).width();
}

// Frame and margin count on both sides, the indent once. A label's default indent is -1, hence the
// qMax: an 80 pixel text with a frame of 1 and no margin gives 80 + 2 + 6 = 88.
int Etichetta(const QLabel& etichetta, const QString& campione) {
    constexpr int kMargineTesto = 6; // air either side of the figure
    return etichetta.fontMetrics().horizontalAdvance(campione) + 2 * etichetta.frameWidth() + 2 * etichetta.margin() +
           qMax(0, etichetta.indent()) + kMargineTesto;
}

QString CifraPiuLarga(int intere, int decimali) {
    QString cifre(qMax(1, intere), QLatin1Char('9'));
    // Points go in from the right, so an insertion does not shift the positions still to come:
    // seven digits take them at 4 and 1, giving 9.999.999. Stopping above 0 keeps six digits from
    // starting with a point.
    for (qsizetype pos = cifre.size() - 3; pos > 0; pos -= 3)
        cifre.insert(pos, QLatin1Char('.'));
    if (decimali > 0)
        cifre += QLatin1Char(',') + QString(decimali, QLatin1Char('9'));
    return QLatin1Char('-') + cifre;
}

// Each call adds a watcher and earlier ones stay active on the same width, so call it once for a
// control. A null control is ignored.
void Mantieni(QWidget* controllo, int progettata, Modo modo, const QString& campione) {
    if (controllo)
        new Custode(controllo, progettata, modo, campione);
}

} // namespace LarghezzaTesti
