/*
 * Pairs fields of the row model with box indexes in one table and answers lookups in both
 * directions by scanning it. BoxDeiCampi exposes the same table for callers that walk all the
 * pairs. The lookups treat a miss differently: an unmapped box index raises an error, an unmapped
 * field gives -1.
 */
#include "CampiDeiBox.h"

#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"

namespace quote_rows {

namespace {

// Each field and each index appears once, which gives both directions a single answer; the scans
// stop at the first match, so a repeated entry would stay hidden.
constexpr std::pair<CampoRigaPreventivo, int> kBoxDelCampo[] = {
    {CampoRigaPreventivo::Articolo, Campo::Articolo},
    {CampoRigaPreventivo::Livello1, Campo::Livello1},
    {CampoRigaPreventivo::Livello2, Campo::Livello2},
    {CampoRigaPreventivo::Quantita, Campo::Quantita},
    {CampoRigaPreventivo::Colli, Campo::Colli},
    {CampoRigaPreventivo::PrezzoUnitario, Campo::PrezzoUnitario},
    {CampoRigaPreventivo::ScontoCliente, Campo::ScontoCli},
    {CampoRigaPreventivo::ScontoArticolo, Campo::ScontoArt},
    {CampoRigaPreventivo::ScontoQuantita, Campo::ScontoQuant},
    {CampoRigaPreventivo::ScontoTabella, Campo::ScontoTab},
    {CampoRigaPreventivo::ScontoTotale, Campo::ScontoTot},
    {CampoRigaPreventivo::Importo, Campo::TotaleRiga},
    {CampoRigaPreventivo::CodiceIva, Campo::Iva},
    {CampoRigaPreventivo::UnitaMisura, Campo::Um},
    {CampoRigaPreventivo::FattoreConv, Campo::FatCon},
    {CampoRigaPreventivo::ContoRicavi, Campo::ContoRicavo},
    {CampoRigaPreventivo::CentroDiCosto, Campo::CentroDiCosto},
    {CampoRigaPreventivo::Provvigione1, Campo::PercProvv1},
    {CampoRigaPreventivo::Provvigione2, Campo::PercProvv2},
    {CampoRigaPreventivo::BeneUsato, Campo::BeneUsato},
    {CampoRigaPreventivo::DataConsegna, Campo::DataCons},
};

} // namespace

// The span views a constant with static storage, so it stays valid after the call.
std::span<const std::pair<CampoRigaPreventivo, int>> BoxDeiCampi() {
    return kBoxDelCampo;
}

CampoRigaPreventivo CampoDelBox(int indice) {
    for (const auto& [campo, box] : kBoxDelCampo)
        if (box == indice)
            return campo;
    // Index 20 has returned Articolo by now, while 10, the row number's box, has no pair and ends
    // here.
    throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                           QStringLiteral("Campo %1 senza valore nella riga").arg(indice),
                           QStringLiteral("CampoDelBox"));
}

int BoxDelCampo(CampoRigaPreventivo campo) {
    for (const auto& [delModello, box] : kBoxDelCampo)
        if (delModello == campo)
            return box;
    // The indexes in the table are all positive, so -1 cannot be mistaken for a box.
    return -1;
}

} // namespace quote_rows
