// Numbers of UtilGenerali: Italian number texts, rounding on the decimal value, division.
#include "UtilGenerali.h"

#include "DecimaleC.h"
#include "ErroreEsecuzione.h"
#include "Varianti.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using Intero128 = __int128;

// A finite double as the decimal it stands for: mantissa (at most 15 digits) x 10^esponente.
struct Decimale {
    long long mantissa = 0;
    int esponente = 0;
};

// For 2.675 the text is "2.67500000000000e+00"; its digits give 267500000000000 with exponent -14,
// and dropping the zeros leaves 2675 with exponent -3. Callers pass finite values only, since the
// parsing needs the "e".
Decimale decimaleDi(double valore) {
    // 15 significant digits drop the binary artefact: 2.675 is 2.67499999... in binary, 2.67500000000000 here.
    // to_chars rounds exactly as printf's "%.14e" does, without its cost (every rounding comes through here).
    char testo[40];
    const std::to_chars_result fine =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, 14);
    const char* e = std::find(testo, fine.ptr, 'e');
    Decimale d;
    // from_chars refuses a leading "+", so that sign is stepped over; a "-" is left for it to
    // read.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fine.ptr, d.esponente);
    d.esponente -= 14;
    long long m = 0;
    for (const char* p = testo; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            m = m * 10 + (*p - '0');
    d.mantissa = testo[0] == '-' ? -m : m;
    // A short mantissa keeps the later 128-bit products small. The test for zero is needed because
    // 0 % 10 is 0 and the loop would not end.
    while (d.mantissa != 0 && d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        ++d.esponente;
    }
    return d;
}

Intero128 potenzaDieci(int n) {
    Intero128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Goes through a text such as "268e-2" instead of multiplying by a power of ten, because 0.01 has
// no exact double and would bring the binary error back.
double doubleDi(Intero128 mantissa, int esponente) {
    const bool negativo = mantissa < 0;
    if (negativo)
        mantissa = -mantissa;
    char cifre[64];
    int n = 0;
    // The digits come out last first and are reversed below. The body runs at least once, so a
    // zero still gives one digit.
    do {
        cifre[n++] = static_cast<char>('0' + static_cast<int>(mantissa % 10));
        mantissa /= 10;
    } while (mantissa != 0);
    char testo[96];
    char* p = testo;
    if (negativo)
        *p++ = '-';
    while (n > 0)
        *p++ = cifre[--n];
    *p++ = 'e';
    p = std::to_chars(p, testo + sizeof testo, esponente).ptr;
    // from_chars gives the double nearest to the exact decimal result, as strtod does, whatever the locale.
    double risultato = 0;
    if (std::from_chars(testo, p, risultato).ec == std::errc::result_out_of_range)
        return esponente > 0 ? (negativo ? -HUGE_VAL : HUGE_VAL) : (negativo ? -0.0 : 0.0);
    return risultato;
}

constexpr int LimiteEsponente = 22; // 10^22 x 15 digits still fits 128 bits

} // namespace

// Counts in whole steps with integers: value and step become decimals, their quotient is the
// number of steps and the remainder decides the rounding. The step is |passo| x 10^esponente. For
// 2.675 with passo 1 and esponente -2, 2675 / 10 gives 267 with remainder 5, so mode "A" makes it
// 268 and the result 2.68.
double UtilGenerali::Arrotonda(double valore, const QString& modo, double passo, int esponente, qint32*) const {
    const QString m = modo.trimmed().toUpper();
    // An unknown mode returns the value untouched; reading the first letter of the mode below
    // relies on this test.
    if (m != QLatin1String("A") && m != QLatin1String("S") && m != QLatin1String("I") && m != QLatin1String("T"))
        return valore;
    if (!std::isfinite(valore) || !std::isfinite(passo) || passo == 0.0 || valore == 0.0)
        return valore;
    const Decimale v = decimaleDi(valore);
    Decimale u = decimaleDi(std::fabs(passo));
    u.esponente += esponente;

    const int d = v.esponente - u.esponente;
    if (d > LimiteEsponente)
        return valore; // the step is far below the double's own precision
    Intero128 quoziente = 0;
    Intero128 resto = 0;
    Intero128 divisore = 1;
    // The quotient stays 0 and the huge divisor keeps mode "A" from rounding up. The remainder
    // still carries the sign, so "S" can go up one step and "I" down one.
    if (d < -LimiteEsponente) {
        resto = v.mantissa; // |value| is a tiny fraction of the step
        divisore = std::numeric_limits<Intero128>::max();
    } else {
        const Intero128 dividendo = Intero128(v.mantissa) * potenzaDieci(d > 0 ? d : 0);
        divisore = Intero128(u.mantissa) * potenzaDieci(d < 0 ? -d : 0);
        quoziente = dividendo / divisore;
        resto = dividendo % divisore;
    }
    // Integer division cuts towards zero and the remainder takes the value's sign. "A" rounds
    // halves away from zero (-2.5 gives -3 with step 1), "S" goes up, "I" goes down and "T" keeps
    // the cut quotient. Comparing with divisore - restoAssoluto avoids doubling the remainder,
    // which could overflow.
    if (resto != 0) {
        const char c = m.at(0).toLatin1();
        const Intero128 restoAssoluto = resto < 0 ? -resto : resto;
        if (c == 'A' && restoAssoluto >= divisore - restoAssoluto)
            quoziente += resto > 0 ? 1 : -1;
        else if (c == 'S' && resto > 0)
            quoziente += 1;
        else if (c == 'I' && resto < 0)
            quoziente -= 1;
    }
    // The step's mantissa comes back in here: 1.23 with step 0.05 is 123 / 5, rounded to 25 steps
    // under "A", then 125e-2, or 1.25.
    return doubleDi(quoziente * u.mantissa, u.esponente);
}

double UtilGenerali::Dividi(double dividendo, double divisore) const {
    return divisore == 0.0 ? 0.0 : dividendo / divisore;
}

// Rewrites the text with a decimal point before converting it: "1.234,5" is passed on as "1234.5".
// Points are skipped wherever they stand before the comma, so "1.5" reads as 15.
std::optional<double> UtilGenerali::LeggiNumero(const QString& testo) {
    const QString t = testo.trimmed();
    int i = 0;
    const int n = t.size();
    QString c;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            c += QLatin1Char('-');
        ++i;
        while (i < n && t[i].isSpace())
            ++i;
    }
    int cifre = 0;
    for (; i < n && (t[i].isDigit() || t[i] == QLatin1Char('.')); ++i) {
        if (t[i] == QLatin1Char('.'))
            continue; // thousands point
        // isDigit() also accepts digits of other scripts, which toLatin1() could not carry over.
        if (t[i].unicode() > '9')
            return std::nullopt; // digits of other scripts
        c += t[i];
        ++cifre;
    }
    if (i < n && t[i] == QLatin1Char(',')) {
        c += QLatin1Char('.');
        for (++i; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i, ++cifre)
            c += t[i];
    }
    // The whole text must be used up and hold at least one digit: "12 kg" and "-" give no value
    // rather than a partial one.
    if (i != n || cifre == 0)
        return std::nullopt;
    const QByteArray numero = c.toLatin1();
    return DoubleDaTestoC(std::string_view(numero.constData(), std::size_t(numero.size())));
}

QString UtilGenerali::TestoNumero(double valore) {
    if (!std::isfinite(valore))
        return QStringLiteral("0");
    QString testo = QString::number(valore, 'g', 15);
    if (testo.contains(QLatin1Char('e'))) {
        // written out in full: the decimals that keep its 15 significant digits, trailing zeros dropped
        const int esponente = static_cast<int>(std::floor(std::log10(std::fabs(valore))));
        testo = QString::number(valore, 'f', std::max(0, 14 - esponente));
        // Zeros may go only after a point; in a large whole number such as 1e20 they are part of
        // the value.
        if (testo.contains(QLatin1Char('.'))) {
            while (testo.endsWith(QLatin1Char('0')))
                testo.chop(1);
            if (testo.endsWith(QLatin1Char('.')))
                testo.chop(1);
        }
    }
    return testo.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

double doubleDiVariant(const QVariant& valore) {
    if (!valore.isValid() || EUnNull(valore))
        return 0.0;
    const int tipo = valore.metaType().id();
    if (tipo == QMetaType::Bool)
        return valore.toBool() ? -1.0 : 0.0;
    if (tipo == QMetaType::QString || tipo == QMetaType::QByteArray || tipo == QMetaType::QChar)
        return UtilGenerali::LeggiNumero(valore.toString()).value_or(0.0);
    bool ok = false;
    const double d = valore.toDouble(&ok);
    return ok ? d : UtilGenerali::LeggiNumero(valore.toString()).value_or(0.0);
}

template <typename T> T interoDi(double valore, const QString& origine) {
    const double r = std::round(valore); // halves away from zero
    // The test is negated so that NaN fails it too, and it follows the rounding: for qint16,
    // 32767.4 passes but 32767.5 becomes 32768 and throws. Casting an out-of-range double would be
    // undefined behaviour.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), origine);
    return static_cast<T>(r);
}

} // namespace

double UtilGenerali::ValoreDouble(const QVariant& valore, bool, bool) const {
    return doubleDiVariant(valore);
}

double UtilGenerali::ValoreNumerico(const QVariant& valore, bool, bool) const {
    return doubleDiVariant(valore);
}

float UtilGenerali::ValoreSingle(const QVariant& valore, bool, bool) const {
    return static_cast<float>(doubleDiVariant(valore));
}

qint32 UtilGenerali::ValoreLong(const QVariant& valore, bool, bool) const {
    return interoDi<qint32>(doubleDiVariant(valore), QStringLiteral("ValoreLong"));
}

qint16 UtilGenerali::ValoreInteger(const QVariant& valore, bool, bool) const {
    return interoDi<qint16>(doubleDiVariant(valore), QStringLiteral("ValoreInteger"));
}
