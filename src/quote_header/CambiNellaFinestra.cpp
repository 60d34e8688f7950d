// The header values a save's changes are found from, and the exchange rate's step with its progress window.
#include "CambiNellaFinestra.h"

#include "AvanzamentoBloccante.h"
#include "CambiTestata.h"
#include "CaricamentoCliente.h"
#include "ImpostazioniTestata.h"
#include "MessaggiServizio.h"
#include "SalvataggioTestata.h"
#include "TestataPerRighe.h"

namespace quote_header {

// Answers the propagation's questions about the header and runs its exchange-rate step. The values
// come from a fresh snapshot compared with the save's base, completed with the remembered
// customer's pension fund and the automatic-expense setting.
ValoriCambiTestata CambiNellaFinestra::ValoriCambi() const {
    const TestataInSalvataggio t = m_finestra.Testata();
    ValoriCambiTestata v = CambiDallaFotografia(Fotografa(t), m_c.salvataggio.Base(), t.testata, t.decodifiche);
    v.cassaPrevCliente = m_c.cliente.Ricordato().mbCassaPrevCli;
    v.spesaClienteAutom = m_c.imp.mbSpesaClieAutom;
    return v;
}

std::pair<qint16, qint32> CambiNellaFinestra::ChiaveCambi() const {
    return m_c.testo.ChiaveControllata();
}

bool CambiNellaFinestra::AggModCambio(bool& pbModifDett) {
    // An unchanged rate counts as success: no window opens and pbModifDett stays as the caller set
    // it.
    if (!m_propagazione.CambioCambiato())
        return true;
    util::MessaggiServizio messaggi;
    bool riuscito = false;
    {
        // This inner scope ends before the messages appear, because an application-modal window
        // would block their input.
        AvanzamentoBloccante avanzamento;
        riuscito = m_propagazione.AggiornaCambio(pbModifDett, avanzamento.gest(), messaggi);
    }
    util::MostraMessaggi(messaggi);
    return riuscito;
}

} // namespace quote_header
