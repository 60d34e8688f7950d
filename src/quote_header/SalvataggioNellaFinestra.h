#pragma once

#include "SalvataggioTestata.h"

namespace quote_header {

class AspettoTestata;
class CambiNellaFinestra;
class FinestraTestataDettaglio;
class MessaggioTestata;
class PaginaSuRichiesta;
class PiedeTestata;

// The header window as the saves of its quote reach it: the header read through the binding on the boxes, the
// page controller's stored row and state, the footer, the carrying of the changes, the status bar and the dialogs.
class SalvataggioNellaFinestra final : public FinestraSalvataggio {
public:
    struct Collaboratori {
        FinestraTestataDettaglio& finestra; // the header model, the texts and decodings, the grid, the commands
        PaginaSuRichiesta& pagina;
        PiedeTestata& piede;
        CambiNellaFinestra& cambi;
        MessaggioTestata& messaggio;
    };
    SalvataggioNellaFinestra(AspettoTestata& ui, Collaboratori c) : m_ui(ui), m_c(c) {}

    int StatoPagina() override;
    std::optional<TestataMemorizzata> Memorizzata() override;
    TestataInSalvataggio Testata() const override;
    bool AggModCambio(bool& pbModifDett) override;
    void MostraNumero(long numero) override;
    void PiedeDovuto(bool dovuto) override;
    bool AggPiede(bool pbSoloImpRitAcc) override;
    bool ScriviPiede() override;
    void MostraRitAcc() override;
    void MostraDett() override;
    void AnnullaSenzaDomanda() override;
    std::optional<QVariant> ErroreDiScrittura() override;
    QString DescrizioneStato() const override;
    void MostraRifiuto(const QString& testo) override;
    void PortaSulCliente() override;
    QString NomeCasella(CampoTestataPreventivo campo) const override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override;
    int Chiedi(const util::DomandaServizio& domanda) override;

private:
    AspettoTestata& m_ui;
    Collaboratori m_c;
};

} // namespace quote_header
