#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

// The controls of a window laid out by hand, each with its given name at its designed place (in pixels).
namespace ControlliDisegnati {

inline QLabel* Etichetta(QWidget* padre, const QString& nome, const QString& testo, QRect posizione,
                         bool riquadro = false) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setGeometry(posizione);
    if (riquadro)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

// A text box of a control array: "txt_" and its index.
inline QLineEdit* Casella(QWidget* padre, int indice, QRect posizione) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    t->setGeometry(posizione);
    return t;
}

inline QPushButton* Pulsante(QWidget* padre, const char* nome, const QString& testo, QRect posizione) {
    auto* p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    p->setGeometry(posizione);
    // Enter belongs to the key preview (next field), never to a default button.
    p->setAutoDefault(false);
    return p;
}

} // namespace ControlliDisegnati
