/*
 * Keeps the fixed list of lookups and turns a definition, together with a code, a context or a
 * typed text, into SQL fragments. Trova gives the definition that the expression and condition
 * functions then work from; an empty CondizioneSql means no restriction, and the caller leaves it
 * out. Values stay apart from the text, in the order of its placeholders. ColonneAmmesse works
 * from the database instead, checking a wanted field list against the columns the table really
 * has.
 */
#include "DefinizioniRicerca.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

namespace DefinizioniRicerca {
namespace {

// The lookup name serves as the code column too: "Iva" reads column Iva of TabIva. A lookup whose
// code column has another name must be written out in full, as Contratti is.
DefinizioneRicerca Semplice(const QString& nome, const QString& tabella, const QString& descrizione = "Descrizione") {
    return {nome, tabella, {nome}, descrizione, QString()};
}

const QList<DefinizioneRicerca>& Tutte() {
    // The entries are filled by position, so the order of the fields in DefinizioneRicerca
    // matters: the two flags after the fall-back column are codiceIntero and delCliente. IndSped
    // sets only the second, PdcDicIntenti both.
    static const QList<DefinizioneRicerca> definizioni{
        {"Conto", "PianoConti", {"Gruppo", "Mastro", "Conto"}, "RagSoc", "Descrizione"},
        Semplice("Articolo", "Articoli"),
        Semplice("Iva", "TabIva"),
        Semplice("Pagamento", "Pagamenti"),
        Semplice("Listino", "Listini"),
        Semplice("Moneta", "Monete"),
        Semplice("Agente", "Agenti", "RagSoc"),
        Semplice("Banca", "Banche"),
        Semplice("Vettore", "Vettori", "RagSoc"),
        Semplice("Trasporto", "Trasporti"),
        Semplice("Resa", "Rese"),
        Semplice("Zona", "Zona"),
        Semplice("Livello", "Livelli"),
        Semplice("LivGruppo", "LivGruppi"),
        Semplice("Lingua", "Lingue"),
        Semplice("Magazzino", "Magazzini"),
        Semplice("Stato", "Stati"),
        Semplice("FattDocumento", "FattDocumenti"),
        Semplice("MagCausale", "MagCausali"),
        Semplice("Spesa", "Spese"),
        Semplice("PagTipo", "PagTipi"),
        Semplice("ArtUm", "ArtUm"),
        Semplice("ArtClasseAttr", "ArtClasseAttr"),
        Semplice("CentroDiCosto", "CentriDiCosto"),
        Semplice("NotaFissa", "NoteFisse"),
        {"Contratti", "Contratti", {"Contratto"}, "Descrizione", QString()},
        {"IndSped", "IndSped", {"IndSped"}, "RagSoc", QString(), false, true},
        {"PdcDicIntenti", "PdcDicIntenti", {"PdcDicIntenti"}, "Descrizione", QString(), true, true},
        {"ArtListino",
         "ArtListini LEFT JOIN Listini ON ArtListini.Listino = Listini.Listino",
         {"ArtListini.Listino"},
         "Listini.Descrizione",
         QString(),
         false,
         false,
         "ArtListini.Articolo",
         {"ArtListini.Livello1 AS Livello1", "ArtListini.Livello2 AS Livello2", "ArtListini.DataInizio AS DataInizio",
          "ArtListini.Prezzo AS Prezzo", "ArtListini.PrezzoLire AS PrezzoLire", "Listini.Ivato AS Ivato"},
         ", DataInizio DESC"},
        {"BeniUsati:BeneUsato", "BeniUsati", {"BeneUsato"}, "Descrizione", QString()},
    };
    return definizioni;
}

// Three code columns are the only mark of an account lookup, so a new definition with three would
// also get the account's code splitting and its Tipo context.
bool EConto(const DefinizioneRicerca& def) {
    return def.colonneCodice.size() == 3;
}

// The text of a context entry: a text box gives its text (read as an object: no widget library here).
QString TestoVoce(const QVariant& voce) {
    if (voce.metaType().flags() & QMetaType::PointerToQObject)
        return UtilGenerali::TestoOggetto(qvariant_cast<QObject*>(voce));
    return voce.toString();
}

QString TestoContesto(const QVariant& voce) {
    return TestoVoce(voce).trimmed();
}

// The rows of the customer's account named by the context; the account is the last entry of a list.
CondizioneSql CondizioneCliente(const QVariant& contesto) {
    // A single value is wrapped in a list so that the last entry is the account in both forms. An
    // empty list or a blank account adds no condition, and the rows of all accounts remain.
    const bool lista = contesto.typeId() == QMetaType::QVariantList || contesto.typeId() == QMetaType::QStringList;
    const QVariantList voci = lista ? contesto.toList() : QVariantList{contesto};
    const QString conto = voci.isEmpty() ? QString() : TestoContesto(voci.last());
    if (conto.isEmpty())
        return {};
    QString g, m, c;
    DividiCodiceConto(conto, g, m, c);
    return {QStringLiteral("Gruppo = ? AND Mastro = ? AND Conto = ?"), {g, m, c}};
}

// The price-list rows of an article for its level codes (a row valid for every level of a group carries the
// marker of "no level") and valid at the date.
CondizioneSql CondizioneListinoArticolo(const QVariantList& voci) {
    static const QString nessunLivello = QStringLiteral("~ç~");
    QStringList testi;
    QVariantList valori;
    // Each level given adds two placeholders and two values, the level and the marker. Level 1
    // "A", a blank level 2 and a valid date give "(ArtListini.Livello1 = ? OR ArtListini.Livello1
    // = ?) AND ArtListini.DataInizio <= ?" with three values. value(i) answers an Empty entry past
    // the end, so a short list is accepted.
    for (int i = 0; i < 2; ++i) {
        const QString livello = TestoContesto(voci.value(i));
        if (livello.isEmpty())
            continue;
        testi << QStringLiteral("(ArtListini.Livello%1 = ? OR ArtListini.Livello%1 = ?)").arg(i + 1);
        valori << livello << nessunLivello;
    }
    const QVariant voceData = voci.value(3);
    // Only a text box is turned into text first; another value goes to ValoreData with its own
    // type. An invalid date adds no condition.
    const QDate data = voceData.metaType().flags() & QMetaType::PointerToQObject
                           ? ggUtil().ValoreData(QVariant(TestoVoce(voceData)))
                           : ggUtil().ValoreData(voceData);
    if (data.isValid()) {
        testi << QStringLiteral("ArtListini.DataInizio <= ?");
        valori << data;
    }
    return {testi.join(QStringLiteral(" AND ")), valori};
}

} // namespace

// The pointer leads into the static list, so it stays valid for the whole run and the caller must
// not delete it.
const DefinizioneRicerca* Trova(const QString& nome) {
    QString cercato = nome.trimmed();
    if (cercato.compare(QLatin1String("ArticoloCod"), Qt::CaseInsensitive) == 0)
        cercato = QStringLiteral("Articolo");
    for (const auto& d : Tutte())
        if (d.nome.compare(cercato, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// "ArticoloCod" is not among these names, as it is an alias known only to Trova.
QStringList Nomi() {
    QStringList nomi;
    for (const auto& d : Tutte())
        nomi << d.nome;
    return nomi;
}

// The cast lets LIKE work on a numeric column too. Account parts are joined without a separator:
// the texts "1", "02" and "0003" give "1020003", which is why CondizioneRicerca takes the dashes
// out.
QString EspressioneCodice(const DefinizioneRicerca& def) {
    if (EConto(def))
        return QStringLiteral("(CAST(%1 AS TEXT) || CAST(%2 AS TEXT) || CAST(%3 AS TEXT))")
            .arg(def.colonneCodice[0], def.colonneCodice[1], def.colonneCodice[2]);
    return QStringLiteral("CAST(%1 AS TEXT)").arg(def.colonneCodice.first());
}

QString EspressioneDescrizione(const DefinizioneRicerca& def) {
    if (def.colonnaRiserva.isEmpty())
        return QStringLiteral("CAST(%1 AS TEXT)").arg(def.colonnaDescrizione);
    return QStringLiteral("CAST(CASE WHEN %1 IS NULL OR %1 = '' THEN %2 ELSE %1 END AS TEXT)")
        .arg(def.colonnaDescrizione, def.colonnaRiserva);
}

CondizioneSql CondizioneCodice(const DefinizioneRicerca& def, const QString& codice) {
    // The code is bound as a number, to match the column's type: " 12 " is compared as 12, while
    // "12a" gets a condition that is false for every row.
    if (def.codiceIntero) {
        bool numero = false;
        const qlonglong valore = codice.trimmed().toLongLong(&numero);
        if (!numero)
            return {QStringLiteral("1 = 0"), {}};
        return {def.colonneCodice.first() + QStringLiteral(" = ?"), {valore}};
    }
    if (!EConto(def))
        return {def.colonneCodice.first() + QStringLiteral(" = ?"), {codice.trimmed()}};
    QString g, m, c;
    DividiCodiceConto(codice.trimmed(), g, m, c);
    return {QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?")
                .arg(def.colonneCodice[0], def.colonneCodice[1], def.colonneCodice[2]),
            {g, m, c}};
}

CondizioneSql CondizioneContesto(const DefinizioneRicerca& def, const QVariant& contesto) {
    if (!contesto.isValid() || contesto.isNull())
        return {};
    if (def.delCliente)
        return CondizioneCliente(contesto);
    if (EConto(def)) {
        const QString tipo = contesto.toString().trimmed();
        if (tipo.isEmpty() || tipo == QLatin1String("0"))
            return {};
        return {QStringLiteral("Tipo = ?"), {tipo}};
    }
    if (def.nome == QLatin1String("ArtListino"))
        return CondizioneListinoArticolo(contesto.toList());
    if (def.nome == QLatin1String("Livello")) {
        const QVariantList coppia = contesto.toList();
        if (coppia.size() < 2)
            return {};
        // An entry that is not a number reads as 0 and so throws like any other wrong level. With
        // {"ART1", 2} the group column becomes Articoli.LivGruppo2 and "ART1" is the bound value.
        const int numero = coppia[1].toInt();
        if (numero != 1 && numero != 2)
            throw ErroreEsecuzione(5, QStringLiteral("Numero di livello non valido"), QStringLiteral("Livello"));
        // The level group column is one of two fixed names, never text from outside.
        return {QStringLiteral("Livello IN (SELECT LivComp.Livello FROM LivComp, Articoli WHERE "
                               "LivComp.LivGruppo = Articoli.LivGruppo%1 AND Articoli.Articolo = ?)")
                    .arg(numero),
                {coppia[0].toString().trimmed()}};
    }
    // The other lookups ignore their context, so the barcode switch passed with "ArticoloCod" does
    // not narrow the read by article code.
    return {};
}

QString EscapeLike(const QString& testo) {
    QString esito = testo;
    // The backslash must go first. "5%" becomes "5\%"; were it replaced last, the added backslash
    // would be doubled and the % would be a wildcard again.
    esito.replace('\\', QLatin1String("\\\\"));
    esito.replace('%', QLatin1String("\\%"));
    esito.replace('_', QLatin1String("\\_"));
    return esito;
}

CondizioneSql CondizioneRicerca(const DefinizioneRicerca& def, const QString& digitato, bool perDescrizione) {
    // A NUL cannot be part of a stored text: PostgreSQL refuses it and SQLite would end the pattern there.
    const QString testo = QString(digitato).remove(QChar(0));
    if (testo.isEmpty())
        return {};
    const QString espressione = perDescrizione ? EspressioneDescrizione(def) : EspressioneCodice(def);
    // An account code is searched without the dashes of its display form.
    const QString cercato = !perDescrizione && EConto(def) ? QString(testo).remove('-') : testo;
    // Account code "1-02" gives "102%", matched from the start; description "50%" gives "%50\%%",
    // matched anywhere. The pattern is bound and not put in with arg(), so a typed "%1" is not
    // taken for a marker.
    const QString modello = (perDescrizione ? QStringLiteral("%") : QString()) + EscapeLike(cercato) + '%';
    return {QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(espressione), {modello}};
}

QStringList ColonneTabella(const QSqlDatabase& db, const QString& tabella) {
    QSqlQuery q(db);
    QStringList colonne;
    // A condition that is false for every row still yields the column names without reading data.
    // tabella goes into the statement as it is, so it must come from a definition or the
    // catalogue, not from outside.
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabella)))
        return colonne;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        colonne << r.fieldName(i);
    return colonne;
}

QStringList ColonneAmmesse(const QSqlDatabase& db, const QString& tabella, const QString& lista) {
    const QStringList colonne = ColonneTabella(db, tabella);
    QStringList ammesse;
    // The whole entry must match, and the shown name may hold only plain letters, digits and
    // underscores, because it is copied into the SQL text. "ragsoc as Nome" on a column RagSoc
    // gives "RagSoc AS Nome".
    static const QRegularExpression conNome(QStringLiteral("^(\\w+)\\s+as\\s+([A-Za-z_][A-Za-z0-9_]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& voce : lista.split(',')) {
        QString nome = voce.trimmed();
        QString mostrato;
        if (const QRegularExpressionMatch m = conNome.match(nome); m.hasMatch()) {
            nome = m.captured(1);
            mostrato = m.captured(2);
        }
        for (const QString& c : colonne) {
            if (nome.isEmpty() || c.compare(nome, Qt::CaseInsensitive) != 0)
                continue;
            const QString colonna = mostrato.isEmpty() ? c : c + QStringLiteral(" AS ") + mostrato;
            // A repeated entry is kept once, but the same column under another shown name counts
            // as a different one.
            if (!ammesse.contains(colonna))
                ammesse << colonna;
        }
    }
    return ammesse;
}

} // namespace DefinizioniRicerca
