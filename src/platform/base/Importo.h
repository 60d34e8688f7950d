#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

// A fixed-point amount: four decimals held as ten-thousandths in a signed 64-bit integer.
// Every operation either gives the exact result rounded back to four decimals (halves away from zero)
// or throws ErroreEsecuzione(NumeriErrore::Overflow); nothing ever wraps.
class Importo {
public:
    static constexpr int Decimali = 4;
    static constexpr std::int64_t Scala = 10000;

    constexpr Importo() noexcept = default;

    // The amount whose ten-thousandths are the given integer (exact, never fails).
    static constexpr Importo daDecimillesimi(std::int64_t decimillesimi) noexcept { return Importo(decimillesimi); }
    // A whole number of units; throws Overflow when it does not fit.
    static constexpr Importo daIntero(std::int64_t unita);
    // The decimal value the double stands for (its shortest round-trip text), rounded to four decimals:
    // 2.675 gives 2.6750, 12.2 * 0.9 gives 10.9800. Throws Overflow for NaN, infinities and values out of range.
    static Importo daDouble(double valore);
    // An Italian number text: optional sign, thousands points optional ("1.234,56" or "1234,56"), decimal comma;
    // blanks round it are ignored, more than four decimals are rounded. Empty when the text is not such a number.
    static std::optional<Importo> daTesto(const QString& testo);
    // A variant: an amount, an integer, a double, a boolean (true is -1) or an Italian number text;
    // Empty gives 0. Throws 94 for Null, TipoNonCorrispondente for anything else, Overflow when out of range.
    static Importo daVariant(const QVariant& valore);

    static constexpr Importo massimo() noexcept { return Importo(INT64_MAX); }
    static constexpr Importo minimo() noexcept { return Importo(INT64_MIN); }

    constexpr std::int64_t decimillesimi() const noexcept { return m_valore; }
    // The nearest double to the amount. Below 2^53 ten-thousandths both operands are exact and one division rounds
    // once; past it the integer alone would be rounded first, losing the cents of a total of 900 billion or more.
    constexpr double inDouble() const noexcept {
        constexpr std::int64_t kInteriEsatti = std::int64_t{1} << 53;
        if (m_valore > -kInteriEsatti && m_valore < kInteriEsatti)
            return static_cast<double>(m_valore) / static_cast<double>(Scala);
        return inDoubleDalTesto();
    }
    // The Italian text with the given decimals (0-4, rounded half away from zero) and, when asked, thousands points:
    // "1.234,56", "-0,0001". A value that rounds to zero has no sign.
    QString testo(int decimali = Decimali, bool separaMigliaia = true) const;
    // A variant holding this amount; it converts to double and to a C-locale text ("1234.5600").
    QVariant inVariant() const;

    constexpr bool eZero() const noexcept { return m_valore == 0; }
    constexpr int segno() const noexcept { return (m_valore > 0) - (m_valore < 0); }

    // Rounded to the given decimals, halves away from zero; decimals of 4 or more change nothing,
    // negative decimals round to tens, hundreds, ... (down to -14). Throws Overflow when the result does not fit.
    constexpr Importo arrotonda(int decimali) const;

    friend constexpr auto operator<=>(const Importo&, const Importo&) noexcept = default;
    friend constexpr bool operator==(const Importo&, const Importo&) noexcept = default;

    constexpr Importo operator-() const;
    friend constexpr Importo operator+(Importo a, Importo b);
    friend constexpr Importo operator-(Importo a, Importo b);
    // Product and quotient of two amounts, rounded to four decimals (halves away from zero).
    friend constexpr Importo operator*(Importo a, Importo b);
    friend constexpr Importo operator/(Importo a, Importo b);
    // An amount times a whole number: exact.
    friend constexpr Importo operator*(Importo a, std::int64_t n);
    friend constexpr Importo operator*(std::int64_t n, Importo a) { return a * n; }

    constexpr Importo& operator+=(Importo b) { return *this = *this + b; }
    constexpr Importo& operator-=(Importo b) { return *this = *this - b; }
    constexpr Importo& operator*=(Importo b) { return *this = *this * b; }
    constexpr Importo& operator/=(Importo b) { return *this = *this / b; }

private:
    constexpr explicit Importo(std::int64_t v) noexcept : m_valore(v) {}

    // n / d rounded half away from zero (d != 0), checked against the 64-bit range.
    static constexpr Importo dividiArrotondando(__int128 n, __int128 d, const char* origine);
    // The double its decimal text reads back as.
    double inDoubleDalTesto() const noexcept;
    [[noreturn]] static void traboccamento(const char* origine);
    [[noreturn]] static void divisionePerZero(const char* origine);

    std::int64_t m_valore = 0;
};

Q_DECLARE_METATYPE(Importo)

constexpr Importo Importo::dividiArrotondando(__int128 n, __int128 d, const char* origine) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    const __int128 r = n % d;
    // |r| * 2 >= d means the discarded part is a half or more: move away from zero.
    if ((r < 0 ? -r : r) * 2 >= d)
        q += (n < 0 ? -1 : 1);
    if (q > INT64_MAX || q < INT64_MIN)
        traboccamento(origine);
    return Importo(static_cast<std::int64_t>(q));
}

constexpr Importo Importo::daIntero(std::int64_t unita) {
    std::int64_t v = 0;
    if (__builtin_mul_overflow(unita, Scala, &v))
        traboccamento("Importo::daIntero");
    return Importo(v);
}

constexpr Importo Importo::arrotonda(int decimali) const {
    if (decimali >= Decimali)
        return *this;
    if (decimali < -14)
        decimali = -14;
    std::int64_t passo = 1;
    for (int i = decimali; i < Decimali; ++i)
        passo *= 10;
    const Importo q = dividiArrotondando(m_valore, passo, "Importo::arrotonda");
    std::int64_t v = 0;
    if (__builtin_mul_overflow(q.m_valore, passo, &v))
        traboccamento("Importo::arrotonda");
    return Importo(v);
}

constexpr Importo Importo::operator-() const {
    if (m_valore == INT64_MIN)
        traboccamento("Importo::operator-");
    return Importo(-m_valore);
}

constexpr Importo operator+(Importo a, Importo b) {
    std::int64_t v = 0;
    if (__builtin_add_overflow(a.m_valore, b.m_valore, &v))
        Importo::traboccamento("Importo::operator+");
    return Importo(v);
}

constexpr Importo operator-(Importo a, Importo b) {
    std::int64_t v = 0;
    if (__builtin_sub_overflow(a.m_valore, b.m_valore, &v))
        Importo::traboccamento("Importo::operator-");
    return Importo(v);
}

constexpr Importo operator*(Importo a, Importo b) {
    return Importo::dividiArrotondando(static_cast<__int128>(a.m_valore) * b.m_valore, Importo::Scala,
                                       "Importo::operator*");
}

constexpr Importo operator/(Importo a, Importo b) {
    if (b.m_valore == 0)
        Importo::divisionePerZero("Importo::operator/");
    return Importo::dividiArrotondando(static_cast<__int128>(a.m_valore) * Importo::Scala, b.m_valore,
                                       "Importo::operator/");
}

constexpr Importo operator*(Importo a, std::int64_t n) {
    std::int64_t v = 0;
    if (__builtin_mul_overflow(a.m_valore, n, &v))
        Importo::traboccamento("Importo::operator*");
    return Importo(v);
}
