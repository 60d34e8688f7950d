#pragma once

#include <span>
#include <utility>

#include "RigaPreventivo.h"

// Which box of the rows window shows each field of the row model, by the boxes' design indexes (Campo): the
// row's work takes a text typed into a box as typed into its field, and the window shows a field's validity on its
// box.
namespace quote_rows {

// Each field a box shows, with the box's design index.
std::span<const std::pair<CampoRigaPreventivo, int>> BoxDeiCampi();
// The field of the row model a box shows; only boxes whose validity the window shows have one. Any other index
// raises ChiamataNonValida.
CampoRigaPreventivo CampoDelBox(int indice);
// The design index of the box that shows a field; -1 for a field no box shows.
int BoxDelCampo(CampoRigaPreventivo campo);

} // namespace quote_rows
