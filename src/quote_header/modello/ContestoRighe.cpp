/*
 * Gathers the header's model, its displayed texts, its decoded values and the company settings
 * into one flat ContestoDettaglio. ContestoRighe passes a new object through four helpers, each
 * filling its own group of fields. No state is kept between calls, so the result is only as
 * current as the arguments, and a later change in the header needs a new call.
 */
#include "ContestoRighe.h"

#include "Confronti.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

QString SiNo(bool valore) {
    return valore ? QStringLiteral("S") : QStringLiteral("N");
}

// The quote the rows belong to: its key, dates, document type and customer.
void Documento(ContestoDettaglio& c, const TestataPreventivo& t, const TestiTestataRighe& testi,
               const DecodificheTestataRighe& d) {
    // Key and dates are copied as displayed text, with no parsing or reformatting here.
    c.osAnno = testi.anno;
    c.osNumRif = testi.numRif;
    c.osDataRif = testi.dataRif;
    c.osFattDocum = t.fattDocumento;
    c.osLabFattDocum = testi.descFattDocumento;
    c.osNumDoc = t.numDoc;
    c.osDataDoc = testi.dataDoc;
    c.osIntest = t.intestatario;
    c.osIntTipo = t.tipoConto;
    // The name lines are the visible ones, not the names registered in the model.
    c.osIntRagSoc = testi.ragSocVista;
    c.osIntRagSoc2 = testi.ragSoc2Vista;
    c.osRiferimClie = testi.rifCli;
    c.osCategoria = d.categoria;
    c.osGruppoMer = d.gruppoMer;
    c.osMastroMer = d.mastroMer;
    c.osContoMer = d.contoMer;
}

// What prices the rows: price list, currency, discounts, warehouse, VAT and the agents' commissions.
void Prezzi(ContestoDettaglio& c, const TestataPreventivo& t, const TestiTestataRighe& testi,
            const DecodificheTestataRighe& d, const ImpostazioniTestata& s) {
    c.osQualeImporto = d.qualeImporto;
    c.osTabSconti = d.tabSconti;
    c.osListino = t.listino;
    c.osListIvato = d.listIvato;
    c.osListSconto = d.listSconto;
    c.osListModSconto = d.listModSconto;
    // With a quote at list 10 and a base list 10 the search stays off even if the company asks for
    // it; with a quote at list 20 it is on. The base list's code and VAT flag are passed on in
    // both cases.
    c.obCercaListBase = s.mbCercaListBase && !util::StessoCodice(t.listino, s.msListBase);
    c.osListBase = s.msListBase;
    c.osListBaseIvato = s.msListBaseIvato;
    c.osMoneta = t.moneta;
    c.osCambio = testi.cambio;
    c.osScontoClie = t.scontoCli;
    c.osScontoPag = t.scontoPag;
    c.obScontoPagInDet = t.scontoPagSuRighe;
    c.osMagazzino = t.magazzProv;
    c.osStato = t.stato;
    c.osDataCons = testi.dataCons;
    c.osLingua = t.lingua;
    c.oiRidPercAgenti = s.miRidPercAgenti;
    c.osIvaTest = t.iva;
    c.osPrzIvato = SiNo(t.prezziIvati);
    c.osEstrProv = t.tipoProvv1;
    c.osEstrProv2 = t.tipoProvv2;
    c.odPercProvv1 = ggUtil().ValoreDouble(QVariant(t.percProvv1));
    c.odPercProvv2 = ggUtil().ValoreDouble(QVariant(t.percProvv2));
}

// The currency's decimals, the quantities' mask and how long descriptions print.
void Decimali(ContestoDettaglio& c, const DecodificheTestataRighe& d, const ImpostazioniTestata& s) {
    // The Mon fields serve amounts and the MonGes fields unit prices. Each number of decimals must
    // travel with its own masks, so the two sets must not be mixed.
    c.oiNumDecMon = d.numDecMon;
    c.osNumDecMon = d.numDecMonTesto;
    c.osNumDecMonPers = d.numDecMonPers;
    c.oiNumDecMonGes = d.numDecMonGes;
    c.osNumDecMonGes = d.numDecMonGesTesto;
    c.osNumDecMonGesPers = d.numDecMonGesPers;
    c.osMonOper = d.monOper;
    // The quantity mask comes from the company settings, unlike the currency masks around it,
    // which were decoded for this quote.
    c.osNumDecQta = s.msNumDecQta;
    c.osDoveStampoDesLung = d.doveStampoDesLung;
    c.osRegimeMargine = d.regimeMargine;
}

// The company's settings the rows window works by.
void Impostazioni(ContestoDettaglio& c, const TestataPreventivo& t, const DecodificheTestataRighe& d,
                  const ImpostazioniTestata& s) {
    // A percentage of 20 gives S, while 0 gives N.
    c.osSoggRitAcc = SiNo(t.percRitAcc > 0);
    c.osCauzAttNoSconti = s.msCauzAttNoSconti;
    c.osConaseSocio = d.conaseSocio;
    c.osMagaNoGiac = s.msMagaNoGiac;
    c.osDettOrdIns = s.msDettOrdIns;
    c.osDettOrdInsTab = s.msDettOrdInsTab;
    c.osDettOrdCol = s.msDettOrdCol;
    c.obLivGestTab = s.mbLivGestTab;
    c.obLivelliInsGest = s.mbLivelliInsGest;
    c.obCodBarLostFocusSalva = s.mbCodBarLostFocusSalva;
    c.oiPosPicLiv = s.miPosPicLiv;
    c.osLiv1VertOriz = s.msLiv1VertOriz;
    c.oiCodBarLunArt = s.miCodBarLunArt;
}

} // namespace

ContestoDettaglio ContestoRighe(const TestataPreventivo& testata, const TestiTestataRighe& testi,
                                const DecodificheTestataRighe& decodifiche, const ImpostazioniTestata& impostazioni) {
    // The helpers write different fields and read none back, so their order does not matter. A
    // field that none of them sets keeps the value it has from construction.
    ContestoDettaglio c;
    Documento(c, testata, testi, decodifiche);
    Prezzi(c, testata, testi, decodifiche, impostazioni);
    Decimali(c, decodifiche, impostazioni);
    Impostazioni(c, testata, decodifiche, impostazioni);
    return c;
}

} // namespace quote_header
