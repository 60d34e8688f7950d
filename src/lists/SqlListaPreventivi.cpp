#include "SqlListaPreventivi.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "Descrizione.h"
#include "SqlElenco.h"
#include "UtilGenerali.h"

namespace lists {

namespace {

const QString kPianoConti = QStringLiteral("PianoConti");

struct Standard {
    const char* titolo;
    int larghezza;
};

const Standard kStandard[kColonneStandard] = {
    {"Anno", 0},           {"Numero", 800},
    {"Data_Ins.", 950},    {"Tipo_Doc.", 300},
    {"Documento", 1000},   {"DataDocum.", 950},
    {"Cliente", 1200},     {"Rag.Soc.Cliente", 3000},
    {"Stato Prev.", 900},  {"Descriz.Preventivo", 3000},
    {"Rif.Cliente", 1500}, {"Note", 5000},
    {"StatoSel", 0},       {"Stato Cli", 900},
};

bool haColonna(const QString& tabella, const QString& colonna) {
    const schema::Tabella* t = schema::TrovaTabella(tabella);
    return t && t->colonna(colonna);
}

// "Table.Column" with the table and column written as the schema has them; empty when it is no existing column
// of the header table or of the chart of accounts. A bare name is looked for in the header table first.
QString colonnaEsistente(const QString& nome, const QString& tabTesta) {
    if (!SqlElenco::NomeColonnaValido(nome))
        return QString();
    QString tabella = nome.section(QLatin1Char('.'), 0, 0);
    QString colonna = nome.section(QLatin1Char('.'), 1, 1);
    if (!nome.contains(QLatin1Char('.'))) {
        colonna = nome;
        tabella = haColonna(tabTesta, colonna) ? tabTesta : kPianoConti;
    }
    for (const QString& ammessa : {tabTesta, kPianoConti})
        if (tabella.compare(ammessa, Qt::CaseInsensitive) == 0 && haColonna(ammessa, colonna))
            return ammessa + QLatin1Char('.') + schema::TrovaTabella(ammessa)->colonna(colonna)->nome;
    return QString();
}

QString itemStandard(int numero, const QString& t) {
    switch (numero) {
    case 1:
        return t + QStringLiteral(".Anno");
    case 2:
        return t + QStringLiteral(".NumRif");
    case 3:
        return t + QStringLiteral(".DataRif");
    case 4:
        return t + QStringLiteral(".FattDocumento");
    case 5:
        return t + QStringLiteral(".NumDoc");
    case 6:
        return t + QStringLiteral(".DataDoc");
    case 7:
        // Named, so that the list can sort on it; a quote without customer code shows nothing.
        return QStringLiteral("CASE WHEN COALESCE(%1.GruppoCli, '') = '' THEN '' ELSE %1.GruppoCli || '-' || "
                              "%1.MastroCli || '-' || %1.ContoCli END AS Cliente")
            .arg(t);
    case 8:
        // A blank customer code counts as none: the manual name is shown.
        return QStringLiteral("CASE WHEN COALESCE(%1.GruppoCli, '') <> '' THEN PianoConti.Descrizione ELSE "
                              "%1.RagSocCli END")
            .arg(t);
    case 9:
        return QStringLiteral(
                   "CASE WHEN %1.Stato = 'P' THEN 'Parz.Evaso' WHEN %1.Stato = 'E' THEN 'Evaso' ELSE ' ' END")
            .arg(t);
    case 10:
        return t + QStringLiteral(".Descrizione");
    case 11:
        return t + QStringLiteral(".RifCli");
    case 12:
        return t + QStringLiteral(".Nota");
    case 13:
        return t + QStringLiteral(".Stato as StatoSel");
    case 14:
        return QStringLiteral("PianoConti.Stato");
    default:
        return QString();
    }
}

const QString kWhere = QStringLiteral(" where ");

QStringList vociSelect(const QString& t, const QList<ColonnaAggiunta>& aggiunte) {
    QStringList voci;
    for (const VoceColonna& v : OrdineColonne(aggiunte))
        voci << (v.aggiunta ? aggiunte[v.numero].sql : itemStandard(v.numero, t));
    return voci;
}

QString unioneClienti(const QString& t) {
    return QStringLiteral(" LEFT JOIN PianoConti ON %1.GruppoCli = PianoConti.Gruppo AND %1.MastroCli = "
                          "PianoConti.Mastro AND %1.ContoCli = PianoConti.Conto")
        .arg(t);
}

// The statement of the search without its filter and its order.
QString baseRicerca(const QString& t, const QStringList& voci) {
    return QStringLiteral("Select ") + voci.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t +
           unioneClienti(t);
}

const QRegularExpression& nomeSql() {
    // A name, or "Table.Column", that does not continue a number or another name.
    static const QRegularExpression nome(
        QStringLiteral("(?<![A-Za-z0-9_.])([A-Za-z_][A-Za-z0-9_]*)(?:\\s*\\.\\s*([A-Za-z_][A-Za-z0-9_]*))?"));
    return nome;
}

// The filter of `sql` when it is the search's statement and its filter needs no column of the chart of accounts
// outside its own sub-queries (empty: no filter); nothing otherwise.
std::optional<QString> filtroSullaTestata(const QString& t, const QStringList& voci, const QString& sql) {
    const QString base = baseRicerca(t, voci);
    const QString senzaOrdine = SqlElenco::SenzaOrdinamento(sql);
    if (!senzaOrdine.startsWith(base))
        return std::nullopt;
    const QString resto = senzaOrdine.mid(base.size());
    if (resto.isEmpty())
        return QString();
    if (!resto.startsWith(kWhere) || resto.contains(QLatin1Char('"')))
        return std::nullopt;
    const QString filtro = resto.mid(kWhere.size());
    // The names outside texts and sub-queries: those of a sub-query are its own tables'.
    QString nomi(filtro.size(), QLatin1Char(' '));
    int livelloSub = 0, livello = 0;
    QList<int> apertureSub;
    bool inTesto = false;
    static const QRegularExpression select(QStringLiteral("^\\(\\s*select\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < filtro.size(); ++i) {
        const QChar c = filtro.at(i);
        if (inTesto) {
            inTesto = c != QLatin1Char('\'');
            continue;
        }
        if (c == QLatin1Char('\''))
            inTesto = true;
        else if (c == QLatin1Char('(')) {
            ++livello;
            if (select.match(QStringView(filtro).mid(i)).hasMatch()) {
                apertureSub << livello;
                ++livelloSub;
            }
        } else if (c == QLatin1Char(')')) {
            if (!apertureSub.isEmpty() && apertureSub.last() == livello) {
                apertureSub.removeLast();
                --livelloSub;
            }
            --livello;
        }
        if (livelloSub == 0 && !inTesto)
            nomi[i] = c;
    }
    const schema::Tabella* piano = schema::TrovaTabella(kPianoConti);
    for (auto it = nomeSql().globalMatch(nomi); it.hasNext();) {
        const auto m = it.next();
        const bool qualificato = !m.captured(2).isEmpty();
        if (qualificato ? m.captured(1).compare(t, Qt::CaseInsensitive) != 0
                        : piano && piano->colonna(m.captured(1)) != nullptr)
            return std::nullopt;
    }
    return filtro;
}

// "Table.Column" of the header table's column `colonna`, written as the schema has it; empty when the table has
// no such column.
QString colonnaDellaTestata(const QString& t, const QString& colonna) {
    const schema::Tabella* tabella = schema::TrovaTabella(t);
    const auto* c = tabella ? tabella->colonna(colonna) : nullptr;
    return c ? t + QLatin1Char('.') + c->nome : QString();
}

// "Table.Column" of the header table that `voce` (a select item, with or without its alias) reads; empty when it
// reads something else.
QString colonnaDiTestata(const QString& t, const QString& voce) {
    static const QRegularExpression forma(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)"
                                                         "(?:\\s+as\\s+[A-Za-z_][A-Za-z0-9_]*)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = forma.match(voce.trimmed());
    if (!m.hasMatch() || m.capturedView(1).compare(t, Qt::CaseInsensitive) != 0)
        return QString();
    return colonnaDellaTestata(t, m.captured(2));
}

// The select item `voce`, an expression of the list's own, when it reads the header table's columns alone: every
// name outside its texts is a column of the header table, with its table, or a word of the expression; empty
// otherwise (it reads the chart of accounts, or is not such an expression).
QString espressioneDiTestata(const QString& t, const QString& voce) {
    static const QRegularExpression testo(QStringLiteral("'[^']*'"));
    static const QStringList parole{QStringLiteral("CASE"), QStringLiteral("WHEN"),    QStringLiteral("THEN"),
                                    QStringLiteral("ELSE"), QStringLiteral("END"),     QStringLiteral("AND"),
                                    QStringLiteral("OR"),   QStringLiteral("NOT"),     QStringLiteral("IS"),
                                    QStringLiteral("NULL"), QStringLiteral("COALESCE")};
    QString senzaTesti = voce;
    senzaTesti.replace(testo, QStringLiteral("''"));
    bool letta = false;
    for (auto it = nomeSql().globalMatch(senzaTesti); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).isEmpty()) {
            if (!parole.contains(m.captured(1), Qt::CaseInsensitive))
                return QString();
        } else if (m.captured(1).compare(t, Qt::CaseInsensitive) != 0 ||
                   colonnaDellaTestata(t, m.captured(2)).isEmpty()) {
            return QString();
        } else {
            letta = true;
        }
    }
    return letta ? voce : QString();
}

// The order `ordine` (names, "Table.Column" or positions in the select list, each with ASC or DESC) written on the
// header table's columns alone (a position of an expression on them by the expression itself); nothing when one of
// its keys reads something else.
std::optional<QString> ordineSullaTestata(const QString& t, const QStringList& voci, const QString& ordine) {
    static const QRegularExpression alias(QStringLiteral("\\s+as\\s+([A-Za-z_][A-Za-z0-9_]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList chiavi;
    for (const QString& voce : ordine.split(QLatin1Char(','))) {
        const QStringList parti = voce.simplified().split(QLatin1Char(' '));
        if (parti.size() > 2 || parti.first().isEmpty())
            return std::nullopt;
        const QString verso = parti.size() == 2 ? parti[1].toUpper() : QString();
        if (!verso.isEmpty() && verso != QLatin1String("ASC") && verso != QLatin1String("DESC"))
            return std::nullopt;
        const QString& chiave = parti.first();
        QString colonna;
        bool numero = false;
        const int posizione = chiave.toInt(&numero);
        if (numero) {
            if (posizione >= 1 && posizione <= voci.size()) {
                colonna = colonnaDiTestata(t, voci[posizione - 1]);
                if (colonna.isEmpty())
                    colonna = espressioneDiTestata(t, voci[posizione - 1]);
            }
        } else if (!SqlElenco::NomeColonnaValido(chiave)) {
            return std::nullopt;
        } else if (chiave.contains(QLatin1Char('.'))) {
            colonna = colonnaDiTestata(t, chiave);
        } else {
            // A bare name is first the alias of a select item, as the engines read it; then a column of the header
            // table that the chart of accounts does not have.
            bool trovato = false;
            for (const QString& v : voci) {
                const auto m = alias.match(v);
                if (m.hasMatch() && m.captured(1).compare(chiave, Qt::CaseInsensitive) == 0) {
                    colonna = colonnaDiTestata(t, v);
                    trovato = true;
                    break;
                }
            }
            if (!trovato && haColonna(t, chiave) && !haColonna(kPianoConti, chiave))
                colonna = colonnaDellaTestata(t, chiave);
        }
        if (colonna.isEmpty())
            return std::nullopt;
        chiavi << (verso.isEmpty() ? colonna : colonna + QLatin1Char(' ') + verso);
    }
    return chiavi.join(QStringLiteral(", "));
}

} // namespace

QList<ColonnaAggiunta> LeggiColonneAggiunte(const QString& testo, const QString& tabTesta) {
    QList<ColonnaAggiunta> aggiunte;
    if (testo.trimmed().isEmpty())
        return aggiunte;
    auto intero = [](const QString& t) {
        const auto n = UtilGenerali::LeggiNumero(t);
        return n && *n >= -32768 && *n <= 32767 ? int(qRound(*n)) : 0;
    };
    for (const QString& voce : testo.split(QChar(0x00A7))) {
        const QStringList campi = voce.split(QLatin1Char(','));
        ColonnaAggiunta c;
        c.espressione = campi.value(0).trimmed();
        c.posizione = campi.size() > 1 ? intero(campi[1]) : 0;
        c.larghezza = campi.size() > 2 ? intero(campi[2]) : 0;
        c.titolo = campi.size() > 3 ? campi[3] : QString();
        const QString colonna = colonnaEsistente(c.espressione, tabTesta);
        if (!colonna.isEmpty())
            c.sql =
                c.espressione.contains(QLatin1Char('.')) ? colonna : colonna + QStringLiteral(" as _") + c.espressione;
        aggiunte << c;
    }
    return aggiunte;
}

QList<int> LeggiColonneNascoste(const QString& testo) {
    QList<int> nascoste;
    if (testo.trimmed().isEmpty())
        return nascoste;
    for (const QString& voce : testo.split(QLatin1Char(','))) {
        const auto n = UtilGenerali::LeggiNumero(voce);
        nascoste << (n && *n >= -32768 && *n <= 32767 ? int(qRound(*n)) : 0);
    }
    return nascoste;
}

QList<VoceColonna> OrdineColonne(const QList<ColonnaAggiunta>& aggiunte) {
    const int limite = kColonneStandard + aggiunte.size();
    // Extras in order of place; those sharing a place keep the setting's order.
    QList<int> inAttesa;
    for (int p = 1; p <= limite; ++p)
        for (int i = 0; i < aggiunte.size(); ++i)
            if (aggiunte[i].posizione == p && !aggiunte[i].sql.isEmpty())
                inAttesa << i;
    QList<VoceColonna> ordine;
    int standard = 1;
    const int totale = kColonneStandard + inAttesa.size();
    for (int p = 1; p <= totale; ++p) {
        if (!inAttesa.isEmpty() && (aggiunte[inAttesa.first()].posizione <= p || standard > kColonneStandard))
            ordine << VoceColonna{true, inAttesa.takeFirst()};
        else
            ordine << VoceColonna{false, standard++};
    }
    return ordine;
}

QString TitoloStandard(int numero) {
    return numero >= 1 && numero <= kColonneStandard ? QString::fromUtf8(kStandard[numero - 1].titolo) : QString();
}

int LarghezzaStandard(int numero) {
    return numero >= 1 && numero <= kColonneStandard ? kStandard[numero - 1].larghezza : 0;
}

QString OrdinamentoPersonale(const QString& testo, const QString& tabTesta) {
    QStringList chiavi = SqlElenco::ChiaviOrdinamento(testo);
    for (QString& chiave : chiavi) {
        const QString colonna = colonnaEsistente(chiave.section(QLatin1Char(' '), 0, 0), tabTesta);
        if (colonna.isEmpty())
            return QString();
        const QString verso = chiave.section(QLatin1Char(' '), 1, 1);
        chiave = verso.isEmpty() ? colonna : colonna + QLatin1Char(' ') + verso;
    }
    return chiavi.join(QStringLiteral(", "));
}

QString ChiaveOrdinamentoStandard(int numero, const QString& tabTesta) {
    const QString voce = itemStandard(numero, tabTesta);
    if (!SqlElenco::NomeColonnaValido(voce))
        return QString();
    const QString colonna = voce.section(QLatin1Char('.'), 1, 1);
    return haColonna(tabTesta, colonna) && haColonna(kPianoConti, colonna) ? voce : colonna;
}

QString SqlRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& where,
                   const QString& ordine) {
    const QString& t = tabTesta;
    QString sql = baseRicerca(t, vociSelect(t, aggiunte));
    if (!where.isEmpty())
        sql += kWhere + where;
    sql += QStringLiteral(" Order by ") +
           (ordine.trimmed().isEmpty() ? t + QStringLiteral(".DataRif, ") + t + QStringLiteral(".NumRif") : ordine);
    return sql;
}

QString SqlPaginaRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& sql,
                         const QString& ordine, int righe, qint64 salto) {
    const QString& t = tabTesta;
    const QStringList voci = vociSelect(t, aggiunte);
    const std::optional<QString> filtro = filtroSullaTestata(t, voci, sql);
    if (!filtro)
        return QString();
    const std::optional<QString> ordineTestata = ordineSullaTestata(t, voci, ordine);
    if (!ordineTestata)
        return QString();
    // The cut reads the header's columns that the page shows, joins on and sorts by, under the table's own name:
    // the statement's items and order read them as they read the table.
    static const QRegularExpression riferimento(
        QStringLiteral("(?<![A-Za-z0-9_.])([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList colonne;
    QStringList nomi; // as first read, each column once: the statement names most of them several times
    const QString usate = voci.join(QLatin1Char(' ')) + unioneClienti(t) + QLatin1Char(' ') + *ordineTestata;
    for (auto it = riferimento.globalMatch(usate); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedView(1).compare(t, Qt::CaseInsensitive) != 0 ||
            nomi.contains(m.capturedView(2), Qt::CaseInsensitive))
            continue;
        const QString colonna = colonnaDellaTestata(t, m.captured(2));
        if (colonna.isEmpty())
            return QString();
        nomi << m.captured(2);
        colonne << colonna;
    }
    QString taglio = QStringLiteral("Select ") + colonne.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t;
    if (!filtro->isEmpty())
        taglio += kWhere + *filtro;
    taglio +=
        QStringLiteral(" Order by ") + *ordineTestata + QStringLiteral(" LIMIT %1 OFFSET %2").arg(righe).arg(salto);
    return QStringLiteral("Select ") + voci.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + taglio +
           QStringLiteral(") ") + t + unioneClienti(t) + QStringLiteral(" Order by ") + ordine;
}

QString SqlContaRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& sql) {
    const std::optional<QString> filtro = filtroSullaTestata(tabTesta, vociSelect(tabTesta, aggiunte), sql);
    if (!filtro)
        return QString();
    return QStringLiteral("Select COUNT(*) FROM ") + tabTesta + (filtro->isEmpty() ? QString() : kWhere + *filtro);
}

} // namespace lists
