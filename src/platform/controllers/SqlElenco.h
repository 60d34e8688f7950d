#pragma once

#include <QString>
#include <QStringList>

// Small text work on the SQL statement of a list: its top-level ORDER BY clause and the sort keys a list
// accepts (column names only, never free SQL text).
namespace SqlElenco {

// Position of the top-level " ORDER BY" of the statement (outside brackets and quotes, any case), -1 when none.
int PosizioneOrdinamento(const QString& sql);
// The statement without its top-level ORDER BY clause.
QString SenzaOrdinamento(const QString& sql);
// The text after the top-level ORDER BY; empty when there is none.
QString Ordinamento(const QString& sql);
// The statement with its ORDER BY clause replaced by `ordine` (none when `ordine` is blank).
QString ConOrdinamento(const QString& sql, const QString& ordine);

// True for a name "Column" or "Table.Column" of letters, digits and "_" (not starting with a digit).
bool NomeColonnaValido(const QString& nome);
// The sort keys of an ORDER BY text: items "[Table.]Column" optionally followed by ASC or DESC, separated by
// commas. Answers the items written again in a normal form ("Table.Column DESC"); an empty list when any item
// is not of that form (so nothing of the text is used). With `posizioni` an item may also be a column's 1-based
// position in the select list ("8 DESC"), as a list sorts the columns that the statement computes.
QStringList ChiaviOrdinamento(const QString& ordine, bool posizioni = false);

// The items of the statement's top-level select list (between its first SELECT and the FROM at the same level),
// trimmed, in order; empty when the statement has no such list.
QStringList ColonneSelect(const QString& sql);

} // namespace SqlElenco
