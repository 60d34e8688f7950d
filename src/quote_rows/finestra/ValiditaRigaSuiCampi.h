#pragma once

#include <QString>
#include <functional>

#include "RigaPreventivo.h"

class QWidget;

namespace quote_rows {

// The row model's validity on the rows window's boxes: which box shows each field, the fields the window records
// in error, and one field's validity shown as the error colour or the valid background. The window's map of
// controls in error (ValiditaCampi) stays the record the rest of the window and the rows controller read.
class ValiditaRigaSuiCampi {
public:
    // The window's box of a design index (nothing when it has none).
    using BoxDiIndice = std::function<QWidget*(int indice)>;

    explicit ValiditaRigaSuiCampi(BoxDiIndice box) : m_box(std::move(box)) {}

    // The field of the row model a box shows; only boxes whose validity the window shows have one.
    static CampoRigaPreventivo CampoDelBox(int indice);
    // The design index of the box that shows a field; -1 for a field no box shows.
    static int BoxDelCampo(CampoRigaPreventivo campo);

    // The fields in error as the window records them (their reasons are not kept there).
    ValiditaRiga Leggi() const;
    // Shows the model's validity of `campo` on its box: the error colour, or the valid background (glColoreSfondo).
    void Mostra(const ValiditaRiga& validita, CampoRigaPreventivo campo) const;

private:
    BoxDiIndice m_box;
};

} // namespace quote_rows
