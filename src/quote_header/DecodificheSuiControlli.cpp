/*
 * Adapts the header window's controls to what the decoders ask for: boxes, labels and focus go by
 * design index, and groups go through the enabling rules.
 */
#include "DecodificheSuiControlli.h"

#include <QLabel>
#include <QLineEdit>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "ClienteTestata.h"
#include "UtilFinestre.h"

namespace quote_header {

QLineEdit* DecodificheSuiControlli::CasellaDecodifica(int indice) const {
    return m_ui.txt(indice);
}

QLabel* DecodificheSuiControlli::EtichettaDecodifica(int indice) const {
    return m_ui.lab.value(indice);
}

void DecodificheSuiControlli::ApriGruppo(GruppoTestata gruppo, bool aperto) {
    m_c.abilitazioni.Gruppo(gruppo, aperto);
}

void DecodificheSuiControlli::FuocoSu(int indice) {
    ggFinestre().MettiFuoco(m_ui.txt(indice));
}

// Read from the remembered customer at each call, so a customer loaded later needs no refresh
// here.
QString DecodificheSuiControlli::ProvvigioneCliente(bool secondo) const {
    return secondo ? m_c.cliente.msProvv2Cli : m_c.cliente.msProvv1Cli;
}

} // namespace quote_header
