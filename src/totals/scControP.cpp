/*
 * Finds, adds and returns the cost-centre and period items of one revenue account. Lookup and
 * insertion build the key with the same ChiaveControP call, so an item filed by AddCdcComp is the
 * one the other two methods look for.
 */
#include "scControP.h"

#include "RitenuteProvvigioni.h"

namespace totals {

bool scControP::obCdcCompEsiste(const QString& psCentroDiCosto, const QString& psCompetenza) const {
    return ocCdcCompetenza.Esiste(util::ChiaveControP(psCentroDiCosto, psCompetenza));
}

scControPCDCComp& scControP::AddCdcComp(const QString& psCentroDiCosto, const QString& psCompetenza) {
    auto voce = std::make_unique<scControPCDCComp>();
    voce->osKey = util::ChiaveControP(psCentroDiCosto, psCompetenza);
    voce->osCentroDiCosto = psCentroDiCosto;
    voce->osCompetenza = psCompetenza;
    // Copied out first: the arguments of a call are evaluated in no fixed order, so voce could
    // already be moved from when its key is read.
    const QString chiave = voce->osKey;
    return ocCdcCompetenza.Aggiungi(chiave, std::move(voce));
}

scControPCDCComp& scControP::ogCdcComp(const QString& psCentroDiCosto, const QString& psCompetenza) const {
    return ocCdcCompetenza.Elemento(util::ChiaveControP(psCentroDiCosto, psCompetenza));
}

} // namespace totals
