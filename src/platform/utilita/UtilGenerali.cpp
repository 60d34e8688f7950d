// Texts and lists of UtilGenerali: blank test, switches, replace and search, lists, error numbers.
#include "UtilGenerali.h"

#include "ContestoProgramma.h"
#include "ErroreEsecuzione.h"
#include "Varianti.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

UtilGenerali& ggUtil() {
    return StatoProgramma<UtilGenerali>();
}

QString UtilGenerali::TestoOggetto(const QObject* controllo) {
    // By class name and property, so that the texts are read without the widget library.
    static const struct {
        const char* classe;
        const char* proprieta;
    } letture[] = {{"QLineEdit", "text"},       {"QLabel", "text"},         {"QComboBox", "currentText"},
                   {"QAbstractButton", "text"}, {"QTextEdit", "plainText"}, {"QPlainTextEdit", "plainText"},
                   {"QAbstractSpinBox", "text"}};
    if (!controllo)
        return QString();
    for (const auto& l : letture) {
        if (controllo->inherits(l.classe))
            return controllo->property(l.proprieta).toString();
    }
    return QString();
}

bool UtilGenerali::EVuoto(const QVariant& valore, int, int, bool) const {
    if (!valore.isValid() || EUnNull(valore))
        return true;
    switch (valore.metaType().id()) {
    case QMetaType::QDate:
        return !valore.toDate().isValid();
    case QMetaType::QDateTime:
        return !valore.toDateTime().isValid();
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return valore.toString().trimmed().isEmpty();
    default:
        return false;
    }
}

namespace {

// A switch starts at a "/" at the start of the text or after a blank, and its name (letters only)
// ends at a blank, a double quote or the end: "/home/a.ini" is therefore a value, not a switch.
int lunghezzaNomeSwitch(const QString& t, int i) {
    if (i >= t.size() || t[i] != QLatin1Char('/') || (i > 0 && !t[i - 1].isSpace()))
        return 0;
    int j = i + 1;
    while (j < t.size() && t[j].isLetter())
        ++j;
    if (j == i + 1 || (j < t.size() && !t[j].isSpace() && t[j] != QLatin1Char('"')))
        return 0;
    return j - i - 1;
}

} // namespace

QString UtilGenerali::ParametroRiga(const QString& testo, const QString& lettera) const {
    const QString nome = lettera.trimmed();
    if (nome.isEmpty())
        return QString();
    const int n = testo.size();
    int i = 0;
    while (i < n) {
        const int lunghezza = lunghezzaNomeSwitch(testo, i);
        if (lunghezza == 0) {
            ++i;
            continue;
        }
        const int inizioSwitch = i;
        const bool cercato = testo.mid(i + 1, lunghezza).compare(nome, Qt::CaseInsensitive) == 0;
        int j = i + 1 + lunghezza;
        while (j < n && testo[j].isSpace())
            ++j;
        QString valore;
        bool traVirgolette = false;
        if (j < n && testo[j] == QLatin1Char('"')) {
            int chiusa = testo.indexOf(QLatin1Char('"'), j + 1);
            if (chiusa < 0)
                chiusa = n;
            valore = testo.mid(j + 1, chiusa - j - 1);
            traVirgolette = true;
            i = chiusa + 1;
        } else {
            int k = j;
            while (k < n && lunghezzaNomeSwitch(testo, k) == 0)
                ++k;
            valore = testo.mid(j, k - j).trimmed();
            i = k;
        }
        if (cercato)
            return (valore.isEmpty() && !traVirgolette) ? testo.mid(inizioSwitch, 1 + lunghezza) : valore;
    }
    return QString();
}

namespace {

Qt::CaseSensitivity sensibilita(const QVariant& modo) {
    return modo.isValid() && modo.toInt() == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool eNumeroVariant(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString testoDi(const QVariant& v) {
    return EUnNull(v) ? QString() : v.toString();
}

} // namespace

QString UtilGenerali::SostituisciTesto(const QVariantList& a) const {
    // (text, searched, replacement[, mode]) or (start, text, searched, replacement[, mode]).
    const bool conInizio = a.size() >= 5 || (a.size() == 4 && eNumeroVariant(a[0]) && !eNumeroVariant(a[3]));
    const int base = conInizio ? 1 : 0;
    if (a.size() < base + 3)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Argomenti di SostituisciTesto non validi"),
                               QStringLiteral("SostituisciTesto"));
    const QString testo = testoDi(a[base]);
    const QString cercato = testoDi(a[base + 1]);
    const QString nuovo = testoDi(a[base + 2]);
    const QVariant modo = a.size() > base + 3 ? a[base + 3] : QVariant(1);
    if (cercato.isEmpty())
        return testo;
    const int inizio = conInizio ? std::clamp(a[0].toInt(), 1, int(testo.size()) + 1) - 1 : 0;
    QString coda = testo.mid(inizio);
    coda.replace(cercato, nuovo, sensibilita(modo));
    return testo.left(inizio) + coda;
}

int UtilGenerali::PosizioneTesto(const QVariantList& a) const {
    if (a.size() < 3)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Argomenti di PosizioneTesto non validi"),
                               QStringLiteral("PosizioneTesto"));
    const QString testo = testoDi(a[1]);
    const QString cercato = testoDi(a[2]);
    const int inizio = a[0].toInt();
    if (cercato.isEmpty() || inizio < 1 || testo.isEmpty())
        return 0;
    const int da = std::min(inizio, int(testo.size())) - 1;
    return int(testo.lastIndexOf(cercato, da, sensibilita(a.size() > 3 ? a[3] : QVariant(0)))) + 1;
}

bool UtilGenerali::ValoreInLista(const QVariant& valore, const QString& lista, const QString& separatore,
                                 int modo) const {
    const QString v = testoDi(valore).trimmed();
    if (v.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = modo == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringList voci =
        separatore.isEmpty() ? QStringList{lista} : lista.split(separatore, Qt::KeepEmptyParts, cs);
    for (const QString& voce : voci)
        if (voce.trimmed().compare(v, cs) == 0)
            return true;
    return false;
}

int UtilGenerali::DividiTesto(const QString& testo, const QString& separatore, QStringList& pezzi) const {
    pezzi = QStringList{QString()};
    if (testo.isEmpty())
        return 0;
    if (separatore.isEmpty())
        pezzi << testo;
    else
        pezzi << testo.split(separatore, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return int(pezzi.size()) - 1;
}

namespace {

enum class Confronto { Numeri, Date, Testi };

// -1, 0, 1 as a is below, equal to or above b.
int confronta(const QVariant& a, const QVariant& b, Confronto come) {
    switch (come) {
    case Confronto::Numeri: {
        const double x = ggUtil().ValoreDouble(a);
        const double y = ggUtil().ValoreDouble(b);
        return (x > y) - (x < y);
    }
    case Confronto::Date: {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        return (x > y) - (x < y);
    }
    case Confronto::Testi:
        break;
    }
    const int c = a.toString().compare(b.toString(), Qt::CaseInsensitive);
    return (c > 0) - (c < 0);
}

QVariant estremo(const QVariantList& valori, int verso) {
    QVariantList tenuti;
    bool tuttiNumeri = true;
    bool tutteDate = true;
    for (const QVariant& v : valori) {
        if (ggUtil().EVuoto(v))
            continue;
        tenuti << v;
        const int tipo = v.metaType().id();
        const bool numero = eNumeroVariant(v) || tipo == QMetaType::Bool ||
                            (tipo == QMetaType::QString && UtilGenerali::LeggiNumero(v.toString()).has_value()) ||
                            (tipo >= QMetaType::User && v.canConvert<double>());
        tuttiNumeri = tuttiNumeri && numero;
        tutteDate = tutteDate && (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime);
    }
    if (tenuti.isEmpty())
        return QVariant();
    const Confronto come = tuttiNumeri ? Confronto::Numeri : tutteDate ? Confronto::Date : Confronto::Testi;
    QVariant migliore = tenuti.first();
    for (auto it = std::next(tenuti.cbegin()); it != tenuti.cend(); ++it)
        if (confronta(*it, migliore, come) == verso)
            migliore = *it;
    return migliore;
}

// Run-time numbers and the suite's numbers that differ; every other number is the same in both.
struct Corrispondenza {
    long primoEsecuzione;
    long primoSuite;
    long quanti;
    long passoSuite; // +1 or -1: direction of the suite's range
};

constexpr Corrispondenza TabellaErrori[] = {
    // Errors raised by the suite's components (BaseErroriComponenti + k) are -(100 + k) in the suite.
    {BaseErroriComponenti + 1, -101, 65535, -1},
};

} // namespace

QVariant UtilGenerali::MassimoValori(const QVariantList& valori) const {
    return estremo(valori, 1);
}

QVariant UtilGenerali::MinimoValori(const QVariantList& valori) const {
    return estremo(valori, -1);
}

long UtilGenerali::NumeroErroreSuite(long numero) const {
    for (const Corrispondenza& c : TabellaErrori) {
        const long daEsecuzione = numero - c.primoEsecuzione;
        if (daEsecuzione >= 0 && daEsecuzione < c.quanti)
            return c.primoSuite + daEsecuzione * c.passoSuite;
        const long daSuite = (numero - c.primoSuite) * c.passoSuite;
        if (daSuite >= 0 && daSuite < c.quanti)
            return c.primoEsecuzione + daSuite;
    }
    return numero;
}
