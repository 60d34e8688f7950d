#pragma once

#include <QString>

class QWidget;

// The caption a label gives the box beside it, as messages name the box: the label's text without its closing
// colon; "" for no label or a blank one.
QString DidascaliaEtichetta(const QWidget* etichetta);
// The same for a label's text: without its closing colon, trimmed.
QString DidascaliaDiTesto(const QString& testo);
