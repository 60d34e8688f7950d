#pragma once

#include "AbilitazioniTestata.h"

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

class CaricamentoCliente;
class DichiarazioneNellaFinestra;
class MonetaNellaFinestra;
class PiedeTestata;
struct AspettoTestata;
struct ImpostazioniTestata;
struct TestataDecodificata;
struct TestataPreventivo;

// What showing a decoded header needs of the header window beyond its controls and collaborators.
class FinestraTestataDecodificata {
public:
    virtual ~FinestraTestataDecodificata() = default;
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    // A coded group's boxes opened to typing, or closed.
    virtual void ApriGruppo(GruppoTestata gruppo, bool aperto) = 0;
    // The document type's, price list's and payment's attributes the window keeps for the hooks and the rows, and
    // the price list's controls enabled for them.
    virtual void RicordaDecodificata(const TestataDecodificata& d) = 0;
};

// The shipping address, the carrier, the delivery terms and the transport: from their codes when set, else as
// registered on the quote, with their boxes open to typing.
void MostraSpedizione(AspettoTestata& ui, FinestraTestataDecodificata& finestra, const TestataPreventivo& testata,
                      const TestataDecodificata& d);

// A stored quote just shown: every code of its header decoded by one read-only query over the header joined to
// every code table, and written on the form. A code whose master row is gone shows an empty description.
class VistaTestataDecodificata {
public:
    struct Collaboratori {
        CaricamentoCliente& cliente;
        util::CodiciInesistenti& inesistenti;
        MonetaNellaFinestra& moneta;
        PiedeTestata& piede;
        DichiarazioneNellaFinestra& dichiarazione;
        const ImpostazioniTestata& imp;
    };

    VistaTestataDecodificata(AspettoTestata& ui, FinestraTestataDecodificata& finestra, Collaboratori c)
        : m_ui(ui), m_finestra(finestra), m_c(c) {}

    // The quote whose key the boxes show, read and shown whole: the descriptions, the customer (or the name and
    // address typed on a quote without one), the shipping groups, the currency, its totals and the declaration.
    void MostraTutto();

private:
    void mostraDocumento(const TestataDecodificata& d);
    void svuotaCliente();
    void mostraDecodifiche(const TestataDecodificata& d);

    AspettoTestata& m_ui;
    FinestraTestataDecodificata& m_finestra;
    Collaboratori m_c;
};

} // namespace quote_header
