// The expenses whose VAT follows the goods, shared out over the real VAT lines.
#include "RipartizioneSpese.h"

#include "ErroriTotali.h"
#include "scIve.h"

#include "AritmeticaImporti.h"
#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

#include <functional>

namespace totals {

namespace {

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

bool Ripartire(const scIva& riga) {
    return riga.osIva.compare(IvaDaRipartire(), Qt::CaseInsensitive) == 0;
}

// Incidences of the taxable lines on the taxable total (exempt lines included in it); the last taxable line takes
// the shortfall. A total of 0 gives every line 0, so the last one takes the whole amount.
void Incidenze(scIve& ive) {
    Importo totaleImponibile;
    for (const scIva& riga : ive.ocCollIva)
        if (!Ripartire(riga))
            totaleImponibile += riga.odImpon;
    Importo somma, sommaPrima;
    scIva* ultima = nullptr;
    for (scIva& riga : ive.ocCollIva) {
        if (Ripartire(riga) || riga.obIvaEsente)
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

// Moves what the line to apportion holds, and its accounts', to the receiving lines.
void SpostaSuiRiceventi(const scIva& da, const QList<scIva*>& riceventi, int numDec, bool ivati) {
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

} // namespace

const QString& IvaDaRipartire() {
    static const QString chiave = QStringLiteral("~§~Ç");
    return chiave;
}

bool SoloLineeEsenti(const scIve& ive) {
    for (const scIva& riga : ive.ocCollIva)
        if (!Ripartire(riga) && !riga.obIvaEsente)
            return false;
    return true;
}

void RipartisciSpese(scIve& ive, bool soloEsenti, int numDec, bool ivati) {
    scIva* primaReale = nullptr;
    for (scIva& riga : ive.ocCollIva)
        if (!Ripartire(riga)) {
            primaReale = &riga;
            break;
        }
    if (!primaReale)
        throw ErroreEsecuzione(NumeriErroreTotali::ArgomentoNonValido,
                               QStringLiteral("Non ci sono righe IVA su cui ripartire le spese"),
                               QStringLiteral("scCalcPiedeFat::RipartizioneIvaSpese"));
    if (!soloEsenti)
        Incidenze(ive);
    const scIva& da = ive.ogIva(IvaDaRipartire());

    // Every real line with an incidence, or the first real line alone when the document is wholly exempt.
    QList<scIva*> riceventi;
    if (soloEsenti) {
        riceventi << primaReale;
    } else {
        for (scIva& riga : ive.ocCollIva)
            if (!Ripartire(riga) && riga.odIncid > Importo())
                riceventi << &riga;
    }
    if (!riceventi.isEmpty())
        SpostaSuiRiceventi(da, riceventi, numDec, ivati);
    ive.ocCollIva.Rimuovi(IvaDaRipartire());
}

} // namespace totals
