/*
 * Applies stored window sizes and places, reads them back, and keeps a window inside the work
 * area. Stored values are twips, with -1 for the full width or height of the screen and -2 for a
 * maximised window; LeggiDimForm writes the same codes that ImpostaDimForm understands.
 * ImpostaDimForm ends in TieniNelloSchermo unless it maximises, so a window can come out smaller
 * or elsewhere than asked.
 */
#include "GeometriaFinestre.h"

#include <QWidget>
#include <cmath>

#include "Schermo.h"

namespace shell {

namespace {

// One conversion for both directions, so that a value read back is the value applied.
int Pixel(long twips) {
    // At 15 twips per pixel, 3000 twips are 200 pixels, and Twip(200) gives 3000 again.
    return static_cast<int>(std::lround(twips / schermo().TwipsPerPixel()));
}
long Twip(int pixel) {
    return std::lround(pixel * schermo().TwipsPerPixel());
}

} // namespace

QSize SpazioPerFinestra() {
    const QRect area = schermo().AreaDiLavoro();
    const QMargins c = schermo().Cornice();
    return QSize(qMax(1, area.width() - c.left() - c.right()), qMax(1, area.height() - c.top() - c.bottom()));
}

void TieniNelloSchermo(QWidget* finestra) {
    if (!finestra || (finestra->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize spazio = SpazioPerFinestra();
    const QSize dimensioni = finestra->size().boundedTo(spazio);
    if (dimensioni != finestra->size()) {
        // A window whose two limits are equal does not follow resize(), so the limits themselves
        // have to change.
        if (finestra->minimumSize() == finestra->maximumSize())
            finestra->setFixedSize(dimensioni);
        else
            finestra->resize(dimensioni);
    }
    // While the window is neither placed nor shown its position means nothing yet, and a move here
    // would fix it.
    if (!finestra->testAttribute(Qt::WA_Moved) && !finestra->isVisible())
        return;
    // A window's place is its frame's top-left corner: the frame must lie inside the area.
    const QRect area = schermo().AreaDiLavoro();
    const int sinistraMin = area.left();
    const int altoMin = area.top();
    // With an area 1920 wide from 0 and side borders of 4, spazio is 1912; a window of 800 may go
    // as far as 1112, its frame of 808 ending at 1920.
    const int sinistraMax = sinistraMin + spazio.width() - dimensioni.width();
    const int altoMax = altoMin + spazio.height() - dimensioni.height();
    const QPoint posto(qBound(sinistraMin, finestra->x(), sinistraMax), qBound(altoMin, finestra->y(), altoMax));
    if (posto != finestra->pos())
        finestra->move(posto);
}

void ImpostaDimForm(QWidget* finestra, long plWidth, long plHeight, long plLeft, long plTop) {
    if (!finestra)
        return;
    if (plWidth == -2 || plHeight == -2) {
        finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
        return;
    }
    const QSize schermoPx = schermo().Dimensioni();
    if (plWidth == -1) {
        finestra->move(0, finestra->y());
        finestra->resize(schermoPx.width(), finestra->height());
    } else {
        // Zero, for size or place, keeps what the window has.
        if (plWidth != 0)
            finestra->resize(Pixel(plWidth), finestra->height());
        if (plLeft != 0)
            finestra->move(Pixel(plLeft), finestra->y());
    }
    if (plHeight == -1) {
        finestra->move(finestra->x(), 0);
        finestra->resize(finestra->width(), schermoPx.height());
    } else {
        if (plHeight != 0)
            finestra->resize(finestra->width(), Pixel(plHeight));
        if (plTop != 0)
            finestra->move(finestra->x(), Pixel(plTop));
    }
    TieniNelloSchermo(finestra);
}

void LeggiDimForm(const QWidget* finestra, long& plWidth, long& plHeight, long& plLeft, long& plTop) {
    plLeft = 0;
    plTop = 0;
    if (!finestra) {
        plWidth = 0;
        plHeight = 0;
        return;
    }
    if (finestra->isMaximized() || (finestra->windowState() & Qt::WindowMaximized)) {
        plWidth = -2;
        plHeight = -2;
        return;
    }
    const QSize schermoPx = schermo().Dimensioni();
    // A screen-wide window is stored as -1 with left 0, so it takes its width from whatever screen
    // it is next applied on.
    if (finestra->width() != schermoPx.width()) {
        plWidth = Twip(finestra->width());
        plLeft = Twip(finestra->x());
    } else {
        plWidth = -1;
    }
    if (finestra->height() != schermoPx.height()) {
        plHeight = Twip(finestra->height());
        plTop = Twip(finestra->y());
    } else {
        plHeight = -1;
    }
}

} // namespace shell
