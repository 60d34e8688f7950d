#pragma once

#include "Importo.h"

#include <QDate>
#include <QList>
#include <QString>

namespace totals {

// The state of the due-date schedule, one for the whole program: CalcScadenze resets it at its start,
// AggErroreScad adds to it, and CalcScadenze hands the count and the text to its caller at its end.
struct StatoScadenze {
    int miNumErrori = 0; // every error of the current computation, also past the 30th
    QString msErrori;    // at most 30 lines, then one row of dots
    QString msFase;      // the step written into each line: "Calcolo scadenze"
};

// The program's one schedule state.
StatoScadenze& statoScadenze();

// Charge modes of CalcScadenze.
namespace TipoSpeseScad {
constexpr int Calcolate = 1; // the schedule works out one charge per instalment
constexpr int Date = 2;      // the caller gives the charges, already contained in the amount
} // namespace TipoSpeseScad

// The instalments of a document's payment terms (row `psPagamento` of Pagamenti) for the customer
// psGruppo-psMastro-psConto (its months without due dates in PianoConti): due dates, amounts rounded to
// piNumDec decimals and, in charge mode 1, a charge on each instalment (puPercSpesa per cent of it, rounded
// with psModoArrot and puPassoArrot, kept between pdSpesaMin and pdSpesaMax; 0 = no bound). Mode 2: the
// caller's charges in pvSpeseRate (1..n) are part of pdImporto. In modes 1 and 2 each amount includes its charge.
// The arrays are resized to 0..N, element 0 unused (empty date, 0). Never raises: failures become lines of
// psErrori counted in piNumErrori, and the outputs reached before the failure stay. An empty payment code
// gives N = 0 and leaves the other outputs alone; an unknown payment code records no error and writes nothing.
void CalcScadenze(const QDate& pdDataDoc, double pdImporto, double pdIva, const QString& psPagamento,
                  const QString& psGruppo, const QString& psMastro, const QString& psConto, int piNumDec,
                  QList<QDate>& pdDateScad, QList<double>& pdImportiScad, int& piNumRate, int& piNumErrori,
                  QString& psErrori, int piTipoSpese, const Importo& puPercSpesa, QList<double>& pvSpeseRate,
                  const Importo& puPassoArrot, const QString& psModoArrot, double pdSpesaMin, double pdSpesaMax,
                  QDate& pdDataDecorrenza);

// pdValore kept between the bounds (a bound of 0 or below is none); compared at 8 decimals, so a value equal
// to a bound there is not moved.
double LimitaImporto(double pdMinimo, double pdMassimo, double pdValore);

// Appends one error line ("Errore n°" number " : " description " in " step) to the schedule's error text, the
// dots after 30 lines, and counts the error.
void AggErroreScad(long plNumero, const QString& psDescrizione);

// The date of an OLE date number (days since 30 December 1899, the fraction being the time of day, dropped);
// and the number of a date. An invalid date is 0.
QDate DataDaOle(double pdData);
double OleDaData(const QDate& pdData);

} // namespace totals
