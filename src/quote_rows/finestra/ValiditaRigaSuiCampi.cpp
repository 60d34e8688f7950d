/*
 * Carries validity both ways between the row model and the boxes: Leggi() collects the boxes'
 * error marks into a model, and Mostra() puts one field's state back on its box.
 */
#include "ValiditaRigaSuiCampi.h"

#include "CampiDeiBox.h"
#include "Globali.h"
#include "ValiditaCampi.h"

namespace quote_rows {

CampoRigaPreventivo ValiditaRigaSuiCampi::CampoDelBox(int indice) {
    return quote_rows::CampoDelBox(indice);
}

int ValiditaRigaSuiCampi::BoxDelCampo(CampoRigaPreventivo campo) {
    return quote_rows::BoxDelCampo(campo);
}

ValiditaRiga ValiditaRigaSuiCampi::Leggi() const {
    ValiditaRiga validita;
    for (const auto& [campo, box] : BoxDeiCampi())
        if (ValiditaCampi::InErrore(m_box(box)))
            validita.Segna(campo, QString());
    return validita;
}

void ValiditaRigaSuiCampi::Mostra(const ValiditaRiga& validita, CampoRigaPreventivo campo) const {
    // A field no box shows gives index -1, for which m_box finds no widget, so nothing is painted.
    QWidget* box = m_box(BoxDelCampo(campo));
    if (!box)
        return;
    if (validita.InErrore(campo))
        ValiditaCampi::SegnaErrore(box);
    else
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
}

} // namespace quote_rows
