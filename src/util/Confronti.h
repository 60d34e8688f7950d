#pragma once

#include <QString>
#include <QVariant>

namespace util {

// True when the value, blanks trimmed, is the flag or code `testo` without regard to letter case:
// the way every "S"/"N" flag and kind letter read from the company database is tested.
inline bool UgualeA(const QVariant& valore, const QString& testo) {
    return valore.toString().trimmed().compare(testo, Qt::CaseInsensitive) == 0;
}

} // namespace util
