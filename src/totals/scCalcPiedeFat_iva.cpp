// Pass "Calcolo IVA": taxable amount and VAT of every VAT line, account and cost-centre item, with the accounts
// reconciled to their line, and the document's VAT total.
#include "scCalcPiedeFat.h"

#include "AritmeticaImporti.h"
#include "ValoriCampo.h"
#include "UtilGenerali.h"

namespace totals {

namespace {

// Goods and expenses of a line, account or item, the payment discounts taken off. `conOmaggiT` adds the whole
// gifts; the expenses are the VAT-inclusive ones when `speseIvate`.
Importo sommaValori(const ImportiRiepilogo& v, bool speseIvate, bool conOmaggiT) {
    const Importo spese = speseIvate ? v.odSValIvSpese : v.odSValSpese;
    const Importo spesePerSco = speseIvate ? v.odSValIvSpesePerSco : v.odSValSpesePerSco;
    Importo somma = v.odSVal + spese + (v.odSValPerSco - v.odScoPagam) + v.odSValOmaggio +
                    (v.odSValOmaggioPerSco - v.odScoPagamOmaggio) + (spesePerSco - v.odScoPagamSpese);
    if (conOmaggiT)
        somma += v.odSValOmaggioT;
    return somma;
}

Importo iva(const Importo& imponibile, const Importo& aliquota, int numDec) {
    return Importo::daDouble(util::CalcolaIva(imponibile.inDouble(), aliquota.inDouble(), numDec));
}

Importo scorporo(const Importo& lordo, const Importo& aliquota, int numDec) {
    return Importo::daDouble(util::ScorporaIva(lordo.inDouble(), aliquota.inDouble(), numDec));
}

// Taxable amount, VAT and their sum of one level (the line, or one item when `perVoce`) with the line's rate and
// exemption. An exempt item counts no whole gifts and leaves their two amounts as they are.
void calcolaLivello(ImportiRiepilogo& v, const scIva& riga, bool ivati, int numDec, bool perVoce) {
    if (riga.obIvaEsente) {
        v.odImpon = sommaValori(v, false, !perVoce);
        v.odImpos = Importo();
        v.odTotImpoImpos = v.odImpon;
        if (!perVoce) {
            v.odImpOmaggioT = v.odSValOmaggioT;
            v.odIvaOmaggioT = Importo();
        }
    } else if (!ivati) {
        v.odImpon = sommaValori(v, false, true);
        v.odImpos = iva(v.odImpon, riga.odAliquota, numDec);
        v.odTotImpoImpos = v.odImpon + v.odImpos;
        v.odIvaOmaggioT = iva(v.odSValOmaggioT, riga.odAliquota, numDec);
        v.odImpOmaggioT = v.odSValOmaggioT;
    } else {
        v.odTotImpoImpos = sommaValori(v, true, true);
        v.odImpon = scorporo(v.odTotImpoImpos, riga.odAliquota, numDec);
        v.odImpos = v.odTotImpoImpos - v.odImpon;
        v.odImpOmaggioT = scorporo(v.odSValOmaggioT, riga.odAliquota, numDec);
        v.odIvaOmaggioT = v.odSValOmaggioT - v.odImpOmaggioT;
    }
}

} // namespace

void scCalcPiedeFat::CalcoloIva(const QString& prezziIvati, int numDec) {
    msPasso = QStringLiteral("Calcolo IVA");
    odTotIva = Importo();
    const bool ivati = prezziIvati.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
    const auto arrotonda = [numDec](const Importo& v) {
        return Importo::daDouble(ggUtil().Arrotonda(v.inDouble(), QStringLiteral("A"), 1, -numDec));
    };

    for (scIva& riga : ogIve->ocCollIva) {
        riga.obForzato = false;
        calcolaLivello(riga, riga, ivati, numDec, false);
        if (ivati && !riga.obIvaEsente &&
            shell::ConfrontaValori(iva(riga.odImpon, riga.odAliquota, numDec).inDouble(), riga.odImpos.inDouble(),
                                   -8) != 0)
            riga.obForzato = true;
        if (!riga.obIvaEsente)
            odTotIva += riga.odImpos;
        riga.odBaseScoPagam =
            riga.odSValPerSco + (ivati ? riga.odSValIvSpesePerSco : riga.odSValSpesePerSco) + riga.odSValOmaggioPerSco;
        riga.odTotScoPagam = riga.odScoPagam + riga.odScoPagamOmaggio + riga.odScoPagamSpese;

        // Accounts: each the rounded sum of its items.
        Importo sommaImpon, sommaImpos, primaImpon, primaImpos;
        scControP* ultimo = nullptr;
        for (scControP& conto : riga.ocCollControPte) {
            Importo impon, impos, totale, ivaOmaggi, imponOmaggi;
            for (scControPCDCComp& voce : conto.ocCdcCompetenza) {
                calcolaLivello(voce, riga, ivati, numDec, true);
                impon = arrotonda(impon + voce.odImpon);
                impos = arrotonda(impos + voce.odImpos);
                totale = arrotonda(totale + voce.odTotImpoImpos);
                ivaOmaggi = arrotonda(ivaOmaggi + voce.odIvaOmaggioT);
                imponOmaggi = arrotonda(imponOmaggi + voce.odImpOmaggioT);
            }
            conto.odImpon = impon;
            conto.odImpos = impos;
            conto.odTotImpoImpos = totale;
            conto.odImpOmaggioT = imponOmaggi;
            conto.odIvaOmaggioT = ivaOmaggi;
            primaImpon = sommaImpon;
            primaImpos = sommaImpos;
            sommaImpon += conto.odImpon;
            sommaImpos += conto.odImpos;
            ultimo = &conto;
        }
        if (!ultimo)
            continue;

        // The last account takes what the accounts lack of the line, and one of its items takes it back.
        Importo diffImpon, diffImpos;
        if (sommaImpon != riga.odImpon) {
            diffImpon = sommaImpon - riga.odImpon;
            ultimo->odImpon = riga.odImpon - primaImpon;
        }
        if (sommaImpos != riga.odImpos) {
            diffImpos = sommaImpos - riga.odImpos;
            ultimo->odImpos = riga.odImpos - primaImpos;
        }
        if (diffImpon.eZero() && diffImpos.eZero())
            continue;
        for (scControPCDCComp& voce : ultimo->ocCdcCompetenza) {
            if (shell::ConfrontaValori((voce.odImpon - diffImpon).inDouble(), 0.0, -8) != -1 &&
                shell::ConfrontaValori((voce.odImpos - diffImpos).inDouble(), 0.0, -8) != -1) {
                voce.odImpon -= diffImpon;
                voce.odImpos -= diffImpos;
                diffImpon = diffImpos = Importo();
                break;
            }
        }
        if (!diffImpon.eZero() || !diffImpos.eZero()) {
            scControPCDCComp& primo = ultimo->ocCdcCompetenza[0];
            primo.odImpon -= diffImpon;
            primo.odImpos -= diffImpos;
        }
    }
}

} // namespace totals
