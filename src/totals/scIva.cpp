/*
 * Reaches the amounts of a VAT line's revenue accounts and of their cost-centre items, and keeps
 * the line's goods value per discount level. The accessors by name and those made by the header's
 * macro all end in importoCP, which picks the account or one of its items. m_numSconti and
 * m_livelli change together: the list holds m_numSconti + 1 entries.
 */
#include "scIva.h"

#include "RitenuteProvvigioni.h"

namespace totals {

// Hands out a reference into the stored element, so one lookup serves both the getters and the
// setters. The account must exist even when only an item of it is wanted.
Importo& scIva::importoCP(Membro membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
                          const QString& psCompetenza) const {
    scControP& conto = ocCollControPte.Elemento(psConto);
    if (pbConto)
        return conto.*membro;
    return conto.ocCdcCompetenza.Elemento(util::ChiaveControP(psCentroDiCosto, psCompetenza)).*membro;
}

Importo scIva::odCP(const QString& membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
                    const QString& psCompetenza) const {
    // The name is resolved before the lookup, so an unknown name fails first even if the account
    // is absent too.
    const Membro m = MembroDaNome(membro);
    if (!m)
        SollevaArgomentoNonValido(QStringLiteral("scIva::odCP"));
    return importoCP(m, psConto, pbConto, psCentroDiCosto, psCompetenza);
}

void scIva::odCP(const QString& membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
                 const QString& psCompetenza, const Importo& puNewValue) {
    const Membro m = MembroDaNome(membro);
    if (!m)
        SollevaArgomentoNonValido(QStringLiteral("scIva::odCP"));
    importoCP(m, psConto, pbConto, psCentroDiCosto, psCompetenza) = puNewValue;
}

bool scIva::obCdcCompEsiste(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza) const {
    return ocCollControPte.Elemento(psConto).obCdcCompEsiste(psCentroDiCosto, psCompetenza);
}

void scIva::CPClear() {
    ocCollControPte.Svuota();
}

scControP& scIva::AddControP(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza) {
    // The account is complete before it is filed, so a refused key leaves nothing behind.
    auto conto = std::make_unique<scControP>();
    conto->osConto = psConto;
    // Filing the first item here keeps the rule that an account in a line has at least one.
    conto->AddCdcComp(psCentroDiCosto, psCompetenza);
    return ocCollControPte.Aggiungi(psConto, std::move(conto));
}

scControPCDCComp& scIva::AddCdcComp(const QString& psConto, const QString& psCentroDiCosto,
                                    const QString& psCompetenza) {
    return ocCollControPte.Elemento(psConto).AddCdcComp(psCentroDiCosto, psCompetenza);
}

void scIva::AssicuraCdcComp(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza) {
    // The account is tested first because obCdcCompEsiste fails when the account is absent.
    if (!obCPEsiste(psConto))
        AddControP(psConto, psCentroDiCosto, psCompetenza);
    else if (!obCdcCompEsiste(psConto, psCentroDiCosto, psCompetenza))
        AddCdcComp(psConto, psCentroDiCosto, psCompetenza);
}

scControPCDCComp& scIva::ogCdcComp(const QString& psControP, const QString& psCentroDiCosto,
                                   const QString& psCompetenza) const {
    return ocCollControPte.Elemento(psControP).ogCdcComp(psCentroDiCosto, psCompetenza);
}

void scIva::PrepMerceSco(int piIndSconto) {
    if (piIndSconto <= m_numSconti)
        return;
    // With one level at 90, a call with 3 leaves levels 1 to 3 at 90, so a new level starts from
    // the price already reached. With no level yet there is nothing to carry on, and the list
    // restarts at 0.
    if (m_numSconti == 0) {
        m_livelli = QList<double>(piIndSconto + 1, 0.0);
    } else {
        const double ultimo = m_livelli[m_numSconti];
        m_livelli.resize(piIndSconto + 1, ultimo);
    }
    m_numSconti = piIndSconto;
}

double scIva::odMerceSco(int piIndSconto) const {
    // This test precedes the range check, so a negative index raises the error only once levels
    // exist.
    if (m_numSconti == 0 || piIndSconto > m_numSconti)
        return odMerce.inDouble();
    if (piIndSconto < 0)
        SollevaIndiceFuoriIntervallo(QStringLiteral("scIva::odMerceSco"));
    return m_livelli[piIndSconto];
}

void scIva::odMerceSco(int piIndSconto, double pdImpScontato) {
    if (piIndSconto < 0 || piIndSconto > m_numSconti)
        SollevaIndiceFuoriIntervallo(QStringLiteral("scIva::odMerceSco"));
    m_livelli[piIndSconto] = pdImpScontato;
}

} // namespace totals
