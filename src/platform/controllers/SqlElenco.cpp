#include "SqlElenco.h"

#include <QRegularExpression>

namespace SqlElenco {

int PosizioneOrdinamento(const QString& sql) {
    int livello = 0;
    QChar apice;
    int trovata = -1;
    static const QRegularExpression orderBy(QStringLiteral("^\\s+order\\s+by\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < sql.size(); ++i) {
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
        else if (livello == 0 && c.isSpace()) {
            const auto m = orderBy.match(QStringView(sql).mid(i));
            if (m.hasMatch()) {
                trovata = i; // the last one at top level is the statement's own
                i += m.capturedLength() - 1;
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
    static const QRegularExpression orderBy(QStringLiteral("^\\s+order\\s+by\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = orderBy.match(QStringView(sql).mid(p));
    return sql.mid(p + m.capturedLength()).trimmed();
}

QString ConOrdinamento(const QString& sql, const QString& ordine) {
    const QString base = SenzaOrdinamento(sql);
    return ordine.trimmed().isEmpty() ? base : base + QStringLiteral(" Order by ") + ordine.trimmed();
}

bool NomeColonnaValido(const QString& nome) {
    static const QRegularExpression nomeColonna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return nomeColonna.match(nome).hasMatch();
}

QStringList ChiaviOrdinamento(const QString& ordine) {
    QStringList chiavi;
    if (ordine.trimmed().isEmpty())
        return chiavi;
    for (const QString& voce : ordine.split(QLatin1Char(','))) {
        const QStringList parti = voce.simplified().split(QLatin1Char(' '));
        if (parti.size() > 2 || !NomeColonnaValido(parti.first()))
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
    return {};
}

} // namespace SqlElenco
