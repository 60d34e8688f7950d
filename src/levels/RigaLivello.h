#pragma once

#include <QString>
#include <QVariant>

// The level rows of a quote row: one row per combination of a level of the article's first level group and, for
// an article with two groups, a level of the second. The working table QuotixLivApp holds them while the quote
// rows window is open; QuotixLiv, with the same columns, is where they are stored.
namespace levels {

// The working table every level window reads and writes.
inline const QString TabellaLivelliApp = QStringLiteral("QuotixLivApp");

// The second level of an article without a second level group (tilde, c with cedilla, tilde).
QString SenzaLivello2();

// One level row. Key: Anno, NumRif, RigLiv, Livello1, Livello2.
struct RigaLivello {
    qint16 Anno = 0;
    qint32 NumRif = 0;
    qint32 RigLiv = 0; // the quote row's permanent number
    QString Livello1;
    QString Livello2; // SenzaLivello2() when the article has one group
    qint32 RigLivOrig = 0;
    QString UM;        // the quote row's unit
    double FatCon = 1; // the quote row's conversion factor
    QVariant Qta;      // with the company's quantity decimals
    QVariant QtaEvasa; // Null when nothing was processed
    double ValUnitario = 0;
    double ValTotale = 0;
    QString ScontoTot; // cascade of signed percentages, "10+5-2"
    QString FlagStato;
    double ValLire = 0;
    double ValEuro = 0;
    QString StatoRiga; // "" open, "P" partly processed, "E" processed
};

// " WHERE Anno = <16-bit literal> AND NumRif = <32-bit literal> AND RigLiv = <32-bit literal>": the level rows of
// one quote row. The values may be numbers or texts (a text box's text); a value out of its range throws
// ErroreEsecuzione (overflow).
QString FiltroRigaPreventivo(const QVariant& anno, const QVariant& numRif, const QVariant& rigLiv);

// How the level rows of one quote row share a unit price, from the article's FlagLivLis text read as a 16-bit
// integer: 0 every level row, 1 the rows of one level 1, 2 (or more) none.
namespace RegolaPrezzo {
constexpr int Unico = 0;
constexpr int PerLivello1 = 1;
constexpr int PerCombinazione = 2;
} // namespace RegolaPrezzo
int RegolaPrezzi(const QString& flagLivLis);

} // namespace levels
