#pragma once

#include <QString>

#include "DecodificheTestata.h"

class QLabel;
class QLineEdit;

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
class AbilitazioniSuiControlli;

// What the header's decoders reach besides the controls.
struct CollaboratoriDecodifiche {
    AbilitazioniSuiControlli& abilitazioni;
    util::CodiciInesistenti& inesistenti; // the codes that did not decode, until mended or cleared
    const ClienteRicordato& cliente;
};

// The decoders' needs on the header window's controls: the boxes and labels they write, the codes that did not
// decode, a coded address's group opened or closed, the focus and the customer's own commissions.
class DecodificheSuiControlli : public FinestraDecodifiche {
public:
    DecodificheSuiControlli(AspettoTestata& ui, const CollaboratoriDecodifiche& collaboratori)
        : m_ui(ui), m_c(collaboratori) {}

    QLineEdit* CasellaDecodifica(int indice) const override;
    QLabel* EtichettaDecodifica(int indice) const override;
    util::CodiciInesistenti& Inesistenti() override { return m_c.inesistenti; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override;
    void FuocoSu(int indice) override;
    QString ProvvigioneCliente(bool secondo) const override;

private:
    AspettoTestata& m_ui;
    CollaboratoriDecodifiche m_c;
};

} // namespace quote_header
