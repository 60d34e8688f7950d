/*
 * Builds fragments of SQL text by joining strings. Table and column names enter the text as given,
 * without quoting or checks, so callers must pass known names.
 */
#include "SqlPiedeFat.h"

namespace totals::sql {

QString Colonna(const QString& tabella, const QString& colonna) {
    // The quoted alias keeps the dot and the capitals: FatTest and Peso give FatTest.Peso AS
    // "FatTest.Peso".
    return tabella + QLatin1Char('.') + colonna + QStringLiteral(" AS \"") + tabella + QLatin1Char('.') + colonna +
           QLatin1Char('"');
}

QString Colonne(const QString& tabella, const QStringList& colonne) {
    QStringList parti;
    for (const QString& c : colonne)
        parti << Colonna(tabella, c);
    return parti.join(QStringLiteral(", "));
}

QString ColonneSenzaNome(const QString& tabella, const QStringList& colonne) {
    QStringList parti;
    for (const QString& c : colonne)
        parti << tabella + QLatin1Char('.') + c;
    return parti.join(QStringLiteral(", "));
}

QString ChiaveCodice(const QString& tabella, const QString& colonna) {
    return QStringLiteral("lower(") + tabella + QLatin1Char('.') + colonna + QLatin1Char(')');
}

// The letters "ab" give IN ('A', 'a', 'B', 'b'). At least one letter is needed, as an empty text
// would leave an empty list.
QString UnaDelleLettere(const QString& tabella, const QString& colonna, const QString& lettere) {
    QStringList valori;
    for (const QChar lettera : lettere) {
        valori << QLatin1Char('\'') + lettera.toUpper() + QLatin1Char('\'');
        valori << QLatin1Char('\'') + lettera.toLower() + QLatin1Char('\'');
    }
    return QStringLiteral("CAST(") + tabella + QLatin1Char('.') + colonna + QStringLiteral(" AS TEXT) IN (") +
           valori.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ContoUnito(const QString& tabella, const QString& gruppo, const QString& mastro, const QString& conto) {
    // Cast to a plain text so that code columns of any collation join the same way on every engine.
    const auto parte = [&](const QString& c) {
        // In SQL a Null operand makes the whole || chain Null, hence the COALESCE on each part.
        // The parts follow one another without a separator: 01, 02 and 0003 give 01020003.
        return QStringLiteral("CAST(COALESCE(") + tabella + QLatin1Char('.') + c +
               QStringLiteral(", '') AS VARCHAR(20))");
    };
    return parte(gruppo) + QStringLiteral(" || ") + parte(mastro) + QStringLiteral(" || ") + parte(conto);
}

} // namespace totals::sql
