#pragma once

#include "Importo.h"

#include <QString>

namespace totals {

// The eighteen amounts that a VAT line, a revenue account and a cost-centre item all carry under the same names.
struct ImportiRiepilogo {
    Importo odImpon;             // taxable amount
    Importo odImpos;             // VAT amount
    Importo odMerce;             // goods total
    Importo odTotImpoImpos;      // taxable amount plus VAT
    Importo odIvaOmaggioT;       // VAT of the total gifts
    Importo odImpOmaggioT;       // taxable amount of the total gifts
    Importo odSVal;              // goods not subject to the payment discount
    Importo odSValPerSco;        // goods subject to the payment discount
    Importo odScoPagam;          // payment discount on odSValPerSco
    Importo odSValOmaggio;       // gifts whose VAT is charged, not subject to the payment discount
    Importo odSValOmaggioPerSco; // the same, subject to the payment discount
    Importo odScoPagamOmaggio;   // payment discount on odSValOmaggioPerSco
    Importo odSValOmaggioT;      // total gifts
    Importo odSValSpese;         // expenses not subject to the payment discount, VAT excluded
    Importo odSValSpesePerSco;   // expenses subject to the payment discount, VAT excluded
    Importo odScoPagamSpese;     // payment discount on the expenses
    Importo odSValIvSpese;       // expenses not subject to the payment discount, VAT included
    Importo odSValIvSpesePerSco; // expenses subject to the payment discount, VAT included

    using Membro = Importo ImportiRiepilogo::*;

    // The amount member of that name (any letter case), nullptr when there is none.
    static Membro MembroDaNome(const QString& nome);
};

} // namespace totals
