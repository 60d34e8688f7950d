#include "AltezzaTesti.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace AltezzaTesti {

namespace {

constexpr char kSorvegliata[] = "quotixAltezzaTesti";
constexpr double kPuntiMinimi = 4;
constexpr double kPasso = 0.25; // points: the finest step a size is tried at
// A line's height ends with the space under the lowest descender: a pixel less still shows the ink whole.
constexpr int kInchiostro = 1;

// The height a label lays one line of text out in: the face's line with its leading, which some faces have.
int Riga(const QFont& f, const QWidget* dove) {
    const QFontMetrics m(f, dove);
    return qMax(m.height(), m.lineSpacing());
}

// A label of one line with a font whose family the program named: the face it gets depends on the desktop.
bool DaSorvegliare(const QLabel& etichetta) {
    const uint famiglia = QFont::FamilyResolved | QFont::FamiliesResolved;
    return etichetta.pixmap().isNull() && !etichetta.wordWrap() && (etichetta.font().resolveMask() & famiglia);
}

// The room a label gives its line of text: its height inside frame and margins.
int Spazio(const QLabel& etichetta) {
    return etichetta.contentsRect().height() - 2 * etichetta.margin();
}

// Gives a label the font it was asked to have, made smaller where the face is taller than the label; again at each
// font the program gives it and at each change of its size.
class Custode : public QObject {
public:
    explicit Custode(QLabel* etichetta) : QObject(etichetta), m_etichetta(etichetta), m_chiesto(etichetta->font()) {
        etichetta->installEventFilter(this);
        applica();
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto != m_etichetta || m_applicando)
            return false;
        if (evento->type() == QEvent::FontChange) {
            m_chiesto = m_etichetta->font();
            applica();
        } else if (evento->type() == QEvent::Resize) {
            applica();
        }
        return false;
    }

private:
    void applica() {
        const QFont adatto = CarattereEntro(m_chiesto, Spazio(*m_etichetta), m_etichetta);
        if (adatto == m_etichetta->font())
            return;
        m_applicando = true;
        m_etichetta->setFont(adatto);
        m_applicando = false;
    }

    QLabel* m_etichetta;
    QFont m_chiesto;
    bool m_applicando = false;
};

class Sorvegliante : public QObject {
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // Every widget is polished once before it is first shown, with its font and size set by then.
        if (evento->type() == QEvent::Polish && !oggetto->property(kSorvegliata).toBool())
            if (auto* etichetta = qobject_cast<QLabel*>(oggetto); etichetta && DaSorvegliare(*etichetta)) {
                etichetta->setProperty(kSorvegliata, true);
                new Custode(etichetta);
            }
        return false;
    }
};

} // namespace

void Installa(QApplication& applicazione) {
    applicazione.installEventFilter(new Sorvegliante);
}

QFont CarattereEntro(const QFont& chiesto, int altezza, const QWidget* dove) {
    altezza += kInchiostro;
    if (altezza <= kInchiostro || Riga(chiesto, dove) <= altezza)
        return chiesto;
    // the size in proportion to the face's line first, then the largest step that still fits
    const int riga = Riga(chiesto, dove);
    const auto sta = [&](const QFont& f) { return Riga(f, dove) <= altezza; };
    QFont f = chiesto;
    if (chiesto.pixelSize() > 0) {
        int pixel = qMax(1, chiesto.pixelSize() * altezza / riga);
        f.setPixelSize(pixel);
        for (QFont prova = f; pixel < chiesto.pixelSize() && (prova.setPixelSize(pixel + 1), sta(prova));)
            f.setPixelSize(++pixel);
        while (pixel > 1 && !sta(f))
            f.setPixelSize(--pixel);
        return f;
    }
    double punti = qMax(kPuntiMinimi, chiesto.pointSizeF() * altezza / riga);
    f.setPointSizeF(punti);
    for (QFont prova = f; punti + kPasso < chiesto.pointSizeF() && (prova.setPointSizeF(punti + kPasso), sta(prova));)
        f.setPointSizeF(punti += kPasso);
    while (punti > kPuntiMinimi && !sta(f))
        f.setPointSizeF(punti = qMax(kPuntiMinimi, punti - kPasso));
    return f;
}

} // namespace AltezzaTesti
