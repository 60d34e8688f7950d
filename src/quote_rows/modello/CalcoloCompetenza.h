#pragma once

#include <QDate>
#include <optional>

// The split of a row's amount over an accrual period: the years before the company's accounting period, the
// period itself and the years after it.
namespace quote_rows {

struct QuoteCompetenza {
    bool calcolate = false;           // false: a period of no unit (end before start), nothing to show
    std::optional<double> precedenti; // years before the accounting period; none when the period starts in it
    double corrente = 0;              // the accounting period: the amount less the other two, not rounded
    std::optional<double> successivi; // years after it; none when the period ends in it
};

// Units from `da` to `a`: days, or months by calendar month (the days of the month not counting).
int UnitaCompetenza(const QDate& da, const QDate& a, bool giornaliera);

// Splits `totale` over the units from `da` to `a` (both included) against the accounting period `inizio` to
// `fine`: each quota of other years is the amount divided by the units, times the units that fall outside,
// rounded to `decimali` decimals (half away from zero); the whole amount when the period lies entirely outside.
QuoteCompetenza CalcolaQuoteCompetenza(const QDate& da, const QDate& a, double totale, bool giornaliera,
                                       const QDate& inizio, const QDate& fine, int decimali);

// The company's accounting period moved into year `anno`: the menu parameters "CoGe.AnnoCorr",
// "CoGe.DataInizCont" and "CoGe.DataFineCont", both bounds shifted by the years from the accounting year to
// `anno` (day and month kept). Without readable bounds the calendar year `anno`; without a readable year the
// bounds as they are.
void PeriodoContabile(int anno, QDate& inizio, QDate& fine);

} // namespace quote_rows
