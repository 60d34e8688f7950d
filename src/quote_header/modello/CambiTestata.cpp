/*
 * Takes a flat copy of the header values a save must compare, and later pairs the current copy
 * with an earlier one. Fotografa makes both copies, so the two sides of each comparison come from
 * the same sources. CambiDallaFotografia only lays them side by side; it decides nothing about
 * what changed.
 */
#include "CambiTestata.h"

namespace quote_header {

FotografiaTestata Fotografa(const TestataPreventivo& testata, const TestiTestataRighe& testi,
                            const QString& scoPagSuDett, const DecodificheTestataRighe& decodifiche) {
    FotografiaTestata f;
    f.iva = testata.iva;
    f.scontoCli = testata.scontoCli;
    f.scontoPag = testata.scontoPag;
    f.scoPagSuDett = scoPagSuDett;
    f.percProvv1 = testata.percProvv1;
    f.percProvv2 = testata.percProvv2;
    f.cambio = testi.cambio;
    f.numDoc = testata.numDoc;
    f.dataDoc = testi.dataDoc;
    f.spesa = decodifiche.spesa;
    f.segno = decodifiche.segno;
    f.percRitAcc = testata.percRitAcc;
    return f;
}

// The document number, its date and the withholding rate are in the snapshot but are not passed on
// here; they count only when two snapshots are compared as a whole.
ValoriCambiTestata CambiDallaFotografia(const FotografiaTestata& ora, const FotografiaTestata& base,
                                        const TestataPreventivo& testata, const DecodificheTestataRighe& decodifiche) {
    ValoriCambiTestata v;
    // Trimming serves this test alone: a VAT code of one space counts as blank, while v.iva keeps
    // the space.
    v.ivaVuota = ora.iva.trimmed().isEmpty();
    v.iva = ora.iva;
    v.ivaBase = base.iva;
    v.scontoCli = ora.scontoCli;
    v.scontoCliBase = base.scontoCli;
    v.scontoPag = ora.scontoPag;
    v.scontoPagBase = base.scontoPag;
    v.scoPagSuDett = ora.scoPagSuDett;
    v.scoPagSuDettBase = base.scoPagSuDett;
    // Values taken from testata and decodifiche have no base beside them: they are passed as they
    // stand now.
    v.scontoPagSuRighe = testata.scontoPagSuRighe;
    v.tipoProvv1 = testata.tipoProvv1;
    v.tipoProvv2 = testata.tipoProvv2;
    v.percProvv1 = ora.percProvv1;
    v.percProvv1Base = base.percProvv1;
    v.percProvv2 = ora.percProvv2;
    v.percProvv2Base = base.percProvv2;
    v.cambio = ora.cambio;
    v.cambioBase = base.cambio;
    v.moneta = testata.moneta;
    v.monOper = decodifiche.monOper;
    v.numDecMon = decodifiche.numDecMon;
    v.numDecMonGes = decodifiche.numDecMonGes;
    v.spesa = ora.spesa;
    v.spesaBase = base.spesa;
    v.segno = ora.segno;
    v.segnoBase = base.segno;
    return v;
}

} // namespace quote_header
