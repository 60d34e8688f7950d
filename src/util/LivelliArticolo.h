#pragma once

#include <QString>

class QWidget;

namespace util {

// The level captions of the article (DidascalieLivelliArticolo) written into two labels.
void DescrLivelliArticolo(QString& articolo, QWidget* etichetta1, QWidget* etichetta2, int& numLivelli);

} // namespace util
