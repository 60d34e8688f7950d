#pragma once

#include <QString>

#include "ClienteTestata.h"
#include "DecodificheTestata.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quote_header {

struct ImpostazioniTestata;
struct TestataPreventivo;

// True when the holder's box `intestatario` names no customer account (a stored quote without one shows only the
// dashes).
bool SenzaConto(const QLineEdit& intestatario);

// What the customer's loading and the document type's display need of the header window, besides its decoders'
// needs: the check boxes, the red note warning, the page's state, the header's values, the settings and the
// document type's payment, and the window's own steps they set off (the price list, the flags, the instalments,
// the declaration of intent).
class FinestraCliente : public FinestraDecodifiche {
public:
    virtual QCheckBox* CasellaSpunta(int indice) const = 0;
    virtual QLabel* AvvisoNoteCliente() const = 0;
    // True while the page is in its search state.
    virtual bool InRicerca() = 0;
    virtual void AbilCliente(bool pbAbil) = 0;
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    virtual void CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) = 0;
    virtual DecodificheTestata& Decodifiche() = 0;
    virtual const ImpostazioniTestata& impostazioni() const = 0;
    // The document type's payment rule ("$1", "$2", a code, or blank).
    virtual QString PagamentoDocumento() const = 0;
    virtual QString QualeListino() const = 0;
    virtual void MostraListino(bool pbModif) = 0;
    virtual void AggNonText() = 0;
    virtual void MostraScad(bool pbMostraScad) = 0;
    virtual void MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) = 0;
};

// The header's customer: shown from the chart of accounts when its code is decoded, and, when the code was typed
// or changed, the quote's defaults taken from it (price list, payment, bank, VAT, agents, addresses and the
// rest). It keeps what the other parts of the header read of the customer (Ricordato).
class CaricamentoCliente {
public:
    explicit CaricamentoCliente(FinestraCliente& finestra) : m_f(finestra) {}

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
    QLineEdit* txt(int indice) const { return m_f.CasellaDecodifica(indice); }
    void impostaTesto(int indice, const QString& testo);

    FinestraCliente& m_f;
    ClienteRicordato m_ricordato;
};

} // namespace quote_header
