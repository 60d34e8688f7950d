#include "Importo.h"

#include "ErroreEsecuzione.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

namespace {

using NumeriErrore::UsoNonValidoDiNull;

// Below this a double's spacing is under a fiftieth of a ten-thousandth.
constexpr double kSenzaTesto = 8589934592.0; // 2^33

// Ten-thousandths of a decimal number given as its digits (no sign) and the position of the decimal point
// (number of digits before it, may be negative or beyond the digits): rounded half away from zero.
// Empty when the value does not fit in 64 bits.
std::optional<std::int64_t> decimillesimiDaCifre(const char* cifre, int numCifre, int posizionePunto, bool negativo) {
    // The digits that fall within four decimals, then the first digit beyond them decides the rounding.
    const int tenute = posizionePunto + Importo::Decimali;
    __int128 v = 0;
    for (int i = 0; i < tenute; ++i) {
        v = v * 10 + (i < numCifre ? cifre[i] - '0' : 0);
        if (v > static_cast<__int128>(INT64_MAX) + 1)
            return std::nullopt;
    }
    if (tenute >= 0 && tenute < numCifre && cifre[tenute] >= '5')
        v += 1;
    if (negativo)
        v = -v;
    if (v > INT64_MAX || v < INT64_MIN)
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// A variant holding an amount converts like a number: to double, and to a C-locale text for SQL and Qt.
void registraConversioni() {
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        QMetaType::registerConverter<Importo, double>([](const Importo& i) { return i.inDouble(); });
        QMetaType::registerConverter<Importo, QString>([](const Importo& i) {
            return i.testo(Importo::Decimali, false).replace(QLatin1Char(','), QLatin1Char('.'));
        });
    });
}

} // namespace

void Importo::traboccamento(const char* origine) {
    throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), QString::fromLatin1(origine));
}

void Importo::divisionePerZero(const char* origine) {
    throw ErroreEsecuzione(NumeriErrore::DivisionePerZero, QStringLiteral("Divisione per zero"),
                           QString::fromLatin1(origine));
}

Importo Importo::daDouble(double valore) {
    if (!std::isfinite(valore))
        traboccamento("Importo::daDouble");
    if (valore == 0)
        return Importo();
    // Most values are a whole number of ten-thousandths: below 2^33 two of them never read back as the same double,
    // so the one that does is the shortest text's own value, found without writing the text.
    if (std::fabs(valore) < kSenzaTesto) {
        const double decimillesimi = std::nearbyint(valore * double(Scala));
        if (decimillesimi / double(Scala) == valore)
            return Importo(static_cast<std::int64_t>(decimillesimi));
    }
    // The shortest text that reads back as the same double is the decimal value the caller meant.
    char testo[64];
    const auto esito = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific);
    const char* p = testo;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    char cifre[32];
    int numCifre = 0;
    for (; p < esito.ptr && *p != 'e'; ++p)
        if (*p != '.')
            cifre[numCifre++] = *p;
    int esponente = 0;
    std::from_chars(p + 1 + (p[1] == '+'), esito.ptr, esponente);
    const auto v = decimillesimiDaCifre(cifre, numCifre, esponente + 1, negativo);
    if (!v)
        traboccamento("Importo::daDouble");
    return Importo(*v);
}

double Importo::inDoubleDalTesto() const noexcept {
    // "-922337203685477.5808" at most: the correctly rounded reading of the exact decimal
    char testo[32];
    const std::uint64_t modulo = m_valore < 0 ? 0 - static_cast<std::uint64_t>(m_valore) : m_valore;
    char* p = testo;
    if (m_valore < 0)
        *p++ = '-';
    p = std::to_chars(p, testo + sizeof testo, modulo / Scala).ptr;
    *p++ = '.';
    const std::uint64_t frazione = modulo % Scala;
    for (std::uint64_t passo = Scala / 10; passo > 0; passo /= 10)
        *p++ = static_cast<char>('0' + frazione / passo % 10);
    double valore = 0;
    std::from_chars(testo, p, valore);
    return valore;
}

std::optional<Importo> Importo::daTesto(const QString& testo) {
    const QString t = testo.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negativo = t[i++] == QLatin1Char('-');
    QByteArray cifre;
    int posizionePunto = -1;
    int cifreNelGruppo = 0;
    bool conMigliaia = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            cifre.append(static_cast<char>(c.unicode()));
            ++cifreNelGruppo;
        } else if (c == QLatin1Char('.') && posizionePunto < 0) {
            // A thousands point follows one to three digits, and after the first group exactly three.
            if (cifreNelGruppo == 0 || cifreNelGruppo > 3 || (conMigliaia && cifreNelGruppo != 3))
                return std::nullopt;
            conMigliaia = true;
            cifreNelGruppo = 0;
        } else if (c == QLatin1Char(',') && posizionePunto < 0) {
            if (conMigliaia && cifreNelGruppo != 3)
                return std::nullopt;
            posizionePunto = static_cast<int>(cifre.size());
            cifreNelGruppo = 0;
        } else {
            return std::nullopt;
        }
    }
    if (posizionePunto < 0) {
        if (conMigliaia && cifreNelGruppo != 3)
            return std::nullopt;
        posizionePunto = static_cast<int>(cifre.size());
    }
    if (cifre.isEmpty())
        return std::nullopt;
    const auto v = decimillesimiDaCifre(cifre.constData(), static_cast<int>(cifre.size()), posizionePunto, negativo);
    if (!v)
        return std::nullopt;
    return Importo(*v);
}

Importo Importo::daVariant(const QVariant& valore) {
    if (!valore.isValid())
        return Importo();
    if (valore.metaType().id() == QMetaType::Nullptr)
        throw ErroreEsecuzione(UsoNonValidoDiNull, QStringLiteral("Uso non valido di Null"),
                               QStringLiteral("Importo::daVariant"));
    switch (valore.metaType().id()) {
    case QMetaType::Bool:
        return valore.toBool() ? daIntero(-1) : Importo();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return daIntero(valore.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = valore.toULongLong();
        if (u > static_cast<qulonglong>(INT64_MAX))
            traboccamento("Importo::daVariant");
        return daIntero(static_cast<std::int64_t>(u));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return daDouble(valore.toDouble());
    case QMetaType::QString: {
        if (const auto i = daTesto(valore.toString()))
            return *i;
        break;
    }
    default:
        if (valore.metaType() == QMetaType::fromType<Importo>())
            return valore.value<Importo>();
        break;
    }
    throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"),
                           QStringLiteral("Importo::daVariant"));
}

QVariant Importo::inVariant() const {
    registraConversioni();
    return QVariant::fromValue(*this);
}

QString Importo::testo(int decimali, bool separaMigliaia) const {
    decimali = std::clamp(decimali, 0, Decimali);
    // Work on the magnitude in 128 bits so that the most negative amount needs no special case.
    __int128 v = m_valore;
    const bool negativo = v < 0;
    if (negativo)
        v = -v;
    __int128 passo = 1;
    for (int i = decimali; i < Decimali; ++i)
        passo *= 10;
    v = (v + passo / 2) / passo; // half away from zero, on the magnitude
    __int128 scalaDec = 1;
    for (int i = 0; i < decimali; ++i)
        scalaDec *= 10;
    const auto intera = static_cast<unsigned long long>(v / scalaDec);
    const auto frazione = static_cast<unsigned long long>(v % scalaDec);

    QString cifre = QString::number(intera);
    if (separaMigliaia)
        for (qsizetype pos = cifre.size() - 3; pos > 0; pos -= 3)
            cifre.insert(pos, QLatin1Char('.'));
    QString risultato;
    if (negativo && v != 0)
        risultato += QLatin1Char('-');
    risultato += cifre;
    if (decimali > 0)
        risultato += QLatin1Char(',') + QStringLiteral("%1").arg(frazione, decimali, 10, QLatin1Char('0'));
    return risultato;
}
