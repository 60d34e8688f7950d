/*
 * Gives the header's choice logic its controls, looked up by index in the form's tables, and
 * passes a changed commission kind on as a fresh decoding of that agent.
 */
#include "ScelteSuiControlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "AspettoTestata.h"
#include "CodiciTasti.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"

namespace quote_header {

QLineEdit* ScelteSuiControlli::CasellaNascosta(int indice) const {
    return m_ui.txt(indice);
}

QCheckBox* ScelteSuiControlli::CasellaSpunta(int indice) const {
    return m_ui.che.value(indice);
}

QComboBox* ScelteSuiControlli::CasellaScelta(int indice) const {
    return m_ui.cob.value(indice);
}

void ScelteSuiControlli::MostraTestoStato(const QString& testo) {
    m_ui.lab.value(EtichettaTestata::Stato)->setText(testo);
}

void ScelteSuiControlli::ProvvigioneCambiata(int agente, int, int) {
    m_decodifiche.Decodifica(agente, true);
}

void ScelteSuiControlli::TastoGiu(int indice, int codiceTasto, int shift) {
    if (codiceTasto != CodiciTasti::Canc || shift != 0)
        return;
    if (QComboBox* c = CasellaScelta(indice))
        c->setCurrentIndex(-1);
    // Emptied here because a list coded by letter yields no code when it has no choice, so the old
    // one would stay in the box.
    if (QLineEdit* gemello = CasellaNascosta(indice))
        gemello->clear();
}

} // namespace quote_header
