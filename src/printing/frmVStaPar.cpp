/*
 * Lets the user choose a percentage on a scroll bar and see at once how text of that size looks.
 * The scroll bar holds the value: a change runs AggiornaProva, which derives the label, the font
 * size and the sample from it. A double click on the number sets a fixed choice, caught by an
 * event filter. The result stays in the controls for the opener to read.
 */
#include "frmVStaPar.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "Twips.h"

namespace printing {

frmVStaPar::frmVStaPar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVStaPar"));
    setWindowTitle(QStringLiteral("Grandezza visualizzazione stampe"));
    resize(Twips::InPixel(8400), Twips::InPixel(3300));

    VsbProp = new QScrollBar(Qt::Vertical, this);
    VsbProp->setObjectName(QStringLiteral("VsbProp"));
    // The scroll bar clamps what it is given, so an opener passing 200 reads back 180.
    VsbProp->setRange(50, 180);
    VsbProp->setSingleStep(5);
    VsbProp->setPageStep(25);
    VsbProp->setValue(50);
    VsbProp->setGeometry(Twips::Rettangolo(120, 120, 300, 2400));
    // Connected only after the initial value is set, because AggiornaProva writes to LabProp and
    // PicProva, which do not exist yet at this point.
    connect(VsbProp, &QScrollBar::valueChanged, this, &frmVStaPar::AggiornaProva);

    LabProp = new QLabel(QStringLiteral("100"), this);
    LabProp->setObjectName(QStringLiteral("LabProp"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(20.25);
    LabProp->setFont(arial);
    LabProp->setFrameStyle(QFrame::Box | QFrame::Plain);
    LabProp->setAlignment(Qt::AlignCenter);
    LabProp->setGeometry(Twips::Rettangolo(540, 120, 1200, 600));
    // QLabel has no double-click signal, so the dialog watches the label's events itself.
    LabProp->installEventFilter(this);

    PicProva = new QLabel(this);
    PicProva->setObjectName(QStringLiteral("PicProva"));
    PicProva->setAutoFillBackground(true);
    QPalette bianco = PicProva->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    PicProva->setPalette(bianco);
    PicProva->setFrameStyle(QFrame::Box | QFrame::Plain);
    PicProva->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicProva->setGeometry(Twips::Rettangolo(1860, 120, 6360, 2400));

    CheMemVid = new QCheckBox(QStringLiteral("Memorizza pagine"), this);
    CheMemVid->setObjectName(QStringLiteral("CheMemVid"));
    CheMemVid->setGeometry(Twips::Rettangolo(540, 2700, 2400, 375));

    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(Twips::Rettangolo(6960, 2640, 1260, 495));
    // OK hides the dialog, which ends its modal display; the opener reads it and unloads it.
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // No change signal has fired so far; this call replaces the placeholder "100" with the real
    // starting value, 50.
    AggiornaProva();
}

void frmVStaPar::AggiornaProva() {
    const int valore = VsbProp->value();
    LabProp->setText(QString::number(valore));
    // Dividing by 100.0 keeps the fraction: 67 gives 6.7 points, where an integer division would
    // give 0.
    m_dimensione = valore / 100.0 * 10;
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(m_dimensione);
    PicProva->setFont(f);
    PicProva->setText(QStringLiteral("Testo di Prova. Grandezza dei Caratteri in stampa, \n"
                                     "usando come Font base Arial di grandezza 10 "));
}

void frmVStaPar::LabProp_DblClick() {
    VsbProp->setValue(67);
    // setValue signals only a real change, so with 67 already set this call is the one that
    // refreshes the sample; otherwise it just repeats the same result.
    AggiornaProva();
    CheMemVid->setChecked(true);
}

bool frmVStaPar::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == LabProp && evento->type() == QEvent::MouseButtonDblClick) {
        LabProp_DblClick();
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmVStaPar::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    AggiornaProva();
}

} // namespace printing
