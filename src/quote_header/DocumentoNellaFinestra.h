#pragma once

#include <QString>

#include "CaricamentoCliente.h"

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

class AbilitazioniSuiControlli;
class DecodificheTestata;
class PaginaSuRichiesta;
class ScadenzeTestata;
struct AspettoTestata;
struct DocumentoTestata;
struct TestataDecodificata;

// What the header keeps of its document type, price list and payment, as the window's own values (the hooks, the
// rows window and the tests read them there by name).
struct ValoriDocumento {
    QString& magCausale;
    QString& prezzoDDT;
    QString& tabSconti;
    long& ggScadCli;
    QString& segno;
    QString& qualeImporto;
    QString& pagamentoDoc;
    QString& doveStampoDesLung;
    QString& regimeMargine;
    QString& listinoDoc;
    QString& listIvato;
    QString& monetaListino;
    QString& listSconto;
    QString& listModSconto;
};

// The quote's document type on the header's form: the stock causal and how it prices, the holder's account kind
// and what a change of it does to the customer, the warehouse, the fixed notes, the price list and payment rules;
// and what a stored quote's decoded header gives of the type, its price list and payment.
class DocumentoNellaFinestra {
public:
    struct Collaboratori {
        DecodificheTestata& decodifiche;
        CaricamentoCliente& cliente;
        util::CodiciInesistenti& inesistenti;
        AbilitazioniSuiControlli& abilitazioni;
        ScadenzeTestata& scadenze;
        PaginaSuRichiesta& pagina; // the page's search state
    };

    // `decisioni` are the window's steps the customer's loading sets off too: the price list's decoding and the
    // check boxes shown again.
    DocumentoNellaFinestra(AspettoTestata& ui, DecisioniCliente decisioni, const ValoriDocumento& valori,
                           const Collaboratori& collaboratori)
        : m_ui(ui), m_decisioni(std::move(decisioni)), m_v(valori), m_c(collaboratori) {}

    // The document type's code decoded; when `pbModif` (and not in a search), what it sets written on the form.
    void MostraFattDoc(bool pbModif);
    // A stored quote's decoded header: the values kept of its type, price list and payment, and the price list's
    // controls enabled for them.
    void RicordaDecodificata(const TestataDecodificata& d);
    // The price list that applies: the document type's, else the customer's, else the main one; none unless
    // the stock causal prices at list ("L").
    QString QualeListino() const;
    // The payment by the document type's rule ("$1", "$2", a code, or the customer's); none without a customer.
    void QualePagam();
    // The holder's hint by the account kind the type names.
    void ImpTilToopIntest();

private:
    void ricorda(const DocumentoTestata& documento);
    void cambioDiTipo(const QString& tipoPrima);

    AspettoTestata& m_ui;
    DecisioniCliente m_decisioni;
    ValoriDocumento m_v;
    Collaboratori m_c;
};

} // namespace quote_header
