/*
 * Finds, cuts and replaces parts of a SELECT by walking its characters, without parsing the SQL.
 * The two scanners keep a bracket depth and the open quote character, and look for a keyword or a
 * comma only at depth zero outside quotes. PosizioneOrdinamento is the base of the functions that
 * remove, read or replace the ORDER BY, while sort keys are checked item by item against fixed
 * patterns. No state passes from one call to the next.
 */
#include "SqlElenco.h"

#include <QRegularExpression>

namespace SqlElenco {

namespace {

// Narrower than QChar::isSpace, which also accepts Unicode blanks such as the no-break space.
bool spazio(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The length of the blanks, "ORDER", blanks, "BY" and one blank (any case) standing at `i`; 0 when they do not.
// Read by hand: the statement's every top-level blank is a place to look.
int ordinamentoIn(const QString& sql, int i) {
    const int n = int(sql.size());
    int j = i;
    const auto spazi = [&] {
        const int da = j;
        while (j < n && spazio(sql.at(j)))
            ++j;
        return j > da;
    };
    // Moves j on only when the word matches; near the end of the text the slice is shorter than
    // the word and simply differs.
    const auto parola = [&](QLatin1StringView p) {
        if (QStringView(sql).mid(j, p.size()).compare(p, Qt::CaseInsensitive) != 0)
            return false;
        j += int(p.size());
        return true;
    };
    if (!spazi() || !parola(QLatin1StringView("order")) || !spazi() || !parola(QLatin1StringView("by")) || j >= n ||
        !spazio(sql.at(j)))
        return 0;
    // For " ORDER BY x" with i at 0, j stops at 9, the blank after BY, and the answer is 10, the
    // index of x.
    return j + 1 - i;
}

} // namespace

int PosizioneOrdinamento(const QString& sql) {
    int livello = 0;
    QChar apice;
    int trovata = -1;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A doubled quote inside a literal closes it and opens it again at once, so the text after
        // it is still skipped.
        if (!apice.isNull()) {
            if (c == apice)
                apice = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            apice = c;
        else if (c == QLatin1Char('('))
            ++livello;
        else if (c == QLatin1Char(')'))
            --livello;
        else if (livello == 0 && c.isSpace()) {
            if (const int lunghezza = ordinamentoIn(sql, i)) {
                trovata = i; // the last one at top level is the statement's own
                // Together with the loop's own step this lands on the first character after the
                // clause's blank, so that a quote or bracket there is still seen.
                i += lunghezza - 1;
            }
        }
    }
    return trovata;
}

QString SenzaOrdinamento(const QString& sql) {
    const int p = PosizioneOrdinamento(sql);
    return p < 0 ? sql : sql.left(p);
}

QString Ordinamento(const QString& sql) {
    const int p = PosizioneOrdinamento(sql);
    if (p < 0)
        return QString();
    // The clause is measured again at the position found, as the blanks between its words may vary
    // in number.
    return sql.mid(p + ordinamentoIn(sql, p)).trimmed();
}

// "select A from T order by A" with "B desc" gives "select A from T Order by B desc"; the old
// clause goes in either case.
QString ConOrdinamento(const QString& sql, const QString& ordine) {
    const QString base = SenzaOrdinamento(sql);
    return ordine.trimmed().isEmpty() ? base : base + QStringLiteral(" Order by ") + ordine.trimmed();
}

bool NomeColonnaValido(const QString& nome) {
    static const QRegularExpression nomeColonna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return nomeColonna.match(nome).hasMatch();
}

// One bad item rejects the whole text. With posizioni, "T.A  desc, 3" gives "T.A DESC" and "3";
// without it the 3 is not valid and the list is empty. Positions run from 1 to 9999, without
// leading zeros.
QStringList ChiaviOrdinamento(const QString& ordine, bool posizioni) {
    static const QRegularExpression posizione(QStringLiteral("^[1-9][0-9]{0,3}$"));
    QStringList chiavi;
    if (ordine.trimmed().isEmpty())
        return chiavi;
    // Two commas in a row, or one at the end, leave an empty item, which is not a valid name and
    // so empties the answer.
    for (const QString& voce : ordine.split(QLatin1Char(','))) {
        const QStringList parti = voce.simplified().split(QLatin1Char(' '));
        const bool valida =
            NomeColonnaValido(parti.first()) || (posizioni && posizione.match(parti.first()).hasMatch());
        if (parti.size() > 2 || !valida)
            return {};
        QString chiave = parti.first();
        if (parti.size() == 2) {
            const QString verso = parti.at(1).toUpper();
            if (verso != QLatin1String("ASC") && verso != QLatin1String("DESC"))
                return {};
            chiave += QLatin1Char(' ') + verso;
        }
        chiavi << chiave;
    }
    return chiavi;
}

// "select A, f(B, C) D from T" gives "A" and "f(B, C) D": the comma inside the brackets is at
// depth 1 and does not split.
QStringList ColonneSelect(const QString& sql) {
    static const QRegularExpression select(QStringLiteral("^\\s*select\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression from(QStringLiteral("^\\sfrom\\s"), QRegularExpression::CaseInsensitiveOption);
    const auto inizio = select.match(sql);
    if (!inizio.hasMatch())
        return {};
    QStringList colonne;
    int livello = 0;
    QChar apice;
    int da = int(inizio.capturedLength());
    for (int i = da; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!apice.isNull()) {
            if (c == apice)
                apice = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            apice = c;
        else if (c == QLatin1Char('('))
            ++livello;
        else if (c == QLatin1Char(')'))
            --livello;
        else if (livello == 0 && c == QLatin1Char(',')) {
            colonne << sql.mid(da, i - da).trimmed();
            da = i + 1;
        } else if (livello == 0 && c.isSpace() && from.match(QStringView(sql).mid(i)).hasMatch()) {
            colonne << sql.mid(da, i - da).trimmed();
            return colonne;
        }
    }
    // The end was reached without a FROM at the top level, so the items collected so far are
    // dropped.
    return {};
}

} // namespace SqlElenco
