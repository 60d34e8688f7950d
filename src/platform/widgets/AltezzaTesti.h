#pragma once

class QApplication;
class QFont;
class QWidget;

// Labels whose font names a family ("Arial") show their text whole whatever face that family resolves to on the
// desktop: a face taller than the one the window was drawn for gets the size the label's fixed height holds,
// measured on the face itself. A label whose text already fits keeps the font it was given.
namespace AltezzaTesti {

// Watches every label the application shows from now on. Called once, by each program's main.
void Installa(QApplication& applicazione);

// `chiesto` as large as it can be, up to its own size, with one line of text (its leading included) no taller than
// `altezza` pixels on `dove` (one more: the last is below the lowest ink); `chiesto` itself when it fits or `altezza`
// is not positive.
QFont CarattereEntro(const QFont& chiesto, int altezza, const QWidget* dove);

} // namespace AltezzaTesti
