/*
 * Shows a small frameless "closing" notice and hosts two single-shot timers that put work off
 * until control returns to the event loop. timChiudi runs a closing step and tries again later if
 * it does not succeed; timVarie brings a named window to the front. Neither starts in the
 * constructor: AvviaSubito or another caller must start them.
 */
#include "frmPrincipale.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTimer>

#include "Chiusura.h"
#include "ErroreEsecuzione.h"
#include "RegistroFinestre.h"
#include "Twips.h"

namespace shell {

frmPrincipale::frmPrincipale(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmPrincipale"));
    setWindowTitle(QStringLiteral("Form Principale del programma"));
    setGeometry(Twips::Rettangolo(4575, 3885, 4095, 615));

    lblChiusura = new QLabel(QStringLiteral("Chiusura in corso"), this);
    lblChiusura->setObjectName(QStringLiteral("lblChiusura"));
    QFont carattere = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    carattere.setPointSize(24);
    carattere.setBold(true);
    lblChiusura->setFont(carattere);
    lblChiusura->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblChiusura->setAlignment(Qt::AlignCenter);
    // Comes after font, frame and text, since all of them affect the size the label asks for.
    lblChiusura->adjustSize();
    // The window takes the label's size, so the text always fills it.
    resize(lblChiusura->size().expandedTo(size()));
    lblChiusura->setGeometry(rect());

    timChiudi = new QTimer(this);
    timChiudi->setObjectName(QStringLiteral("timChiudi"));
    timChiudi->setSingleShot(true);
    timChiudi->setInterval(0);
    connect(timChiudi, &QTimer::timeout, this, &frmPrincipale::timChiudi_Timer);

    timVarie = new QTimer(this);
    timVarie->setObjectName(QStringLiteral("timVarie"));
    timVarie->setSingleShot(true);
    timVarie->setInterval(0);
    connect(timVarie, &QTimer::timeout, this, &frmPrincipale::timVarie_Timer);
}

// Sets the interval back to 0 because a failed closing step leaves timChiudi on the longer waiting
// time.
void frmPrincipale::AvviaSubito(QTimer* timer) {
    timer->stop();
    timer->setInterval(0);
    timer->start();
}

void frmPrincipale::Scarica() {
    if (!finestre().Scarica(this))
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("La finestra principale non si chiude"),
                               QStringLiteral("frmPrincipale"));
}

void frmPrincipale::timChiudi_Timer() {
    timChiudi->stop();
    // Kept aside because the step is handed oiChiudi; putting it back makes the retry, after
    // oiTmpAttesa milliseconds, start from the same request.
    const int chiedi = oiChiudi;
    if (!PassoChiusura(oiChiudi)) {
        oiChiudi = chiedi;
        timChiudi->setInterval(oiTmpAttesa);
        timChiudi->start();
    }
}

void frmPrincipale::timVarie_Timer() {
    timVarie->stop();
    // A flag other than 1 skips the search. Just a position above 0 counts as found; otherwise the
    // flag is cleared and no window is activated.
    const int posizione = oiFlagVarie == 1 ? finestre().IndiceForm(osNomeForm) : -1;
    if (posizione > 0) {
        QWidget* f = finestre().Finestra(posizione);
        f->activateWindow();
        f->setFocus();
    } else {
        oiFlagVarie = 0;
    }
}

} // namespace shell
