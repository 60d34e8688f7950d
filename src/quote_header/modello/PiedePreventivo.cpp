/*
 * Computes a stored quote's footer through the totals engine and formats or converts the amounts
 * for display. The calculation gives either a complete footer or an error text with `calcolato`
 * left false, so callers check that flag before using the amounts. The other functions are
 * independent of it and take plain values; an empty optional from them means there is nothing to
 * show.
 */
#include "PiedePreventivo.h"

#include "CifreEsatte.h"
#include "Globali.h"
#include "Importo.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"
#include "ValoriCampo.h"
#include "Valute.h"
#include "scCalcPiedeFat.h"

namespace quote_header {

namespace {

// The first total past the digits kept exact, by the caption the header shows it under; empty when none is.
QString TotaleOltreLeCifre(const totals::scCalcPiedeFat& motore) {
    // The order decides which caption is reported: if both the goods total and the document total
    // are too large, the message names "Totale Merce". The pointers refer to members of `motore`,
    // so no amount is copied.
    const std::pair<const char*, const ::Importo*> totali[] = {{"Totale Merce", &motore.odTotMerce},
                                                               {"Totale Spese", &motore.odTotSpese},
                                                               {"Totale Imponibile", &motore.odTotImponibile},
                                                               {"Totale Iva", &motore.odTotIva},
                                                               {"Totale Documento", &motore.odTotFattura}};
    for (const auto& [didascalia, importo] : totali)
        if (CifreEsatte::Oltre(*importo))
            return QString::fromUtf8(didascalia);
    return QString();
}

} // namespace

PiedePreventivo CalcolaPiede(int anno, long numero, double percRitAcc) {
    const auto& g = shell::globali();
    totals::scCalcPiedeFat motore;
    // The table names and the no-rows option are inputs of the engine and have to be set before
    // CalcPiedeFat runs.
    motore.osTabTesta = g.gsTabTesta;
    motore.osTabDett = g.gsTabDett;
    motore.osTabLiv = g.gsTabLiv;
    motore.osTabSpese = g.gsTabSpese;
    motore.obErrNoDett = false; // a quote without rows is no error
    motore.CalcPiedeFat(anno, numero, false, percRitAcc);
    PiedePreventivo piede;
    if (motore.oiNumErrori > 0) {
        // the engine's lines end with their own line break
        piede.errori = motore.osErrori;
        // Adds the closing line break only if it is missing, so a caller can append further lines
        // without joining two messages.
        if (!piede.errori.endsWith(QLatin1String("\r\n")))
            piede.errori += QStringLiteral("\r\n");
        return piede;
    }
    // a total past them would be shown and stored with wrong cents: the footer is refused whole
    if (const QString totale = TotaleOltreLeCifre(motore); !totale.isEmpty()) {
        // The limit quoted depends on the currency's decimals, which is why it is taken from the
        // engine's state after the calculation.
        piede.errori = QStringLiteral("Il valore del campo %1 è troppo grande: le cifre restano esatte fino a %2\r\n")
                           .arg(totale, CifreEsatte::Massimo(motore.statoCalcolo().NumDecMoneta));
        return piede;
    }
    // Reached only after both refusals, so the flag never accompanies a partial footer. The
    // conversion to double also comes after the digit check, which has to see the engine's exact
    // amounts.
    piede.calcolato = true;
    piede.decimali = motore.statoCalcolo().NumDecMoneta;
    piede.totDocum = motore.odTotFattura.inDouble();
    piede.totImpon = motore.odTotImponibile.inDouble();
    piede.totIva = motore.odTotIva.inDouble();
    piede.totMerce = motore.odTotMerce.inDouble();
    piede.totSpese = motore.odTotSpese.inDouble();
    piede.imponRitAcc = motore.odTotImpRitAcc.inDouble();
    piede.ritAcc = motore.odRitAcc.inDouble();
    return piede;
}

// The mask ends in "^" where ImportoTotale has "0". That one character is the whole difference
// between them: it leaves a zero amount blank.
QString ImportoPiede(double valore, int decimali) {
    return ggUtil().MascheraNumero(valore, decimali, QString(), false, QStringLiteral("#,##^"), 0, QString(),
                                   QStringLiteral("0"));
}

QString ImportoTotale(double valore, int decimali) {
    return ggUtil().MascheraNumero(valore, decimali, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0"));
}

QString ImportoDitta(const QVariant& valore) {
    // a number, or a text as the database gives it (decimal point, no thousands)
    bool numero = false;
    const double d = valore.isNull() ? 0 : valore.toDouble(&numero);
    return numero ? ImportoPiede(d, shell::globali().giNumDecMonDitta) : QString();
}

std::optional<double> TotaleInMonetaDitta(const TestataPreventivo& testata, double totale, const QString& operatore) {
    // Currency codes are compared trimmed and without regard to case, so " eur" and "EUR" count as
    // the same currency and no conversion is made.
    if (testata.moneta.trimmed().compare(shell::globali().gsMonetaDitta.trimmed(), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    util::ValoriValuta valori;
    // Only the returned amount is used; `valori` is needed by the call and discarded.
    return util::ConvertiValuta(totale, testata.cambio, operatore, testata.moneta, valori, true, true, true, QVariant(),
                                QVariant(), QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"));
}

std::optional<double> RitenutaMostrata(double imponibile, double codice, int decimali) {
    // A zero code ends the function before any tax is calculated.
    if (shell::ConfrontaValori(codice, 0.0, -8) == 0)
        return std::nullopt;
    ::Importo importo = ::Importo::daDouble(imponibile);
    double ritenuta = util::CalcolaRitenuta(importo, codice, decimali);
    ritenuta = ggUtil().Arrotonda(ritenuta, QStringLiteral("A"), 1, -decimali);
    // Tested again after rounding, so a tax that rounds to zero gives no value rather than a
    // displayed 0.
    if (shell::ConfrontaValori(ritenuta, 0.0, -8) == 0)
        return std::nullopt;
    return ritenuta;
}

} // namespace quote_header
