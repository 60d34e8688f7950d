// The header values a save's changes are found from, and the exchange rate's step with its progress window.
#include <QLineEdit>

#include "AvanzamentoBloccante.h"
#include "CambiTestata.h"
#include "MessaggiServizio.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

ValoriCambiTestata frmPrvTest::ValoriCambi() const {
    const TestataPreventivo testata = TestataDaiCampi();
    const DecodificheTestataRighe decodifiche = DecodifichePerRighe();
    ValoriCambiTestata v =
        CambiDallaFotografia(Fotografa(testata, TestiPerRighe(), Testo(CampoTestata::ScoPagSuDett), decodifiche),
                             DatiBase(), testata, decodifiche);
    v.cassaPrevCliente = Cliente().mbCassaPrevCli;
    v.spesaClienteAutom = m_imp.mbSpesaClieAutom;
    return v;
}

std::pair<qint16, qint32> frmPrvTest::ChiaveCambi() const {
    return {ggUtil().ValoreInteger(txt(CampoTestata::Anno)), ggUtil().ValoreLong(txt(CampoTestata::NumRif))};
}

// The progress window is gone before an error is shown.
bool frmPrvTest::AggModCambio(bool& pbModifDett) {
    if (!m_propagazione.CambioCambiato())
        return true;
    util::MessaggiServizio messaggi;
    bool riuscito = false;
    {
        AvanzamentoBloccante avanzamento;
        riuscito = m_propagazione.AggiornaCambio(pbModifDett, avanzamento.gest(), messaggi);
    }
    util::MostraMessaggi(messaggi);
    return riuscito;
}

} // namespace quote_header
