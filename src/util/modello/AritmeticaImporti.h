#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The shared arithmetic on which every amount of a quote rests: cascade-discount texts, VAT added, computed and
// extracted, a percentage discount applied and removed, and the row routines that turn unit price, quantity,
// discount and row total into one another. Amount arguments are variants holding numbers or Italian number texts
// (see NumeroDa); results are doubles; every rounding goes through the utility component's Arrotonda.
// Unless a routine says otherwise, a text that is not a number, a zero divisor or a rounding failure raises
// ErroreEsecuzione to the caller.
namespace util {

// The decimals value that asks ScontoEquivalente not to round.
constexpr int SenzaArrotondamento = -999;

// What a row's quantity, unit price and total are brought into agreement from.
enum class BaseCalcolo {
    PrezzoSeDato,   // the unit price when it is not 0, else the total (after a quantity or a discount changed)
    PrezzoUnitario, //
    Totale,         //
};

// True when the text is a valid cascade of signed percentages ("10+5-2", "12,5"): blanks ignored, only
// "1234567890+- ," allowed, never two signs in a row. The empty text is valid (no discount).
bool ScontoCompostoValido(const QString& sconto);

// The single percentage equal to the cascade, applied from `partenza`: t := 100 - (100 - t) * (100 - s) / 100 for
// each signed term s ("10+5" is 14.5, "10-2" is 8.2), rounded by "A" to `decimali` unless SenzaArrotondamento.
// Raises nothing: an invalid text or any failure sets `errore` and answers `partenza` (callers then show
// "Sconto non valido"); an empty text answers `partenza` with `errore` false.
double ScontoEquivalente(const QString& sconto, bool& errore, double partenza = 0, int decimali = 6);
double ScontoEquivalente(const QString& sconto, double partenza = 0, int decimali = 6);

// One cascade text from the elements in order: each trimmed, empty and "0" skipped, "+" put between terms
// unless the next one begins with a sign. {10, "", 0, 5, -2} gives "10+5-2".
QString UnisciSconti(const QVariantList& sconti);

// The VAT on the taxable amount: imponibile * aliquota / 100, rounded to `decimali` by "A" unless the company
// option gsArrotIvaEuro is "S" or the decimals are 0 or 1; then away from zero ("S" up, "I" for a negative amount).
double CalcolaIva(const QVariant& imponibile, const QVariant& aliquota, int decimali);

// The amount plus its VAT: the amount rounded to `decimali` by `modo`, plus CalcolaIva of that.
// A rate of 0 gives the amount unchanged and unrounded.
double AggiungiIva(const QVariant& importo, const QVariant& aliquota, int decimali,
                   const QString& modo = QStringLiteral("A"));

// The taxable part of a VAT-inclusive amount, rounded to `decimali` ("A", or truncated when the VAT option is "S"
// or the decimals are 0 or 1). When taxable plus its VAT would exceed the amount, the taxable part is truncated
// instead. A rate of 0 gives the amount unchanged.
double ScorporaIva(const QVariant& lordo, const QVariant& aliquota, int decimali);

// importo - importo * percentuale / 100, rounded by "A" to `decimali` when `arrotonda`, else to 8 decimals.
double ApplicaSconto(const QVariant& importo, const QVariant& percentuale, int decimali, bool arrotonda);
// The amount before `percentuale` was taken off: netto / (100 - percentuale) * 100, rounded as ApplicaSconto.
// At exactly 100 % the amount itself (rounded to `decimali` when `arrotonda`).
double TogliSconto(const QVariant& netto, const QVariant& percentuale, int decimali, bool arrotonda);
// ApplicaSconto and TogliSconto with the flag before the decimals.
double ScontoImporto(const QVariant& importo, const QVariant& percentuale, bool arrotonda, int decimali);
double LordoImporto(const QVariant& netto, const QVariant& percentuale, bool arrotonda, int decimali);

// Row total: quantita * ScontoImporto(prezzo, percentuale, arrotonda, decimali); the product is not rounded.
double ImportoNettoRiga(const QVariant& prezzo, const QVariant& quantita, const QVariant& percentuale, bool arrotonda,
                        int decimali);
// The same of numbers already read, for the loops that work out every row of a document.
double ImportoNettoRiga(double prezzo, double quantita, double percentuale, bool arrotonda, int decimali);
// The quantity that gives the row total at the net unit price (net price at 8 decimals); rounded by "A" to
// `decimali` when `arrotonda`. A net price of 0 raises DivisionePerZero.
double QtaDaImportoNetto(const QVariant& prezzo, const QVariant& totale, const QVariant& percentuale, bool arrotonda,
                         int decimali);
// The gross unit price that gives the row total: LordoImporto(totale / quantita, ...). A quantity of 0 raises
// DivisionePerZero.
double PrezzoDaImportoNetto(const QVariant& totale, const QVariant& quantita, const QVariant& percentuale,
                            bool arrotonda, int decimali);

// The integer as a variant 16-bit integer (the first argument plays no part).
QVariant InteroInVariant(const QVariant& qualsiasi, qint16 intero);

} // namespace util
