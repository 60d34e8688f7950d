#pragma once

#include <QString>
#include <QVariant>

namespace shell {

// The personal parameter `chiave` of `sezione` (names taken exactly as passed, blanks included) through
// ggMenuClient; `predefinito` when the user has not set it. An empty value set by the user stays empty.
// Errors of the menu link reach the caller.
QVariant LeggiParPers(const QString& sezione, const QString& chiave, const QVariant& predefinito);
// The company parameter `nome`, the empty text when not set.
QVariant LeggiParMenu(const QString& nome);
// The company parameter `nome` as text; the empty text also when the menu is not running (windows opened
// on their own, without the menu program).
QString LeggiParMenuSeAttivo(const QString& nome);
// Writes the company parameter `nome`.
void ScriviParMenu(const QString& nome, const QVariant& valore);

} // namespace shell
