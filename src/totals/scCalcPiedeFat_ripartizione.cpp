// Step "Ripartizione IVA spese": the expenses whose VAT follows the goods, shared out over the real VAT lines.
#include "scCalcPiedeFat.h"

#include "AritmeticaImporti.h"
#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

#include <functional>

namespace totals {

namespace {

const QString kIvaDaRipartire = QStringLiteral("~§~Ç");

using Membro = ImportiRiepilogo::Membro;

// The shares of one amount for the receiving lines, in their order: each line's incidence of the amount rounded
// to the currency's decimals, the last line taking what is left, so that the shares add up to the amount.
QList<Importo> quote(const Importo& importo, const QList<scIva*>& riceventi, int numDec) {
    const auto arrotonda = [numDec](double v) {
        return Importo::daDouble(ggUtil().Arrotonda(v, QStringLiteral("A"), 1, -numDec));
    };
    const Importo totale = arrotonda(importo.inDouble());
    QList<Importo> risultato;
    Importo assegnato;
    for (qsizetype i = 0; i < riceventi.size(); ++i) {
        if (i == riceventi.size() - 1) {
            risultato << totale - assegnato;
        } else {
            const Importo quota = arrotonda((importo * riceventi[i]->odIncid).inDouble() / 100.0);
            risultato << quota;
            assegnato += quota;
        }
    }
    return risultato;
}

} // namespace

void scCalcPiedeFat::RipartizioneIvaSpese() {
    msPasso = QStringLiteral("Ripartizione IVA spese");
    obFattEsente = true;
    QString primaReale;
    Importo totaleImponibile;
    for (const scIva& riga : ogIve->ocCollIva) {
        if (riga.osIva.compare(kIvaDaRipartire, Qt::CaseInsensitive) == 0)
            continue;
        if (!riga.obIvaEsente)
            obFattEsente = false;
        if (primaReale.isEmpty())
            primaReale = riga.osIva;
        totaleImponibile += riga.odImpon;
    }
    if (!ogIve->obEsiste(kIvaDaRipartire))
        return;
    if (primaReale.isEmpty())
        throw ErroreEsecuzione(NumeriErroreTotali::ArgomentoNonValido,
                               QStringLiteral("Non ci sono righe IVA su cui ripartire le spese"),
                               QStringLiteral("scCalcPiedeFat::RipartizioneIvaSpese"));

    if (!obFattEsente) {
        // Incidences of the taxable lines on the taxable total (exempt lines included in it); the last taxable
        // line takes the shortfall. A total of 0 gives every line 0, so the last one takes the whole amount.
        Importo somma, sommaPrima;
        scIva* ultima = nullptr;
        for (scIva& riga : ogIve->ocCollIva) {
            if (riga.osIva.compare(kIvaDaRipartire, Qt::CaseInsensitive) == 0 || riga.obIvaEsente)
                continue;
            const double quota = ggUtil().Dividi(100.0 * riga.odImpon.inDouble(), totaleImponibile.inDouble());
            riga.odIncid = Importo::daDouble(ggUtil().Arrotonda(quota, QStringLiteral("A"), 1, -3));
            sommaPrima = somma;
            somma += riga.odIncid;
            ultima = &riga;
        }
        if (ultima && Importo::daIntero(100) - somma >= Importo::daDecimillesimi(1))
            ultima->odIncid = Importo::daIntero(100) - sommaPrima;
    }
    ripartisci(primaReale);

    ogIve->ocCollIva.Rimuovi(kIvaDaRipartire);
    CalcoloScontoPagamento(m_stato.PrezziIvati, m_stato.NumDecMoneta);
    CalcoloIva(m_stato.PrezziIvati, m_stato.NumDecMoneta);
}

void scCalcPiedeFat::ripartisci(const QString& primaReale) {
    const int numDec = m_stato.NumDecMoneta;
    const bool ivati = prezziIvati();
    const scIva& da = ogIve->ogIva(kIvaDaRipartire);

    // Every real line with an incidence, or the first real line alone when the document is wholly exempt.
    QList<scIva*> riceventi;
    if (obFattEsente) {
        riceventi << &ogIve->ogIva(primaReale);
    } else {
        for (scIva& riga : ogIve->ocCollIva)
            if (riga.osIva.compare(kIvaDaRipartire, Qt::CaseInsensitive) != 0 && riga.odIncid > Importo())
                riceventi << &riga;
    }
    if (riceventi.isEmpty())
        return;

    // Goods move as they are; expenses move VAT excluded and, with VAT-inclusive prices, also with the receiving
    // line's VAT, so that both values stay in step when the VAT-inclusive ones are worked out again.
    const auto sposta = [&](const ImportiRiepilogo& origine, const std::function<ImportiRiepilogo&(scIva&)>& dove,
                            bool riga) {
        for (Membro m : {&ImportiRiepilogo::odSVal, &ImportiRiepilogo::odSValPerSco}) {
            const QList<Importo> q = quote(origine.*m, riceventi, numDec);
            for (qsizetype i = 0; i < riceventi.size(); ++i)
                dove(*riceventi[i]).*m += q[i];
        }
        const std::pair<Membro, Membro> spese[] = {
            {&ImportiRiepilogo::odSValSpese, &ImportiRiepilogo::odSValIvSpese},
            {&ImportiRiepilogo::odSValSpesePerSco, &ImportiRiepilogo::odSValIvSpesePerSco}};
        for (const auto& [netto, lordo] : spese) {
            const QList<Importo> q = quote(origine.*(ivati ? lordo : netto), riceventi, numDec);
            for (qsizetype i = 0; i < riceventi.size(); ++i) {
                scIva& c = *riceventi[i];
                ImportiRiepilogo& v = dove(c);
                v.*netto += q[i];
                if (ivati)
                    v.*lordo += c.obIvaEsente ? q[i]
                                              : q[i] + Importo::daDouble(util::CalcolaIva(
                                                           q[i].inDouble(), c.odAliquota.inDouble(), numDec));
                if (riga)
                    c.odSpeseRipart += q[i];
            }
        }
    };

    sposta(
        da, [](scIva& c) -> ImportiRiepilogo& { return c; }, true);
    for (const scControP& conto : da.ocCollControPte) {
        const QString& chiave = conto.osConto;
        for (scIva* c : riceventi)
            c->AssicuraCdcComp(chiave, QString(), QString());
        sposta(
            conto, [&](scIva& c) -> ImportiRiepilogo& { return c.ogControp(chiave); }, false);
        sposta(
            conto, [&](scIva& c) -> ImportiRiepilogo& { return c.ogCdcComp(chiave, QString(), QString()); }, false);
    }
}

} // namespace totals
