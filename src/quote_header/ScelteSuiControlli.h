#pragma once

#include "ScelteTestata.h"

namespace quote_header {

struct AspettoTestata;
class DecodificheTestata;

// The header's check boxes and lists as their hidden boxes reach them on the window's controls; an agent's
// changed commission kind decodes that agent again.
class ScelteSuiControlli : public FinestraScelteTestata {
public:
    ScelteSuiControlli(AspettoTestata& ui, DecodificheTestata& decodifiche) : m_ui(ui), m_decodifiche(decodifiche) {}

    QLineEdit* CasellaNascosta(int indice) const override;
    QCheckBox* CasellaSpunta(int indice) const override;
    QComboBox* CasellaScelta(int indice) const override;
    void MostraTestoStato(const QString& testo) override;
    void ProvvigioneCambiata(int agente, int etichetta, int percentuale) override;

    // Delete (key 46, no shift) leaves list `indice` without a choice and its hidden box empty.
    void TastoGiu(int indice, int codiceTasto, int shift);

private:
    AspettoTestata& m_ui;
    DecodificheTestata& m_decodifiche;
};

} // namespace quote_header
