#pragma once

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
struct ImpostazioniTestata;
struct QuadroDicIntenti;

// The frame "Dichiarazione d'intenti" on the header's form: the declaration chosen for the quote, its exemption
// text, the declared amount, what the customer's invoices, delivery notes and open orders already used and the
// residual.
class DichiarazioneNellaFinestra {
public:
    // `cliente` is what the header keeps of its customer.
    DichiarazioneNellaFinestra(AspettoTestata& ui, const ClienteRicordato& cliente, const ImpostazioniTestata& imp)
        : m_ui(ui), m_cliente(cliente), m_imp(imp) {}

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
    const ClienteRicordato& m_cliente;
    const ImpostazioniTestata& m_imp;
    long m_coloreDidascalia = 0;
};

} // namespace quote_header
