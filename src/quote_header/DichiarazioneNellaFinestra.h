#pragma once

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
struct ImpostazioniTestata;
struct QuadroDicIntenti;

// What the declaration's frame needs of the header window beyond its controls: the customer.
class FinestraDichiarazione {
public:
    virtual ~FinestraDichiarazione() = default;
    // True when the quote names no customer account.
    virtual bool ClienteVuoto() const = 0;
    virtual const ClienteRicordato& Cliente() const = 0;
};

// The frame "Dichiarazione d'intenti" on the header's form: the declaration chosen for the quote, its exemption
// text, the declared amount, what the customer's invoices, delivery notes and open orders already used and the
// residual.
class DichiarazioneNellaFinestra {
public:
    DichiarazioneNellaFinestra(AspettoTestata& ui, const FinestraDichiarazione& finestra,
                               const ImpostazioniTestata& imp)
        : m_ui(ui), m_finestra(finestra), m_imp(imp) {}

    // The declaration's code decoded (its lookup opened when `pbFaiHelp`) and the frame shown for it.
    void MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp);
    // The frame's figures, in blue, or in red with the caption in the error colour once the declaration is passed.
    void MostraQuadro(const QuadroDicIntenti& quadro);
    // The caption's designed background, taken at load, which a declaration no longer passed gets back.
    void RicordaColore();
    // The page cleared: the caption back in its designed colour.
    void RipristinaColore();

private:
    AspettoTestata& m_ui;
    const FinestraDichiarazione& m_finestra;
    const ImpostazioniTestata& m_imp;
    long m_coloreDidascalia = 0;
};

} // namespace quote_header
