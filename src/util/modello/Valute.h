#pragma once

#include <QString>
#include <QVariant>

// Lire / Euro / document-currency conversion with the company's Lira/Euro rate and a document currency's own
// rate and operator, and rounding by the company's rounding tables ArrotLire and ArrotEuro.
// Optional arguments are variants: Empty means "not given" and takes the company default.
namespace util {

// The amount of a currency (default the company currency) in Euro. The Lira code uses gsCambioLiraEuro and
// gsOperCambio, the Euro code rate 1; another currency the given rate and operator (gsOperCambio when not given).
// With "/" the amount is divided by the rate, otherwise multiplied. Rounded by ArrotEuro when `daTabella`, else to
// `decimali` (default giNumDecEuro) by "A" when `arrotonda`. A zero rate to divide by raises DivisionePerZero.
double ConvertiInEuro(const QVariant& importo, const QVariant& cambio, const QVariant& operatore = QVariant(),
                      const QVariant& moneta = QVariant(), bool arrotonda = false,
                      const QVariant& decimali = QVariant(), bool daTabella = false);
// A Euro amount in a currency (default the company currency; in Lire for the Lira code): the inverse operation
// ("*" divides). A blank rate counts as 1; the Euro code uses rate 1. Rounded by ArrotLire when `daTabella`, else
// to `decimali` (default giNumDecLire) when `arrotonda`. A zero rate to divide by raises DivisionePerZero.
double ConvertiInLire(const QVariant& importo, const QVariant& cambio, const QVariant& operatore,
                      const QVariant& moneta = QVariant(), bool arrotonda = false,
                      const QVariant& decimali = QVariant(), bool daTabella = false);

// The values ConvertiValuta fills.
struct ValoriValuta {
    double lire = 0;
    double euro = 0;
    double documento = 0;
};

// Converts an amount between the document currency, the Lira and the Euro (kind "M": the amount is a base amount,
// Lire when `base` is "L", else Euro; kind "E": in the document currency, the Euro value leads; any other kind:
// in the document currency, the Lire value leads). `catena` computes the second base value from the first one
// after its rounding. Answers the document value for kind "M", otherwise the Lire value when the company currency
// is the Lira and the Euro value when it is not.
double ConvertiValuta(const QVariant& importo, const QVariant& cambio, const QString& operatore, const QVariant& moneta,
                      ValoriValuta& valori, bool arrotondaLire, bool arrotondaEuro, bool arrotondaDocumento,
                      const QVariant& decimaliLire = QVariant(), const QVariant& decimaliEuro = QVariant(),
                      const QVariant& decimaliDocumento = QVariant(), bool lireDaTabella = false,
                      bool euroDaTabella = false, const QString& tipo = QStringLiteral("E"),
                      const QString& base = QStringLiteral("E"), bool catena = false);

// A Lire amount in Euro: rounded by ArrotEuro when `daTabella`, else to `decimali` (default giNumDecEuro) when
// `arrotonda`.
double ImportoInEuro(const QVariant& importo, bool daTabella, bool arrotonda, const QVariant& decimali = QVariant());
// A Euro amount in Lire: rounded by ArrotLire when `daTabella`, else to `decimali` (default giNumDecLire).
double ImportoInLire(const QVariant& importo, bool daTabella, bool arrotonda, const QVariant& decimali = QVariant());

// The amount rounded by the Lire table (`tipo` "L") or the Euro table (anything else): to a multiple of the step of
// the first band whose bound FinoA is not below it (the last band above every bound), by the band's mode. A table
// that is empty, or whose first band has the mode "Nessuno", rounds by "A" to the currency's decimals.
// Each table is read once, on the primary connection, and kept until AzzeraTabArrot.
double ArrotondaValuta(const QVariant& importo, const QString& tipo);

// Forgets the tables read so far; the company settings reader calls it, so a re-read of the settings also re-reads
// the tables at their next use.
void AzzeraTabArrot();

} // namespace util
