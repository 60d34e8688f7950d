#pragma once

#include <QString>
#include <QVariant>

namespace util {

// True when the value, blanks trimmed, is the flag or code `testo` without regard to letter case:
// the way every "S"/"N" flag and kind letter read from the company database is tested.
inline bool UgualeA(const QVariant& valore, const QString& testo) {
    return valore.toString().trimmed().compare(testo, Qt::CaseInsensitive) == 0;
}

// A yes/no flag of the company database as every reader takes it: "S" (blanks and letter case aside) is yes;
// "N", a blank left by an earlier version, or anything else is no.
inline bool FlagSi(const QVariant& valore) {
    return UgualeA(valore, QStringLiteral("S"));
}

// The flag written out as the program stores and hands it on: "S" or "N".
inline QString FlagSN(const QVariant& valore) {
    return FlagSi(valore) ? QStringLiteral("S") : QStringLiteral("N");
}

// Two flags that read the same ("S" against "s", or "N" against a blank).
inline bool StessoFlag(const QVariant& a, const QVariant& b) {
    return FlagSi(a) == FlagSi(b);
}

// Two codes or flags, blanks trimmed on both sides, compared without regard to letter case.
inline bool StessoCodice(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Two names (commands, tables, fields) compared as written but without regard to letter case.
inline bool StessoNome(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace util
