/*
 * Builds the SELECT that fills a read-only grid with a quote's stored rows. Leggi turns the user's
 * column list into m_colonne and m_personali, and Sql reads that state: the personal columns come
 * first, then AggCampoNonPers adds each standard column the user has not already placed. Every
 * piece of the select list begins with a comma and a space, and Sql cuts the first pair off. Leggi
 * must therefore run before Sql for a personal layout to show; without it the standard layout
 * results.
 */
#include "ColonneRigheTestata.h"

#include <QRegularExpression>

#include "Confronti.h"
#include "Globali.h"
#include "Transazioni.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// Leggi stores computed names in the spelling used here. A name added to this list also needs a
// branch in NomeColEspr, or the select list gets an empty piece between two commas.
const QStringList kCalcolate = {QStringLiteral("_Descrizione"), QStringLiteral("ContoRicavo"), QStringLiteral("Liv1"),
                                QStringLiteral("Liv2")};

// The position of a name in a list, letter case ignored; -1 when missing.
int Posizione(const QStringList& elenco, const QString& nome) {
    for (int i = 0; i < elenco.size(); ++i)
        if (util::StessoNome(elenco.at(i), nome))
            return i;
    return -1;
}

bool Calcolata(const QString& nome) {
    return Posizione(kCalcolate, nome) >= 0;
}

// A heading as an SQL alias: always quoted, so that any text stays a name and keeps its letter case. A double
// quote inside is dropped (one engine's driver drops it from the names anyway).
QString Alias(const QString& intestazione) {
    // The leading space lets the result be appended straight to an expression: the heading Qta
    // "pz" gives AS "Qta pz". A quote left inside would end the alias early and spoil the
    // statement.
    QString testo = intestazione;
    testo.remove(QLatin1Char('"'));
    return QStringLiteral(" AS \"") + testo + QLatin1Char('"');
}

// The columns that show prices: hidden with the totals on a workstation whose prices must not be seen.
bool ColonnaPrezzo(const QString& tabella, const QString& colonna) {
    const auto& g = shell::globali();
    static const QStringList righe = {QStringLiteral("ValUnitario"), QStringLiteral("ValTotale"),
                                      QStringLiteral("ValLire"), QStringLiteral("ValEuro"),
                                      QStringLiteral("ScontoTot")};
    static const QStringList testata = {QStringLiteral("Acconto"),  QStringLiteral("ImponRitAcc"),
                                        QStringLiteral("TotMerce"), QStringLiteral("TotSpese"),
                                        QStringLiteral("TotIva"),   QStringLiteral("TotDocum"),
                                        QStringLiteral("TotImpon")};
    // The lists hold bare column names, so the table decides first which list applies.
    if (util::StessoNome(tabella, g.gsTabDett))
        return righe.contains(colonna, Qt::CaseInsensitive);
    if (util::StessoNome(tabella, g.gsTabTesta))
        return testata.contains(colonna, Qt::CaseInsensitive);
    return false;
}

} // namespace

QString ColonneRigheTestata::Intestazione(const QString& intestazione) {
    return Alias(intestazione);
}

// Items "name[§width][^heading]". Only columns that exist in the joined tables (or the computed names) are
// kept, so the list cannot change what the query does; a bad item is left out and the window still opens.
void ColonneRigheTestata::Leggi(const QString& lista, const QStringList& nomiStandard,
                                const QStringList& intestazioniStandard) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    // Cleared before the early return, so that a blank list also removes the columns of an earlier
    // call.
    m_colonne.clear();
    // Depends on the text alone, not on how many items pass the checks: a list of unknown names
    // leaves this true with no columns, and Sql then gives just the standard ones.
    m_personali = !lista.trimmed().isEmpty() && lista.trimmed() != QLatin1String("-");
    if (!m_personali)
        return;
    QString testo = lista;
    // A list written with the gsTabDettApp prefix works here too, because the prefix becomes that
    // of the table this query reads. Otherwise those items would fail the table check below and be
    // left out.
    testo.replace(g.gsTabDettApp + QLatin1Char('.'), g.gsTabDett + QLatin1Char('.'), Qt::CaseInsensitive);
    QStringList voci;
    const int n = u.DividiTesto(testo, QStringLiteral(","), voci);
    // The column name goes into the SQL text unquoted, so spaces, quotes, operators and further
    // dots are refused.
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // These must stay the tables that Sql joins: a column of another table would make the whole
    // query fail.
    const QStringList tabelle = {g.gsTabDett, QStringLiteral("Articoli"), g.gsTabTesta};
    for (int i = 1; i <= n; ++i) {
        // Items are read from 1 to n, not from 0. An empty item ends with an empty name, which the
        // identifier test refuses.
        QString voce = voci.value(i);
        QString intestazione;
        // The heading is cut off first, so a § inside it stays plain text. Qta§900^Pezzi gives the
        // heading Pezzi here, then the name Qta and the width 900 below.
        if (const int c = voce.indexOf(QLatin1Char('^')); c >= 0) {
            intestazione = voce.mid(c + 1).trimmed();
            voce = voce.left(c);
        }
        ColonnaRigheTestata colonna{voce.trimmed(), 0, QString(), false, false};
        if (const int s = voce.indexOf(QStringLiteral("§")); s >= 0) {
            colonna.nome = voce.left(s).trimmed();
            colonna.larghezza = qMax(0, int(u.ValoreInteger(voce.mid(s + 1).trimmed())));
        }
        // Computed names are not table columns, so they are taken before the table check. The
        // alias stays empty because NomeColEspr writes its own.
        if (const int calcolata = Posizione(kCalcolate, colonna.nome); calcolata >= 0) {
            colonna.nome = kCalcolate.at(calcolata);
            colonna.calcolata = true;
            m_colonne << colonna;
            continue;
        }
        // A name without a table belongs to the rows table; Articoli.UM splits into Articoli and
        // UM.
        QString tabella = g.gsTabDett;
        QString campo = colonna.nome;
        if (const int punto = campo.indexOf(QLatin1Char('.')); punto >= 0) {
            tabella = campo.left(punto).trimmed();
            campo = campo.mid(punto + 1).trimmed();
        }
        const int t = Posizione(tabelle, tabella);
        // The test on t must come first, since tabelle.at(t) needs a valid index.
        if (t < 0 || !identificatore.match(campo).hasMatch() || !shell::EsisteCampo(tabelle.at(t), campo))
            continue;
        tabella = tabelle.at(t);
        // The full name is the form AggCampoNonPers compares, so a bare qta still replaces the
        // standard Qta column. It also keeps apart columns such as Anno, which both the rows and
        // the header table have.
        colonna.nome = tabella + QLatin1Char('.') + campo;
        colonna.prezzo = ColonnaPrezzo(tabella, campo);
        colonna.alias = Alias(intestazione.isEmpty() ? campo : intestazione);
        // the standard columns keep their fixed headings, so that the formatting finds them by name
        for (int f = 0; f < nomiStandard.size(); ++f)
            if (util::StessoNome(colonna.nome, nomiStandard.at(f))) {
                // The two standard lists run in parallel: the heading at f belongs to the name at
                // f, and it wins over one typed in the item.
                colonna.alias = Alias(intestazioniStandard.value(f));
                break;
            }
        m_colonne << colonna;
    }
}

QString ColonneRigheTestata::SottoQueryLiv(const QString& psQualeLiv) {
    const auto& g = shell::globali();
    const QString liv = g.gsTabLiv;
    const QString dett = g.gsTabDett;
    // Anything but 2 reads as level 1, so the argument's own text never enters the SQL.
    const QString livello = psQualeLiv.trimmed() == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    auto stessaRiga = [&dett](const QString& tabella) {
        return tabella + QStringLiteral(".Anno = ") + dett + QStringLiteral(".Anno AND ") + tabella +
               QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRif AND ") + tabella +
               QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigLiv");
    };
    // The count needs the second alias DL2 because it reads the same table again. With two level
    // rows the count is 2, no row passes and the value is NULL; without this test the subquery
    // could return several rows, which is an error for a single value.
    return QStringLiteral("(SELECT ") + liv + QStringLiteral(".Livello") + livello + QStringLiteral(" FROM ") + liv +
           QStringLiteral(" WHERE ") + stessaRiga(liv) + QStringLiteral(" AND (SELECT COUNT(*) FROM ") + liv +
           QStringLiteral(" DL2 WHERE ") + stessaRiga(QStringLiteral("DL2")) + QStringLiteral(") = 1)") +
           Alias(QStringLiteral("Liv") + livello);
}

QString ColonneRigheTestata::EspressioneCalcolata(const QString& psNomeCampo, const QString& tabella) {
    const UtilGenerali& u = ggUtil();
    const QString t = tabella + QLatin1Char('.');
    // The text follows the row type: D shows the note, C the command and the note, and other rows
    // their own description or, when that is NULL or empty, the article's. The query using this
    // must therefore join Articoli.
    if (util::StessoCodice(psNomeCampo, QStringLiteral("_Descrizione")))
        return QStringLiteral("CASE WHEN ") + t + QStringLiteral("TipoRiga = ") +
               u.LetteraleSql(QStringLiteral("D"), TipoLetterale::Testo) + QStringLiteral(" THEN ") + t +
               QStringLiteral("NotaSopra WHEN ") + t + QStringLiteral("TipoRiga = ") +
               u.LetteraleSql(QStringLiteral("C"), TipoLetterale::Testo) + QStringLiteral(" THEN COALESCE(") + t +
               QStringLiteral("Comando, '') || ' ' || COALESCE(") + t +
               QStringLiteral("NotaSopra, '') ELSE COALESCE(NULLIF(") + t +
               QStringLiteral("Descrizione, ''), Articoli.Descrizione) END");
    // In standard SQL, joining text with NULL gives NULL, so each part falls back to an empty
    // text: 5, NULL and 12 give 5--12.
    if (util::StessoCodice(psNomeCampo, QStringLiteral("ContoRicavo")))
        return QStringLiteral("COALESCE(") + t + QStringLiteral("GruppoVen, '') || '-' || COALESCE(") + t +
               QStringLiteral("MastroVen, '') || '-' || COALESCE(") + t + QStringLiteral("ContoVen, '')");
    return QString();
}

QString ColonneRigheTestata::NomeColEspr(const QString& psNomeCampo) {
    const QString nome = psNomeCampo.trimmed();
    // The alias takes the spelling of this list, whatever letter case the caller used.
    for (const char* calcolata : {"_Descrizione", "ContoRicavo"})
        if (util::StessoNome(nome, QLatin1String(calcolata)))
            return EspressioneCalcolata(nome, shell::globali().gsTabDett) + Alias(QLatin1String(calcolata));
    // The level subqueries already carry their alias, so none is added here.
    if (util::StessoNome(nome, QStringLiteral("Liv1")))
        return SottoQueryLiv(QStringLiteral("1"));
    if (util::StessoNome(nome, QStringLiteral("Liv2")))
        return SottoQueryLiv(QStringLiteral("2"));
    return QString();
}

QString ColonneRigheTestata::AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) const {
    if (m_personali)
        for (const ColonnaRigheTestata& c : m_colonne)
            if (util::StessoNome(c.nome, psNomeCampo))
                return QString();
    if (Calcolata(psNomeCampo))
        return QStringLiteral(", ") + NomeColEspr(psNomeCampo);
    // without a heading the column keeps its own name (quoted, so every engine gives it with its letter case)
    const QString intestazione =
        psCampoAs.trimmed().isEmpty() ? psNomeCampo.mid(psNomeCampo.lastIndexOf('.') + 1) : psCampoAs.trimmed();
    // With no dot in the name, lastIndexOf gives -1 and the heading is the whole name.
    return QStringLiteral(", ") + psNomeCampo + Alias(intestazione);
}

QString ColonneRigheTestata::Sql(const QString& anno, const QString& numero) const {
    const auto& g = shell::globali();
    const QString t = g.gsTabDett + QLatin1Char('.');
    QString elenco;
    if (m_personali)
        for (const ColonnaRigheTestata& c : m_colonne)
            elenco += QStringLiteral(", ") + (c.calcolata ? NomeColEspr(c.nome) : c.nome + c.alias);
    // Names must have the form Leggi stores, table and column or a computed name, or a personal
    // column would not be recognised and would appear twice. An empty heading means the column's
    // own name.
    const std::pair<QString, QString> standard[] = {
        {t + QStringLiteral("Articolo"), QString()},
        {QStringLiteral("_Descrizione"), QString()},
        {t + QStringLiteral("UM"), QStringLiteral("UM")},
        {t + QStringLiteral("Qta"), QStringLiteral("Quantità")},
        {t + QStringLiteral("QtaEvasa"), QStringLiteral("QtaEvasa")},
        {t + QStringLiteral("ValUnitario"), QStringLiteral("Prz_Unitario")},
        {t + QStringLiteral("ValTotale"), QStringLiteral("Prz_Totale")},
        {t + QStringLiteral("Iva"), QString()},
        {t + QStringLiteral("ScontoTot"), QStringLiteral("Sconto")},
        {QStringLiteral("ContoRicavo"), QString()},
    };
    for (const auto& [nome, as] : standard)
        elenco += AggCampoNonPers(nome, as);
    if (util::StessoNome(g.gsGesTaglie.trimmed(), QStringLiteral("S"))) {
        elenco += AggCampoNonPers(QStringLiteral("Liv1"), QString());
        elenco += AggCampoNonPers(QStringLiteral("Liv2"), QString());
    }
    for (const char* nome : {"Omaggio", "NotaSopra", "NotaSotto"})
        elenco += AggCampoNonPers(t + QString::fromLatin1(nome), QString());

    // The header join drops rows without a header, while the left join keeps rows whose article is
    // not in Articoli, with NULL in that table's columns.
    const QString sql = QStringLiteral("SELECT ") + elenco.mid(2) + QStringLiteral(" FROM ") + g.gsTabDett +
                        QStringLiteral(" INNER JOIN ") + g.gsTabTesta + QStringLiteral(" ON ") + t +
                        QStringLiteral("Anno = ") + g.gsTabTesta + QStringLiteral(".Anno AND ") + t +
                        QStringLiteral("NumRif = ") + g.gsTabTesta + QStringLiteral(".NumRif LEFT JOIN Articoli ON ") +
                        t + QStringLiteral("Articolo = Articoli.Articolo WHERE ") + t + QStringLiteral("Anno = ") +
                        anno + QStringLiteral(" AND ") + t + QStringLiteral("NumRif = ") + numero +
                        QStringLiteral(" ORDER BY ") + t + QStringLiteral("RigDet");
    return sql;
}

} // namespace quote_header
