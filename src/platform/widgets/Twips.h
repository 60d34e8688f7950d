#pragma once

#include <QRect>

class QLabel;
class QWidget;

// Windows are designed in twips (1440 to the inch): at 96 dpi a pixel is 15 twips.
// Conversions use the primary screen's logical DPI (96 when there is no screen).
namespace Twips {

// Pixels in one twip on the primary screen.
double PixelPerTwip();
// A length in twips as pixels, rounded to the nearest pixel.
int InPixel(double twips);
// A length in pixels as twips.
double DaPixel(int pixel);
// A designed rectangle (left, top, width, height in twips) as pixels.
QRect Rettangolo(double sinistra, double alto, double larghezza, double altezza);
// Places a control at its designed rectangle.
void Posiziona(QWidget* controllo, double sinistra, double alto, double larghezza, double altezza);
// A window's notice as designed: red text, the stronger ones bold.
void Rosso(QLabel* etichetta, bool grassetto);

} // namespace Twips
