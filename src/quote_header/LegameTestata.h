#pragma once

#include "TestataPreventivo.h"

class QWidget;

// The binding of the header model to the header window's text boxes ("txt_<index>", ControlliTestata.h): the one
// place that reads the model from the boxes, writes it back and shows its validity as colour.
namespace quote_header {

// The header's values from the window's boxes, each field's validity as its box records it; a box the window
// lacks leaves its field blank.
TestataPreventivo LeggiTestata(const QWidget& finestra);
// Writes into the boxes the texts, codes, customer lines and year that `testata` changed from `prima`; the figures,
// dates and flags are the boxes' own to format and tick.
void ScriviTestata(QWidget& finestra, const TestataPreventivo& testata, const TestataPreventivo& prima);
// The validity of `campo` shown on its box: the error colour, or the window's background when valid.
void MostraValiditaTestata(QWidget& finestra, const ValiditaTestata& validita, CampoTestataPreventivo campo);
// A box shown in the error colour, or with the window's background when valid; no box, nothing.
void MostraValiditaCasella(QWidget* box, bool inErrore);
// The index of the box that shows `campo`.
int IndiceCampoTestata(CampoTestataPreventivo campo);

} // namespace quote_header
