#pragma once

#include <QString>
#include <functional>

#include "ClienteTestata.h"

class QLineEdit;
class QWidget;

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

class AbilitazioniSuiControlli;
class DecodificheTestata;
class DichiarazioneNellaFinestra;
class DocumentoNellaFinestra;
class PaginaSuRichiesta;
class ScadenzeTestata;
struct AspettoTestata;
struct ImpostazioniTestata;

// True when the holder's box `intestatario` names no customer account (a stored quote without one shows only the
// dashes).
bool SenzaConto(const QLineEdit& intestatario);

// The window's own steps that the customer's loading and the document type's display set off: the price list
// decoded, with what the header keeps of it, and the check boxes and lists shown again from their hidden boxes.
struct DecisioniCliente {
    std::function<void(bool pbModif)> mostraListino;
    std::function<void()> aggNonText;
};

// What the customer's loading reaches besides the header's controls.
struct CollaboratoriCliente {
    PaginaSuRichiesta& pagina;            // the page's search state
    QWidget& finestra;                    // the window whose boxes hold the header's values (LegameTestata.h)
    util::CodiciInesistenti& inesistenti; // the codes that did not decode
    DecodificheTestata& decodifiche;
    AbilitazioniSuiControlli& abilitazioni;  // the customer's boxes, open only without an account
    const DocumentoNellaFinestra& documento; // the price list that applies
    ScadenzeTestata& scadenze;
    DichiarazioneNellaFinestra& dichiarazione;
    const ImpostazioniTestata& impostazioni;
    const QString& pagamentoDocumento; // the document type's payment rule ("$1", "$2", a code, or blank)
};

// The header's customer: shown from the chart of accounts when its code is decoded, and, when the code was typed
// or changed, the quote's defaults taken from it (price list, payment, bank, VAT, agents, addresses and the
// rest). It keeps what the other parts of the header read of the customer (Ricordato).
class CaricamentoCliente {
public:
    CaricamentoCliente(AspettoTestata& ui, DecisioniCliente decisioni, const CollaboratoriCliente& collaboratori)
        : m_ui(ui), m_decisioni(std::move(decisioni)), m_c(collaboratori) {}

    ClienteRicordato& Ricordato() { return m_ricordato; }
    const ClienteRicordato& Ricordato() const { return m_ricordato; }

    // The customer's code decoded: `pbModif` it was typed or changed, `pbCalcScad` its overdue instalments are
    // shown too.
    void MostraCliente(bool pbModif, bool pbCalcScad);
    // True when the quote names no customer account (a stored quote without one shows only the dashes).
    bool ClienteVuoto() const;

    // The customer's name, address, VAT number and phone as registered on the quote, into the boxes that show them.
    void CopiaClienteRegistrato();
    // Nothing kept of a customer account stays: its note, its figures, its flags and its attributes.
    void DimenticaCliente();
    // The customer's name lines, VAT number, phone, note and flags, with its counter-account and payments.
    void MostraIdentitaCliente(const ClienteTestata& c);
    // What is kept of the customer's account, with its risk, credit limit and closed account shown.
    void RicordaCliente(const ClienteTestata& c);

private:
    bool mostraSenzaCliente(bool pbModif);
    void svuotaPredefinitiCliente();
    bool mostraDalCliente(bool pbModif);
    void mostraSpunteCliente(const ClienteTestata& c);
    void prendiPredefinitiCliente(const ClienteTestata& c);
    void mostraAvvisoCliente(const QString& nota);
    void mostraDecodificheCliente(bool pbCalcScad);
    void mostraStato(const QString& stato);
    QLineEdit* txt(int indice) const;

    AspettoTestata& m_ui;
    DecisioniCliente m_decisioni;
    CollaboratoriCliente m_c;
    ClienteRicordato m_ricordato;
};

} // namespace quote_header
