#pragma once

#include <QString>
#include <QStringList>

// Fragments of the totals engine's SQL, written once in the form SQLite and PostgreSQL both accept.
namespace totals::sql {

// "Table.Col AS "Table.Col"": the column under the qualified name the record-set component is asked for.
QString Colonna(const QString& tabella, const QString& colonna);
// The columns of one table, each as Colonna gives it, joined by ", ".
QString Colonne(const QString& tabella, const QStringList& colonne);
// The columns of one table as "tabella.colonna", joined by ", ", for a statement read by position: a record
// sent one at a time carries its column names along, and short ones cost less.
QString ColonneSenzaNome(const QString& tabella, const QStringList& colonne);
// A code column as an ORDER BY key: its lower-case text, which sorts as the column's case-insensitive comparison
// does (citext, NOCASE) but is worked out once per row instead of at every comparison of the sort.
QString ChiaveCodice(const QString& tabella, const QString& colonna);
// The code column equal to one of the letters, in either case: what comparing it with each letter gives on a
// case-insensitive column (citext, NOCASE), without folding the column's case at every comparison.
QString UnaDelleLettere(const QString& tabella, const QString& colonna, const QString& lettere);
// The three parts of an account joined as texts, a Null part counting as empty.
QString ContoUnito(const QString& tabella, const QString& gruppo, const QString& mastro, const QString& conto);

} // namespace totals::sql
