#pragma once

#include <QString>
#include <QVariant>

#include "ErroriDatabase.h"

// How long a text may be for its column, as the schema's description sizes it: every writer asks here before it
// writes, so that a text too long is refused with the field's own name and limit, never by the database.
namespace LunghezzaColonne {

// The error number of a text refused for its length: the one the engine's own refusal maps to.
constexpr long TestoTroppoLungo = NumeriErroreDb::ValoreTroppoLungo;

// The tighter of two limits in characters, either of them 0 for none.
int LimitePiuStretto(int a, int b);

// The characters column `colonna` of `tabella` takes (letter case ignored); 0 when it has no size or the schema does
// not describe it.
int Massimo(const QString& tabella, const QString& colonna);

// "" when `valore` fits in `massimo` characters (0: no limit; a value that is no text always fits); otherwise the
// message that refuses it, naming the field as the user sees it (`campo`; blank: no name) and its limit.
QString Eccedenza(const QString& campo, const QVariant& valore, int massimo);

} // namespace LunghezzaColonne
