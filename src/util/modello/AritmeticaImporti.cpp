/*
 * Turns discount texts, rates, prices and quantities into amounts, in doubles and with no state
 * kept between calls. The variant routines read their arguments through NumeroDa or hand them on
 * to a sibling, and round through ArrotondaDecimali. A cascade text is checked as a whole, then
 * cut into signed terms applied in turn to a running percentage. ScorporaIva tests its result with
 * CalcolaIva, so both must go on taking their rounding from the same company option.
 */
#include "AritmeticaImporti.h"

#include "ValoriCampo.h"

#include "LetturaNumeri.h"

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"

#include <cmath>

namespace util {

namespace {

const QString ModoVicino = QStringLiteral("A");
constexpr int DecimaliRumore = 8; // rounding that only removes floating-point noise

bool eSegno(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The VAT routines round away from zero unless the company option asks for the nearest and there are cents.
bool ivaAlPiuVicino(int decimali) {
    // The option is read at each call, so a change takes effect at the next calculation. With 0 or
    // 1 decimals the answer is false whatever it holds.
    return shell::globali().gsArrotIvaEuro.compare(QStringLiteral("S"), Qt::CaseInsensitive) != 0 && decimali >= 2;
}

// The signed term of a cascade as a number: blanks dropped, a lone sign or nothing is 0.
double valoreTermine(QString termine) {
    termine.remove(QLatin1Char(' '));
    if (termine.isEmpty() || (termine.size() == 1 && eSegno(termine[0])))
        return 0;
    const auto n = UtilGenerali::LeggiNumero(termine);
    if (!n)
        throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"),
                               QStringLiteral("ScontoEquivalente"));
    return *n;
}

// importo - importo * percentuale / 100, rounded by "A" to `decimali` when `arrotonda`, else to 8 decimals.
double scontato(double importo, double percentuale, int decimali, bool arrotonda) {
    const double v = importo - importo * percentuale / 100;
    return ArrotondaDecimali(v, ModoVicino, arrotonda ? decimali : DecimaliRumore);
}

// t is the discount reached so far and the term works on the remainder, 100 - t. From t = 20 a
// term of 10 gives 100 - 80 * 90 / 100 = 28, not 30.
double applicaTermine(double t, double termine) {
    return 100 - (100 - t) * (100 - termine) / 100;
}

QString testoElemento(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A number joins as the user would type it: decimal comma.
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return v.toString().trimmed();
    }
}

} // namespace

bool ScontoCompostoValido(const QString& sconto) {
    QString t = sconto;
    // Blanks go first so that two signs parted only by a blank, as in "10+ -5", are still found as
    // a pair.
    t.remove(QLatin1Char(' '));
    for (const char* doppio : {"+-", "-+", "--", "++"})
        if (t.contains(QLatin1String(doppio)))
            return false;
    static const QString ammessi = QStringLiteral("1234567890+- ,");
    for (QChar c : t)
        if (!ammessi.contains(c))
            return false;
    return true;
}

double ScontoEquivalente(const QString& sconto, bool& errore, double partenza, int decimali) {
    errore = false;
    if (sconto.trimmed().isEmpty())
        return partenza;
    if (!ScontoCompostoValido(sconto)) {
        errore = true;
        return partenza;
    }
    try {
        double t = partenza;
        QString termine;
        // A term is closed by the sign that starts the next one or by the end of the text. In
        // "10+5" the "+" closes "10" and t becomes 10; the "5", being last, completes "+5" and t
        // becomes 14.5. A leading sign closes an empty term, which counts 0.
        for (qsizetype i = 0; i < sconto.size(); ++i) {
            const QChar c = sconto[i];
            const bool ultimo = i == sconto.size() - 1;
            if (!eSegno(c) && !ultimo) {
                termine += c;
                continue;
            }
            // The last character gets here even when it belongs to the number, so a digit must be
            // added before the term is read; a final comma or blank is dropped.
            if (ultimo && c.isDigit())
                termine += c;
            const double s = valoreTermine(termine);
            if (s != 0)
                t = applicaTermine(t, s);
            // The sign starts the next term; a trailing one adds nothing.
            termine = eSegno(c) ? QString(c) : QString();
        }
        if (!std::isfinite(t))
            throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"),
                                   QStringLiteral("ScontoEquivalente"));
        if (decimali != SenzaArrotondamento)
            t = ArrotondaDecimali(t, ModoVicino, decimali);
        return t;
    } catch (const std::exception&) {
        errore = true;
        return partenza;
    }
}

double ScontoEquivalente(const QString& sconto, double partenza, int decimali) {
    bool errore = false;
    return ScontoEquivalente(sconto, errore, partenza, decimali);
}

QString UnisciSconti(const QVariantList& sconti) {
    QString risultato;
    for (const QVariant& v : sconti) {
        const QString s = testoElemento(v);
        if (s.isEmpty() || s == QLatin1String("0"))
            continue;
        if (!risultato.isEmpty() && !eSegno(s[0]))
            risultato += QLatin1Char('+');
        risultato += s;
    }
    return risultato;
}

double CalcolaIva(const QVariant& imponibile, const QVariant& aliquota, int decimali) {
    const double a = NumeroDa(imponibile, "CalcolaIva");
    const double iva = a * NumeroDa(aliquota, "CalcolaIva") / 100;
    // The option "S" and the mode "S" are different things: the mode rounds up and "I" rounds
    // down, so the sign of the taxable amount picks the one leading away from zero at a positive
    // rate. 10.01 at 22 % is 2.2022, which "S" makes 2.21 and "A" 2.20.
    const QString modo = ivaAlPiuVicino(decimali) ? ModoVicino : (a >= 0 ? QStringLiteral("S") : QStringLiteral("I"));
    return ArrotondaDecimali(iva, modo, decimali);
}

double AggiungiIva(const QVariant& importo, const QVariant& aliquota, int decimali, const QString& modo) {
    const double a = NumeroDa(importo, "AggiungiIva");
    const double r = NumeroDa(aliquota, "AggiungiIva");
    if (r == 0)
        return a;
    // The VAT is worked out on the rounded amount and the sum is not rounded again: by "A" at 2
    // decimals, 0.025 at 22 % gives 0.03 + 0.01 = 0.04.
    const double arrotondato = ArrotondaDecimali(a, modo, decimali);
    return arrotondato + CalcolaIva(arrotondato, r, decimali);
}

double ScorporaIva(const QVariant& lordo, const QVariant& aliquota, int decimali) {
    const double g = NumeroDa(lordo, "ScorporaIva");
    const double r = NumeroDa(aliquota, "ScorporaIva");
    if (r == 0)
        return g;
    const double quoziente = DividiControllato(g * 100, r + 100, "ScorporaIva");
    // Truncating leaves room for a VAT rounded away from zero: 10 at 22 % is 8.1967, cut to 8.19;
    // its VAT of 1.8018 goes up to 1.81 and the two make 10.
    if (!ivaAlPiuVicino(decimali))
        return ArrotondaDecimali(quoziente, QStringLiteral("T"), decimali);
    const double imponibile = ArrotondaDecimali(quoziente, ModoVicino, decimali);
    // Two roundings to the nearest can overshoot: 0.08 at 22 % is 0.0656, rounded to 0.07, whose
    // VAT of 0.02 makes 0.09, so 0.06 is answered.
    const double somma = imponibile + CalcolaIva(imponibile, r, decimali);
    // Taxable part and VAT must not add up to more than the amount: then the taxable part is truncated.
    if (shell::ConfrontaValori(somma, g, -DecimaliRumore) == 1)
        return ArrotondaDecimali(quoziente, QStringLiteral("T"), decimali);
    return imponibile;
}

double ApplicaSconto(const QVariant& importo, const QVariant& percentuale, int decimali, bool arrotonda) {
    const double a = NumeroDa(importo, "ApplicaSconto");
    return scontato(a, NumeroDa(percentuale, "ApplicaSconto"), decimali, arrotonda);
}

double TogliSconto(const QVariant& netto, const QVariant& percentuale, int decimali, bool arrotonda) {
    const double a = NumeroDa(netto, "TogliSconto");
    const double p = NumeroDa(percentuale, "TogliSconto");
    if (p == 100)
        return arrotonda ? ArrotondaDecimali(a, ModoVicino, decimali) : a;
    const double v = DividiControllato(a, 100 - p, "TogliSconto") * 100;
    return ArrotondaDecimali(v, ModoVicino, arrotonda ? decimali : DecimaliRumore);
}

// A bool and an int convert into each other silently, so a call with the last two arguments in
// ApplicaSconto's order still compiles but means something else.
double ScontoImporto(const QVariant& importo, const QVariant& percentuale, bool arrotonda, int decimali) {
    return ApplicaSconto(importo, percentuale, decimali, arrotonda);
}

double LordoImporto(const QVariant& netto, const QVariant& percentuale, bool arrotonda, int decimali) {
    return TogliSconto(netto, percentuale, decimali, arrotonda);
}

double ImportoNettoRiga(const QVariant& prezzo, const QVariant& quantita, const QVariant& percentuale, bool arrotonda,
                        int decimali) {
    // With `arrotonda` the unit price is rounded before it is multiplied: 0.99 less 10 % is 0.891,
    // so 100 pieces at 2 decimals make 89, not 89.1.
    return NumeroDa(quantita, "ImportoNettoRiga") * ScontoImporto(prezzo, percentuale, arrotonda, decimali);
}

double ImportoNettoRiga(double prezzo, double quantita, double percentuale, bool arrotonda, int decimali) {
    return quantita * scontato(prezzo, percentuale, decimali, arrotonda);
}

double QtaDaImportoNetto(const QVariant& prezzo, const QVariant& totale, const QVariant& percentuale, bool arrotonda,
                         int decimali) {
    // The flag is false so that the division uses the net price at 8 decimals; the 0 passed as
    // decimals then has no effect. `arrotonda` and `decimali` concern the quantity alone.
    const double prezzoNetto = ScontoImporto(prezzo, percentuale, false, 0);
    const double q = DividiControllato(NumeroDa(totale, "QtaDaImportoNetto"), prezzoNetto, "QtaDaImportoNetto");
    return arrotonda ? ArrotondaDecimali(q, ModoVicino, decimali) : q;
}

double PrezzoDaImportoNetto(const QVariant& totale, const QVariant& quantita, const QVariant& percentuale,
                            bool arrotonda, int decimali) {
    const double unitario = DividiControllato(NumeroDa(totale, "PrezzoDaImportoNetto"),
                                              NumeroDa(quantita, "PrezzoDaImportoNetto"), "PrezzoDaImportoNetto");
    return LordoImporto(unitario, percentuale, arrotonda, decimali);
}

QVariant InteroInVariant(const QVariant&, qint16 intero) {
    return QVariant::fromValue<qint16>(intero);
}

} // namespace util
