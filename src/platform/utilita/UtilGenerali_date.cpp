// Dates of UtilGenerali: Italian date texts, composed dates, month ends, range checks.
#include "UtilGenerali.h"

#include "Varianti.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

int annoCompleto(const QString& anno) {
    const int a = anno.toInt();
    if (anno.size() <= 2)
        return a < 30 ? 2000 + a : 1900 + a; // the usual two-digit window of the suite's users
    return a;
}

QDate dataDaTesto(const QString& testo) {
    const QString t = testo.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('T'), 0, 0);
    if (t.isEmpty())
        return QDate();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = iso.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    static const QRegularExpression italiana(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    if (const auto m = italiana.match(t); m.hasMatch())
        return QDate(annoCompleto(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
    static const QRegularExpression compatta(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    if (const auto m = compatta.match(t); m.hasMatch())
        return QDate(annoCompleto(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
    return QDate();
}

} // namespace

QDate UtilGenerali::ValoreData(const QVariant& valore, bool) const {
    if (!valore.isValid() || EUnNull(valore))
        return QDate();
    switch (valore.metaType().id()) {
    case QMetaType::QDate:
        return valore.toDate();
    case QMetaType::QDateTime:
        return valore.toDateTime().date();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return dataDaTesto(valore.toString());
    default:
        return QDate();
    }
}

QDate UtilGenerali::ComponiData(int giorno, int mese, int anno) const {
    return QDate(anno, 1, 1).addMonths(mese - 1).addDays(giorno - 1);
}

QDate UtilGenerali::FineMese(const QDate& data) const {
    return data.isValid() ? QDate(data.year(), data.month(), data.daysInMonth()) : QDate();
}

int UtilGenerali::ControllaIntervallo(const QVariant& da, const QVariant& a, int tipo) const {
    if (EVuoto(da) || EVuoto(a))
        return 0;
    switch (tipo) {
    case 7: {
        const QDate x = ValoreData(da);
        const QDate y = ValoreData(a);
        return x.isValid() && y.isValid() && x > y ? 1 : 0;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        // As with dates, a bound that is no number orders nothing: its own check refuses it.
        const auto numero = [this](const QVariant& v) {
            return v.metaType().id() == QMetaType::QString ? LeggiNumero(v.toString()) : std::optional(ValoreDouble(v));
        };
        const auto x = numero(da);
        const auto y = numero(a);
        return x && y && *x > *y ? 1 : 0;
    }
    default:
        return da.toString().trimmed().compare(a.toString().trimmed(), Qt::CaseInsensitive) > 0 ? 1 : 0;
    }
}
