#pragma once

#include "FinestraDettaglioPreventivo.h"
#include "ImpostazioniTestata.h"
#include "TestataPreventivo.h"

// The values the header hands to the rows window, made from the header's model without a window.
namespace quote_header {

// What the header shows of a quote as its boxes show it, beyond the model's typed values: the key, the dates and
// the exchange rate (the rows window shows them as they stand), the customer's visible name lines, the customer's
// reference and the document type's description.
struct TestiTestataRighe {
    QString anno, numRif, dataRif, dataDoc, dataCons, cambio;
    QString ragSocVista, ragSoc2Vista, rifCli, descFattDocumento;
};

// What the header's decoders keep of the customer, the document type, the price list and the currency.
struct DecodificheTestataRighe {
    QString categoria, gruppoMer, mastroMer, contoMer, conaseSocio;
    QString qualeImporto, tabSconti, listIvato, listSconto, listModSconto;
    int numDecMon = 0; // the currency's decimals, its amount mask and the user's own mask
    QString numDecMonTesto, numDecMonPers;
    int numDecMonGes = 0; // the same for unit prices
    QString numDecMonGesTesto, numDecMonGesPers, monOper;
    QString doveStampoDesLung, regimeMargine;
    QString spesa, segno; // the customer's expense code and the document type's sign
};

// The rows window's values for the quote `testata`. The base list is searched only when the company asks for it
// and the quote prices at another list; the rows bear withholding tax when the header's percentage is above 0.
// The header change the rows must follow and the duplication mode are the opener's (left at 0).
ContestoDettaglio ContestoRighe(const TestataPreventivo& testata, const TestiTestataRighe& testi,
                                const DecodificheTestataRighe& decodifiche, const ImpostazioniTestata& impostazioni);

} // namespace quote_header
