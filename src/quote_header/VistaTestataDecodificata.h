#pragma once

#include "AbilitazioniTestata.h"

class QWidget;

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

class CaricamentoCliente;
class DichiarazioneNellaFinestra;
class DocumentoNellaFinestra;
class FinestraDecodifiche;
class MonetaNellaFinestra;
class PiedeTestata;
struct AspettoTestata;
struct ImpostazioniTestata;
struct TestataDecodificata;
struct TestataPreventivo;

// The shipping address, the carrier, the delivery terms and the transport: from their codes when set, else as
// registered on the quote, with their boxes open to typing.
void MostraSpedizione(AspettoTestata& ui, FinestraDecodifiche& finestra, const TestataPreventivo& testata,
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
        // the document type's, price list's and payment's attributes kept for the hooks and the rows
        DocumentoNellaFinestra& documento;
    };

    // `finestra` is the window whose boxes hold the header's values (LegameTestata.h); `decodifiche` opens or
    // closes a coded group's boxes.
    VistaTestataDecodificata(AspettoTestata& ui, const QWidget& finestra, FinestraDecodifiche& decodifiche,
                             Collaboratori c)
        : m_ui(ui), m_finestra(finestra), m_decodifiche(decodifiche), m_c(c) {}

    // The quote whose key the boxes show, read and shown whole: the descriptions, the customer (or the name and
    // address typed on a quote without one), the shipping groups, the currency, its totals and the declaration.
    void MostraTutto();

private:
    void mostraDocumento(const TestataDecodificata& d);
    void svuotaCliente();
    void mostraDecodifiche(const TestataDecodificata& d);

    AspettoTestata& m_ui;
    const QWidget& m_finestra;
    FinestraDecodifiche& m_decodifiche;
    Collaboratori m_c;
};

} // namespace quote_header
