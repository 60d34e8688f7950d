/*
 * Converts lengths designed in twips into pixels for placing controls, and back. The factor is
 * read from the primary screen at each call, so Posiziona, through Rettangolo and InPixel, uses
 * the DPI of that moment. Rosso stands apart and only restyles a label.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace Twips {

double PixelPerTwip() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo ? schermo->logicalDotsPerInch() : 96.0;
    // A zero or negative DPI also falls back to 96, which keeps the factor positive and DaPixel's
    // divisor away from zero.
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int InPixel(double twips) {
    return static_cast<int>(std::lround(twips * PixelPerTwip()));
}

double DaPixel(int pixel) {
    return pixel / PixelPerTwip();
}

QRect Rettangolo(double sinistra, double alto, double larghezza, double altezza) {
    return QRect(InPixel(sinistra), InPixel(alto), InPixel(larghezza), InPixel(altezza));
}

void Posiziona(QWidget* controllo, double sinistra, double alto, double larghezza, double altezza) {
    controllo->setGeometry(Rettangolo(sinistra, alto, larghezza, altezza));
}

void Rosso(QLabel* etichetta, bool grassetto) {
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::red);
    etichetta->setPalette(tavolozza);
    if (grassetto) {
        QFont carattere = etichetta->font();
        carattere.setBold(true);
        etichetta->setFont(carattere);
    }
}

} // namespace Twips
