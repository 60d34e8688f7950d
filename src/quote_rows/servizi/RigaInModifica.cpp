#include "RigaInModifica.h"

namespace quote_rows {

namespace {

// `validita` given the reasons `motivi` knows for its fields in error that came without one.
void CompletaMotivi(ValiditaRiga& validita, const ValiditaRiga& motivi) {
    for (CampoRigaPreventivo campo : validita.Campi())
        if (validita.Motivo(campo).isEmpty() && motivi.InErrore(campo))
            validita.Segna(campo, motivi.Motivo(campo));
}

} // namespace

RigaInModifica::RigaInModifica() {
    // empty modes until the first article is loaded, as a window just opened has them
    m_riga.memoriaSconti =
        documents::MemoriaScontiRiga{0, QString(), QString(), 0, QString(), QString(), QString(), QString()};
}

void RigaInModifica::Completa(RigaPreventivo& riga) const {
    riga.ricordato = m_riga.ricordato;
    riga.memoriaSconti = m_riga.memoriaSconti;
    riga.prezzoTrovato = m_riga.prezzoTrovato;
    CompletaMotivi(riga.validita, m_riga.validita);
}

void RigaInModifica::Prendi(const RigaPreventivo& riga) {
    RigaPreventivo presa = riga;
    Completa(presa);
    m_riga = presa;
}

void RigaInModifica::Aggiorna(const RigaPreventivo& riga) {
    m_riga = riga;
    for (std::optional<QString> DescrizioniRiga::*d :
         {&DescrizioniRiga::iva, &DescrizioniRiga::um, &DescrizioniRiga::contoRicavi, &DescrizioniRiga::centroDiCosto})
        if (riga.descrizioni.*d)
            m_descrizioni.*d = riga.descrizioni.*d;
}

void RigaInModifica::RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo) {
    if (valido)
        m_riga.validita.Pulisci(campo);
    else
        m_riga.validita.Segna(campo, motivo);
}

} // namespace quote_rows
