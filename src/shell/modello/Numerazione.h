#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The next document number of a year: the highest `campo` of `tabella` plus 1, or 1 when there is none.
// With piContinua 0 only the rows of piAnno count. Otherwise the menu parameter "Coge.AnnoAzzera" decides:
// 0 or blank, every year shares one sequence; a restart year R, the years before R share one sequence and
// R and later another. Takes no lock: two workstations may be answered the same number, and the caller's
// insert, refused with the duplicate key error, is what keeps numbers unique.
// `tabella` and `campo` are the program's own names. Database errors (ErroreEsecuzione) reach the caller;
// a highest number of 2147483647 throws Overflow.
qint32 ProssimoNumero(int piAnno, const QString& tabella, const QString& campo, int piContinua);
// The same over several tables that share the numbering (a header and the rows kept under its number): the
// highest `campo` of any of them plus 1. Blank names are skipped.
qint32 ProssimoNumero(int piAnno, const QStringList& tabelle, const QString& campo, int piContinua);

} // namespace shell
