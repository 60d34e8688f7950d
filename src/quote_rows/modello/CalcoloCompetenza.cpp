/*
 * Shares an amount over accrual units, by day or by month, and separates the parts falling before,
 * inside and after an accounting period. UnitaCompetenza measures the distances the split needs,
 * while PeriodoContabile works out bounds of the kind the split takes as inizio and fine. The
 * outer parts are rounded first and the middle one takes what is left.
 */
#include "CalcoloCompetenza.h"

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MenuClient.h"
#include "UtilGenerali.h"

namespace quote_rows {

int UnitaCompetenza(const QDate& da, const QDate& a, bool giornaliera) {
    if (giornaliera)
        return static_cast<int>(da.daysTo(a));
    // 31 January to 1 February counts 1, and two dates in the same month count 0.
    return (a.year() - da.year()) * 12 + (a.month() - da.month());
}

QuoteCompetenza CalcolaQuoteCompetenza(const QDate& da, const QDate& a, double totale, bool giornaliera,
                                       const QDate& inizio, const QDate& fine, int decimali) {
    QuoteCompetenza quote;
    // The distance leaves out one end, hence the 1 added: January to December is 11 months apart
    // but 12 units.
    const int unita = UnitaCompetenza(da, a, giornaliera) + 1;
    // An end before the start leaves no unit to share the amount over.
    if (unita < 1)
        return quote;
    const UtilGenerali& u = ggUtil();
    auto quota = [&](int fuori) { return u.Arrotonda(totale / unita * fuori, QStringLiteral("A"), 1, -decimali); };
    double precedenti = 0, successivi = 0;
    if (da < inizio) {
        // No 1 is added here, because the unit holding inizio belongs to the period: 1200 from
        // November to October, with the period starting in January, gives 1200 / 12 * 2 = 200.
        precedenti = a < inizio ? totale : quota(UnitaCompetenza(da, inizio, giornaliera));
        quote.precedenti = precedenti;
    }
    if (a > fine) {
        successivi = da > fine ? totale : quota(UnitaCompetenza(fine, a, giornaliera));
        quote.successivi = successivi;
    }
    // Subtracting puts the rounding difference here: 100 over 3 months with 1 outside gives 33.33
    // and 66.67 at 2 decimals.
    quote.corrente = totale - successivi - precedenti;
    quote.calcolate = true;
    return quote;
}

void PeriodoContabile(int anno, QDate& inizio, QDate& fine) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    int annoContabile = 0;
    inizio = QDate();
    fine = QDate();
    if (g.ggMenuClient) {
        try {
            annoContabile = u.ValoreInteger(g.ggMenuClient->LeggiParametro(QStringLiteral("CoGe.AnnoCorr"), QString()));
        } catch (const ErroreEsecuzione&) {
            // A year out of range is no year: the bounds stay where they are.
            annoContabile = 0;
        }
        inizio = u.ValoreData(g.ggMenuClient->LeggiParametro(QStringLiteral("CoGe.DataInizCont"), QString()));
        fine = u.ValoreData(g.ggMenuClient->LeggiParametro(QStringLiteral("CoGe.DataFineCont"), QString()));
    }
    // One unreadable bound discards the other too, so a configured date is never paired with a
    // calendar one.
    if (!inizio.isValid() || !fine.isValid()) {
        inizio = QDate(anno, 1, 1);
        fine = QDate(anno, 12, 31);
        return;
    }
    if (annoContabile > 0 && annoContabile != anno) {
        // Both bounds move by the same years, so a period across two calendar years stays one period.
        const int scarto = anno - annoContabile;
        // With accounting year 2023 and anno 2025, 1 July 2023 to 30 June 2024 becomes 1 July 2025
        // to 30 June 2026.
        inizio = u.ComponiData(inizio.day(), inizio.month(), inizio.year() + scarto);
        fine = u.ComponiData(fine.day(), fine.month(), fine.year() + scarto);
    }
}

} // namespace quote_rows
