// Masks of UtilGenerali: numbers as display texts, account codes, date masks, and the boxes that show them.
#include "UtilGenerali.h"

#include "Varianti.h"
#include "TipiCampo.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// How a number is written: the pieces of a mask such as "#,##0.00^".
struct FormaNumero {
    bool raggruppa = true;   // thousands points
    bool cifraIntera = true; // "0" at the end of the integer pattern: a zero shows as "0"
    int minimoDecimali = 0;  // fixed decimals
    int massimoDecimali = 0; // fixed plus optional decimals
};

constexpr int MassimoDecimali = 15;

// Reads the switches off the integer pattern: "#,##0" groups thousands and shows a zero, "#,###"
// groups but leaves a zero blank. An empty pattern also shows the zero.
FormaNumero formaDaSchema(const QString& schemaIntero, int decimali, QChar cifraDecimale) {
    FormaNumero f;
    f.raggruppa = schemaIntero.contains(QLatin1Char(','));
    f.cifraIntera = schemaIntero.isEmpty() || schemaIntero.endsWith(QLatin1Char('0'));
    f.massimoDecimali = std::clamp(decimali, 0, MassimoDecimali);
    // With a decimal character other than "0", all the decimals become optional and trailing zeros
    // are dropped when the number is written.
    f.minimoDecimali = cifraDecimale == QLatin1Char('0') ? f.massimoDecimali : 0;
    return f;
}

FormaNumero formaDaMaschera(const QString& maschera) {
    const int punto = maschera.indexOf(QLatin1Char('.'));
    const QString intero = punto < 0 ? maschera : maschera.left(punto);
    const QString decimali = punto < 0 ? QString() : maschera.mid(punto + 1);
    FormaNumero f = formaDaSchema(intero, 0, QLatin1Char('0'));
    for (const QChar c : decimali) {
        if (c != QLatin1Char('0') && c != QLatin1Char('#') && c != QLatin1Char('^'))
            break;
        // A "0" counts as fixed only while every decimal before it was fixed. "0.00^" gives 2
        // fixed and 3 at most; "0.0#0" gives 1 fixed and 3 at most.
        if (c == QLatin1Char('0') && f.minimoDecimali == f.massimoDecimali)
            ++f.minimoDecimali;
        ++f.massimoDecimali;
    }
    f.massimoDecimali = std::min(f.massimoDecimali, MassimoDecimali);
    f.minimoDecimali = std::min(f.minimoDecimali, f.massimoDecimali);
    return f;
}

// One character outside the set makes the mask something else, so callers can treat what is
// neither a number nor an account mask as a date mask. An empty mask is not a number mask.
bool eMascheraNumero(const QString& maschera) {
    for (const QChar c : maschera)
        if (!QStringLiteral("#0^.,").contains(c))
            return false;
    return !maschera.isEmpty();
}

bool eMascheraConto(const QString& maschera) {
    return maschera.trimmed().compare(QLatin1String("conto"), Qt::CaseInsensitive) == 0;
}

QString scriviNumero(double valore, const FormaNumero& f) {
    // Rounds on the decimal value first, with a step of 10^-massimoDecimali. With 2 decimals 2.675
    // becomes 2.68, where formatting the raw double would write 2.67.
    const double r = ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -f.massimoDecimali);
    // The sign is left out here so that it cannot disturb the grouping; it is put back once the
    // points are in.
    QString cifre = QString::number(std::fabs(r), 'f', f.massimoDecimali);
    QString intero = cifre.section(QLatin1Char('.'), 0, 0);
    QString decimali = cifre.section(QLatin1Char('.'), 1, 1);
    while (decimali.size() > f.minimoDecimali && decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    // Zero is judged after rounding: -0.004 with 2 fixed decimals is written "0,00", without a
    // minus.
    const bool zero = r == 0.0;
    if (zero && !f.cifraIntera)
        return QString();
    // Points go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234.567", then "1.234.567".
    if (f.raggruppa)
        for (int i = intero.size() - 3; i > 0; i -= 3)
            intero.insert(i, QLatin1Char('.'));
    QString testo = (!zero && r < 0) ? QStringLiteral("-") + intero : intero;
    if (!decimali.isEmpty())
        testo += QLatin1Char(',') + decimali;
    return testo;
}

// An account code as group, ledger and account: "01-02-0003" and "01020003" give the same parts.
QStringList partiConto(const QString& codice) {
    // The cuts are at fixed positions, so a code with dashes needs a group and a ledger of exactly
    // two characters each.
    const QString c = codice.trimmed();
    if (c.contains(QLatin1Char('-')))
        return {c.left(2), c.mid(3, 2), c.mid(6)};
    return {c.left(2), c.mid(2, 2), c.mid(4)};
}

QString contoVisibile(const QString& codice) {
    QStringList parti = partiConto(codice);
    // Missing closing parts must not leave dashes behind: "0102" shows as "01-02", not "01-02-".
    while (!parti.isEmpty() && parti.last().isEmpty())
        parti.removeLast();
    return parti.join(QLatin1Char('-'));
}

QString contoDaModificare(const QString& codice) {
    return partiConto(codice).join(QString());
}

// A date mask of the program ("dd/mm/yyyy hh:nn:ss") as a Qt format: "nn" is minutes, "mm" months.
QString formatoQtDi(const QString& maschera) {
    QString f = maschera;
    // The order matters: minutes are parked under a placeholder before "m" becomes "M", otherwise
    // they would end up as months. "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy hh:mm".
    f.replace(QLatin1String("nn"), QLatin1String("\x01"));
    f.replace(QLatin1Char('m'), QLatin1Char('M'));
    f.replace(QLatin1Char('\x01'), QLatin1Char('m'));
    return f;
}

QString formattaData(const QVariant& valore, const QString& maschera) {
    const int tipo = valore.metaType().id();
    // Only a QDateTime keeps its time; other values are reduced to a date, and one that gives no
    // valid date comes back as its own text.
    if (tipo == QMetaType::QDateTime)
        return valore.toDateTime().toString(formatoQtDi(maschera));
    const QDate d = ggUtil().ValoreData(valore);
    return d.isValid() ? d.toString(formatoQtDi(maschera)) : valore.toString();
}

// Texts are parsed here rather than by ValoreDouble, which turns an unreadable text into 0 and
// would hide the failure from the caller.
double numeroDi(const QVariant& valore, bool* valido) {
    const int tipo = valore.metaType().id();
    if (tipo == QMetaType::QString) {
        const auto n = UtilGenerali::LeggiNumero(valore.toString());
        *valido = n.has_value();
        return n.value_or(0.0);
    }
    *valido = true;
    return ggUtil().ValoreDouble(valore);
}

} // namespace

QString UtilGenerali::MascheraNumero(const QVariant& valore, int decimali, const QString&, bool creaMaschera,
                                     const QString& schemaIntero, int, const QString& prefisso,
                                     const QString& cifraDecimale) const {
    const QChar cifra = cifraDecimale.isEmpty() ? QLatin1Char('0') : cifraDecimale.at(0);
    const int n = std::clamp(decimali, 0, MassimoDecimali);
    // Here the result is the mask itself and the value is not read: "#,##0" with 2 decimals gives
    // "#,##0.00".
    if (creaMaschera)
        return n == 0 ? schemaIntero : schemaIntero + QLatin1Char('.') + QString(n, cifra);
    const QString testo = scriviNumero(ValoreDouble(valore), formaDaSchema(schemaIntero, n, cifra));
    // A zero that the pattern leaves blank stays blank, without a lone prefix.
    return testo.isEmpty() ? testo : prefisso + testo;
}

// The tests run from the narrowest mask to the widest: account, number, then any other non-blank
// mask as a date. An unreadable number is returned as it was.
QString UtilGenerali::FormattaValore(const QVariant& valore, const QString& maschera) const {
    if (EVuoto(valore))
        return QString();
    if (eMascheraConto(maschera))
        return contoVisibile(valore.toString());
    if (!eMascheraNumero(maschera))
        return maschera.trimmed().isEmpty() ? valore.toString() : formattaData(valore, maschera);
    bool valido = false;
    const double numero = numeroDi(valore, &valido);
    return valido ? scriviNumero(numero, formaDaMaschera(maschera)) : valore.toString();
}

QString UtilGenerali::TestoInModifica(const QString& testo, const QString& maschera) const {
    if (eMascheraConto(maschera))
        return testo.trimmed().isEmpty() ? QString() : contoDaModificare(testo);
    return FormattaValore(QVariant(testo), maschera);
}

// No value means that there is no special editing text for this mask and type. A blank account is
// different: it returns an empty text.
std::optional<QString> UtilGenerali::TestoDaMostrareInModifica(const QString& testo, int tipo,
                                                               const QString& maschera) const {
    if (eMascheraConto(maschera))
        return testo.trimmed().isEmpty() ? QString() : contoDaModificare(testo);
    if (tipo != TipiCampo::Testo && eMascheraNumero(maschera)) {
        // Editing form: no thousands points and no trailing zeros, so the user types over the bare number.
        if (const auto n = LeggiNumero(testo)) {
            // The mask still limits the decimals, but its layout is dropped: under "#,##0.00" the
            // text "1.234,50" is edited as "1234,5", and a zero shows as "0" even where the mask
            // hides it.
            FormaNumero f = formaDaMaschera(maschera);
            f.raggruppa = false;
            f.cifraIntera = true;
            f.minimoDecimali = 0;
            return scriviNumero(*n, f);
        }
    }
    return std::nullopt;
}

// The flag and the result must be read together: no value with valido true means nothing to
// format, a blank text or a blank mask; no value with valido false means the text does not fit the
// mask.
std::optional<QString> UtilGenerali::TestoFormattato(const QString& testo, const QString& maschera,
                                                     bool& valido) const {
    valido = true;
    if (testo.trimmed().isEmpty())
        return std::nullopt;
    if (eMascheraConto(maschera))
        return contoVisibile(testo);
    if (eMascheraNumero(maschera)) {
        const auto n = LeggiNumero(testo);
        valido = n.has_value();
        return valido ? std::optional<QString>(scriviNumero(*n, formaDaMaschera(maschera))) : std::nullopt;
    }
    if (!maschera.trimmed().isEmpty()) {
        const QDate d = ValoreData(QVariant(testo));
        valido = d.isValid();
        return valido ? std::optional<QString>(d.toString(formatoQtDi(maschera))) : std::nullopt;
    }
    return std::nullopt;
}
