#include "BarCode.h"

#include <cmath>

#include "DecimaleC.h"
#include "ErroreEsecuzione.h"

namespace quote_rows {

namespace {

bool Cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number at the start of `testo` read as a lenient decimal reader does: blanks, tabs and line feeds are
// dropped anywhere, then an optional sign, digits, a decimal point with decimals and an exponent are taken up
// to the first character that cannot continue them; no number at the start reads as 0.
double LeggiNumero(const QString& testo) {
    QString t;
    for (const QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t.append(c);
    qsizetype i = 0;
    const auto cifre = [&] {
        const qsizetype inizio = i;
        while (i < t.size() && Cifra(t.at(i)))
            ++i;
        return i - inizio;
    };
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype lette = cifre();
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        lette += cifre();
    }
    if (lette == 0)
        return 0;
    qsizetype fine = i;
    // An exponent counts only with at least one digit ("1E" reads as 1).
    if (i < t.size() && QStringLiteral("eEdD").contains(t.at(i))) {
        ++i;
        if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        if (cifre() > 0)
            fine = i;
    }
    QByteArray numero = t.left(fine).toLatin1();
    numero.replace('d', 'e').replace('D', 'e');
    const double valore = DoubleDaTestoC(std::string_view(numero.constData(), std::size_t(numero.size())));
    if (!std::isfinite(valore))
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), QStringLiteral("CodiceBarre"));
    return valore;
}

} // namespace

QString CodiceBarre(const QString& tipo, const QString& dati) {
    const QString k = tipo.trimmed();
    const int n = k.compare(QLatin1String("13"), Qt::CaseInsensitive) == 0   ? 12
                  : k.compare(QLatin1String("E8"), Qt::CaseInsensitive) == 0 ? 7
                                                                             : 0;
    if (n == 0)
        return QString();
    double intero = std::round(LeggiNumero(dati.left(n)));
    if (intero == 0)
        intero = 0; // no "-0"
    const QString testo = QString::number(intero, 'f', 0).rightJustified(n, QLatin1Char('0')).right(n);

    int somma = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (!Cifra(c))
            return QString();
        // The rightmost data digit weighs 3, then 1 and 3 alternately leftwards.
        somma += (c.unicode() - '0') * ((n - i) % 2 == 1 ? 3 : 1);
    }
    const int controllo = (10 - somma % 10) % 10;
    return testo + QChar('0' + controllo);
}

} // namespace quote_rows
