/*
 * Searches the quantity and table discounts of a row with a single query per table. CercaTabSconti
 * joins one SELECT for each key combination, from the article with its account down to the bare
 * article group, and numbers them in Ord; after sorting, the first record is the discount to use.
 * The two search functions reset their outputs to "no discount", mode "T", before querying, so an
 * early return leaves a clear answer. That mode also tells the row's discount step that the source
 * has been searched.
 */
#include "ScontiTabella.h"

#include <QStringList>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MenuClient.h"
#include "RoutineArticolo.h"
#include "TabelleDocumento.h"
#include "Transazioni.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

const QString kScoQua = QStringLiteral("ScoQua");
const QString kSconti = QStringLiteral("Sconti");

// The two discount tables by their own spelling; any other name is refused.
QString TabellaSconti(const QString& nome) {
    // The name is placed in the SQL as it is, so just these two constants may get there. " scoqua
    // " comes back as "ScoQua", the spelling ColonneSconti compares with.
    for (const QString& t : {kScoQua, kSconti})
        if (t.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return t;
    throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato,
                           QStringLiteral("Tabella sconti non prevista: ") + nome.trimmed(),
                           QStringLiteral("documents"));
}

// The columns each SELECT of the union lists, the same for every combination. ScoQua.PercRidProvv is missing
// from older databases and is then left out.
QString ColonneSconti(const QString& tabella) {
    // The SELECTs are joined by UNION ALL, which needs the same columns in the same order in each
    // of them.
    QStringList colonne{"Articolo", "Gruppo", "Mastro", "Conto", "Tipo", "Categoria", "ArtGruppo", "ArtsottoGru"};
    if (tabella == kScoQua) {
        colonne << "DaQuantita"
                << "Sconto"
                << "Prezzo"
                << "PrezzoLire"
                << "ScoTabSost"
                << "ScoCliSost";
        if (shell::EsisteCampo(kScoQua, QStringLiteral("PercRidProvv")))
            colonne << "PercRidProvv";
    } else {
        colonne << "Sconto"
                << "Prezzo"
                << "PrezzoLire"
                << "SommaSost"
                << "PercRidProvv";
    }
    for (QString& c : colonne)
        c = tabella + QLatin1Char('.') + c;
    return colonne.join(QStringLiteral(", "));
}

// A quantity was given: not blank, and 0 or more.
bool QuantitaData(const QVariant& quantita) {
    // Zero counts as given, while a negative number means no quantity, which is how the table
    // discount search asks for none.
    return !ggUtil().EVuoto(quantita) && ggUtil().ValoreDouble(quantita) >= 0;
}

// Appends one SELECT to `query`, with `priorita` as its Ord value. The UNION ALL between two calls
// is up to the caller.
void Componi(const QString& tabella, const QString& colonne, QString& query, qint16 priorita, const QString& articolo,
             const QString& conto, const QString& categoria, const QString& artGruppo, const QString& artSottoGru,
             bool usaTipo, const QString& tipoConto, const QVariant& quantita) {
    const UtilGenerali& u = ggUtil();
    auto lit = [&u](const QString& t) { return u.LetteraleSql(t, TipoLetterale::Testo); };
    // A row valid for all accounts holds the placeholder in its account columns: two characters in
    // group and master, one in the type, the whole text in the account. A real account replaces
    // all four values.
    QString gruppo = LivelloNessuno.left(2), mastro = LivelloNessuno.left(2), cnt = LivelloNessuno;
    QString tipo = LivelloNessuno.left(1);
    if (conto != LivelloNessuno) {
        DividiConto(conto, gruppo, mastro, cnt);
        tipo = tipoConto;
    }
    query += QStringLiteral("SELECT ") + u.LetteraleSql(int(priorita), TipoLetterale::Intero) +
             QStringLiteral(" AS Ord, ") + colonne + QStringLiteral(" FROM ") + tabella +
             QStringLiteral(" WHERE Articolo = ") + lit(articolo) + QStringLiteral(" AND Gruppo = ") + lit(gruppo) +
             QStringLiteral(" AND Mastro = ") + lit(mastro) + QStringLiteral(" AND Conto = ") + lit(cnt);
    if (usaTipo)
        query += QStringLiteral(" AND Tipo = ") + lit(tipo);
    query += QStringLiteral(" AND ArtGruppo = ") + lit(artGruppo) + QStringLiteral(" AND ArtsottoGru = ") +
             lit(artSottoGru) + QStringLiteral(" AND Categoria = ") + lit(categoria);
    // Keeps the quantity steps already reached: for 30 pieces the steps from 1 and from 10 stay,
    // the one from 50 goes.
    if (QuantitaData(quantita))
        query +=
            QStringLiteral(" AND DaQuantita <= ") + u.LetteraleSql(u.ValoreDouble(quantita), TipoLetterale::Doppio);
}

// The row's price in the document currency: Lire, Euro, or none for any other currency.
double PrezzoSconto(GestRecordset& rs, const QString& h, const QString& moneta) {
    // With 0 the discount row still applies: its percentage is used, and the discount step takes
    // over a price when it is above 0.
    const auto& g = shell::globali();
    if (UgualeA(moneta, g.gsCodLira.trimmed()))
        return rs.ValoreCampo(h, QStringLiteral("PrezzoLire"), TipoValore::Doppio).toDouble();
    if (UgualeA(moneta, g.gsCodEuro.trimmed()))
        return rs.ValoreCampo(h, QStringLiteral("Prezzo"), TipoValore::Doppio).toDouble();
    return 0;
}

} // namespace

// Checks the table name, then appends to whatever `query` already holds, so several calls can
// build one union if the caller puts the joining words between them.
void ComponiQuerySconti(const QString& tabella, QString& query, qint16 priorita, const QString& articolo,
                        const QString& conto, const QString& categoria, const QString& artGruppo,
                        const QString& artSottoGru, bool usaTipo, const QString& tipoConto, const QVariant& quantita) {
    const QString t = TabellaSconti(tabella);
    Componi(t, ColonneSconti(t), query, priorita, articolo, conto, categoria, artGruppo, artSottoGru, usaTipo,
            tipoConto, quantita);
}

// Needs an account or a quantity, since every SELECT depends on one of them; both searches below
// make sure of it. The combinations are added in a fixed order, but their rank comes from `p`:
// `tabSconti` "1" puts the article's category and general rows before the account's group rows,
// any other value puts them after.
QString CercaTabSconti(const QString& tabella, GestRecordset& recordset, QString& handle, const QString& tipoConto,
                       const QString& articolo, const QString& conto, const QString& categoria,
                       const QString& artGruppo, const QString& artSottoGru, bool usaTipo, const QString& tabSconti,
                       const QVariant& quantita) {
    const QString t = TabellaSconti(tabella);
    const QString colonne = ColonneSconti(t);
    // The placeholder is matched as a stored value and not as a wildcard: a row made for one
    // category is not found by a combination that leaves the category open.
    const QString& X = LivelloNessuno;
    const bool conConto = !ggUtil().EVuoto(conto);
    const bool conQta = QuantitaData(quantita);
    const bool ordineUno = UgualeA(tabSconti, "1");
    QString q;
    qint16 p = 0;
    auto unione = [&q] { q += QStringLiteral(" UNION ALL "); };
    auto combinazione = [&](const QString& art, const QString& cnt, const QString& cat, const QString& gru,
                            const QString& sgr) {
        Componi(t, colonne, q, p, art, cnt, cat, gru, sgr, usaTipo, tipoConto, quantita);
    };
    if (conConto) {
        combinazione(articolo, conto, X, X, X); // article + account
        unione();
        // Ranks 1 and 2 are left free here for the two account and group combinations, unless the
        // order is "1".
        p = ordineUno ? 1 : 3;
        combinazione(articolo, X, categoria, X, X); // article + category
    }
    // Rows for the article or group alone, with neither account nor category, are searched just
    // when a quantity is given.
    if (conQta) {
        if (conConto) {
            unione();
            ++p;
        }
        combinazione(articolo, X, X, X, X); // article
    }
    if (conConto) {
        unione();
        // With account and quantity, order "1" ranks article and category 1, article 2, account
        // and groups 3 and 4. The other order gives 3, 4, then 1 and 2.
        p = ordineUno ? qint16(p + 1) : qint16(1);
        combinazione(X, conto, X, artGruppo, artSottoGru); // account + group + subgroup
        unione();
        ++p;
        combinazione(X, conto, X, artGruppo, X); // account + group
        unione();
        // Both orders meet again here: ranks 0 to 4 are taken when a quantity added the article's
        // own SELECT, 0 to 3 when it did not.
        p = conQta ? 5 : 4;
        combinazione(X, X, categoria, artGruppo, artSottoGru); // category + group + subgroup
        unione();
        ++p;
        combinazione(X, X, categoria, artGruppo, X); // category + group
    }
    if (conQta) {
        unione();
        ++p;
        combinazione(X, X, X, artGruppo, artSottoGru); // group + subgroup
        unione();
        ++p;
        combinazione(X, X, X, artGruppo, X); // group
    }
    q += QStringLiteral(" ORDER BY Ord");
    // Within one rank the highest step reached comes first. Rank is sorted before it, so a closer
    // key wins over a larger step: an account row from 1 piece beats a group row from 10.
    if (conQta)
        q += QStringLiteral(", DaQuantita DESC");
    // The record-set is the caller's, so the rows can still be read through the handle after this
    // function returns.
    handle = recordset.ApriRecordset(Gestore(), shell::globali().gsConnPrimaria, QString(), q, false, 4);
    return handle;
}

bool CercaScontoQta(const QString& articolo, const QVariant& quantita, const QString& moneta, double& prezzo,
                    QString& modo, QString& sconto, const QString& scontoPrec, const QString& tipoConto,
                    const QString& conto, const QString& categoria, const QString& artGruppo,
                    const QString& artSottoGru, const QString& tabSconti, double& ridProvv,
                    util::MessaggiServizio& messaggi) {
    try {
        const UtilGenerali& u = ggUtil();
        bool risultato = true;
        prezzo = 0;
        modo = QStringLiteral("T");
        sconto.clear();
        ridProvv = 0;
        MenuClient* menu = shell::globali().ggMenuClient;
        // The parameter "N" switches quantity discounts off. Without a menu client there is no
        // parameter to read and the search runs.
        if (menu && UgualeA(menu->LeggiParametro(QStringLiteral("Fat.ScontoQta"), QString()).toString(), "N"))
            return false;
        if (u.ValoreDouble(quantita) > 0) {
            GestRecordset rs;
            QString h;
            // The account type is left out of the conditions for this table.
            CercaTabSconti(kScoQua, rs, h, tipoConto, articolo, conto, categoria, artGruppo, artSottoGru, false,
                           tabSconti, quantita);
            if (!rs.RecordsetVuoto(h)) {
                prezzo = PrezzoSconto(rs, h, moneta);
                sconto = rs.ValoreCampo(h, QStringLiteral("Sconto"), TipoValore::Testo).toString();
                // The two flags add up to one digit: 2 when the table discount is replaced, 1 when
                // the customer discount is. Both set give "3", and the discount step then clears
                // both fields; "0" clears neither.
                const int m =
                    (UgualeA(rs.ValoreCampo(h, QStringLiteral("ScoTabSost"), TipoValore::Testo).toString(), "S") ? 2
                                                                                                                 : 0) +
                    (UgualeA(rs.ValoreCampo(h, QStringLiteral("ScoCliSost"), TipoValore::Testo).toString(), "S") ? 1
                                                                                                                 : 0);
                modo = QString::number(m);
                // Here -1 stands for a database without the column, which keeps it apart from a
                // real reduction of 0.
                ridProvv = shell::EsisteCampo(kScoQua, QStringLiteral("PercRidProvv"))
                               ? rs.ValoreCampo(h, QStringLiteral("PercRidProvv"), TipoValore::Doppio).toDouble()
                               : -1;
                return true;
            }
        }
        // No discount: true only when one shown before must go.
        if (u.EVuoto(scontoPrec))
            risultato = false;
        return risultato;
    } catch (...) {
        // If the query fails, the outputs keep the values reset above: the row counts as having no
        // quantity discount, and the caller gets the message.
        messaggi.append(MessaggioErrore(CatturaErrore()));
        return false;
    }
}

bool CercaScontiTabella(const QString& articolo, const QString& moneta, double& prezzo, QString& modo, QString& sconto,
                        const QString& scontoPrec, const QString& conto, const QString& tipoConto,
                        const QString& categoria, const QString& artGruppo, const QString& artSottoGru,
                        const QString& tabSconti, double& ridProvv, util::MessaggiServizio& messaggi) {
    try {
        const UtilGenerali& u = ggUtil();
        prezzo = 0;
        modo = QStringLiteral("T");
        sconto.clear();
        ridProvv = 0;
        // Each combination left without a quantity needs the account, so with none there is
        // nothing to search and mode "T" stands.
        if (u.EVuoto(conto))
            return true;
        GestRecordset rs;
        QString h;
        // The -1 keeps the quantity condition and sort out of the query, as this table's column
        // list has no DaQuantita.
        CercaTabSconti(kSconti, rs, h, tipoConto, articolo, conto, categoria, artGruppo, artSottoGru, true, tabSconti,
                       -1);
        // No row found: true tells the caller that a discount shown before has to go.
        if (rs.RecordsetVuoto(h))
            return !u.EVuoto(scontoPrec);
        prezzo = PrezzoSconto(rs, h, moneta);
        sconto = rs.ValoreCampo(h, QStringLiteral("Sconto"), TipoValore::Testo).toString();
        // The stored letter is passed on as it is; the discount step reads "S" as replacing both
        // customer and article discount, "A" the customer's and "C" the article's.
        modo = rs.ValoreCampo(h, QStringLiteral("SommaSost"), TipoValore::Testo).toString();
        ridProvv = rs.ValoreCampo(h, QStringLiteral("PercRidProvv"), TipoValore::Doppio).toDouble();
        return true;
    } catch (...) {
        messaggi.append(MessaggioErrore(CatturaErrore()));
        return false;
    }
}

} // namespace documents
