#pragma once

#include <utility>

#include "PropagazioneCambi.h"

namespace quote_header {

class CaricamentoCliente;
class FinestraSalvataggio;
class SalvataggioTestata;
class TestataPerRighe;
struct DecodificheTestataRighe;
struct ImpostazioniTestata;
struct TestataPreventivo;

// The header's values a save's changes are found from, as they stand now and as last saved, and the carrying of
// those changes into the stored rows and expenses; the exchange rate's step runs under a progress window.
class CambiNellaFinestra : public TestataCambiata {
public:
    struct Collaboratori {
        const TestataPerRighe& testo;
        const CaricamentoCliente& cliente;
        const SalvataggioTestata& salvataggio;
        const ImpostazioniTestata& imp;
    };

    // `finestra` gives the quote shown and what the decoders keep of it, as the save reads them.
    CambiNellaFinestra(const FinestraSalvataggio& finestra, Collaboratori c) : m_finestra(finestra), m_c(c) {}
    // the propagation keeps a reference to this object
    CambiNellaFinestra(const CambiNellaFinestra&) = delete;
    CambiNellaFinestra& operator=(const CambiNellaFinestra&) = delete;

    ValoriCambiTestata ValoriCambi() const override;
    std::pair<qint16, qint32> ChiaveCambi() const override;

    PropagazioneCambi& Propagazione() { return m_propagazione; }
    // The exchange rate's step of a stored quote's save; the progress window is gone before an error is shown.
    bool AggModCambio(bool& pbModifDett);

private:
    const FinestraSalvataggio& m_finestra;
    Collaboratori m_c;
    PropagazioneCambi m_propagazione{*this};
};

} // namespace quote_header
