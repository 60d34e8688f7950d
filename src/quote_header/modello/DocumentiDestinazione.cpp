// The documents made from a quote: seven chains united in one query, each bound to the quote's key.
#include "DocumentiDestinazione.h"

#include <QSqlError>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"

namespace quote_header {

namespace {

// Empty column groups hold typed NULLs, so that every engine unites the branches.
const QStringList kOrdVuoto{QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS DATE)")};
// Five entries in the order Documento lists them: year, reference, prefix, number, date. The types
// have to match column by column, since a union pairs columns by position.
const QStringList kDocVuoto{QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS TEXT)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS DATE)")};
// Four entries, as in kOrdVuoto, because an order carries no prefix here; one more or fewer would
// shift every delivery note and invoice column after it.
const QStringList kOrd{QStringLiteral("OrdVenTest.Anno"), QStringLiteral("OrdVenTest.NumRif"),
                       QStringLiteral("MIN(OrdVenTest.NumDoc)"), QStringLiteral("MIN(OrdVenTest.DataDoc)")};

// Year and reference are the grouping keys and stand bare; the other header fields go through MIN
// because a grouped query may select only keys and aggregates. For "DdtTest" the first entry is
// DdtTest.Anno and the third MIN(DdtTest.PreDoc).
QStringList Documento(const QString& testa) {
    return {testa + QStringLiteral(".Anno"), testa + QStringLiteral(".NumRif"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".PreDoc)"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".NumDoc)"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".DataDoc)")};
}

// The select list of a branch; the first branch names the columns.
QString Colonne(const QStringList& ordine, const QStringList& ddt, const QStringList& fattura, bool conNomi) {
    const QList<ColonnaDestinazione>& nomi = DocumentiDestinazione::Colonne();
    QStringList tutte = ordine + ddt + fattura;
    // The 4 order, 5 delivery note and 5 invoice entries line up by index with the 14 public
    // columns, so index 4 becomes DdtTest.Anno AS DdtAnno in the first branch.
    if (conNomi)
        for (int i = 0; i < tutte.size(); ++i)
            tutte[i] += QStringLiteral(" AS ") + nomi.value(i).nome;
    return QStringLiteral("SELECT ") + tutte.join(QStringLiteral(", "));
}

// The rows made from a source (the quote's header, or a source row by its RigLiv) and their document's header.
QString Unisci(const QString& dett, const QString& testa, const QString& origine, bool perRiga) {
    // The origin's year and number alone don't tell what kind of document it was; the test on
    // TipoProv is left to each branch's WHERE.
    QString on = QStringLiteral(" INNER JOIN ") + dett + QStringLiteral(" ON ") + origine +
                 QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRifProv AND ") + origine +
                 QStringLiteral(".Anno = ") + dett + QStringLiteral(".AnnoRifProv");
    // Between two documents the row must match too, otherwise every row of a delivery note would
    // pair with every invoice row made from that note. The quote's header has no row to compare,
    // hence perRiga is false there.
    if (perRiga)
        on += QStringLiteral(" AND ") + origine + QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigaRifProv");
    return on + QStringLiteral(" INNER JOIN ") + testa + QStringLiteral(" ON ") + testa + QStringLiteral(".Anno = ") +
           dett + QStringLiteral(".Anno AND ") + testa + QStringLiteral(".NumRif = ") + dett +
           QStringLiteral(".NumRif");
}

// No row of `dett` made (as kind `tipo`) from the source row.
QString NessunaRiga(const QString& dett, const QString& tipo, const QString& origine) {
    // The origin kind is tested inside the subquery, so a row made from another kind of document
    // with the same year and number doesn't count. The test is per source row: a delivery note
    // with two rows, one of them invoiced, comes out twice, once beside its invoice and once with
    // NULL invoice columns.
    return QStringLiteral(" AND NOT EXISTS (SELECT ") + dett + QStringLiteral(".Anno FROM ") + dett +
           QStringLiteral(" WHERE ") + dett + QStringLiteral(".TipoProv = '") + tipo + QStringLiteral("' AND ") +
           origine + QStringLiteral(".Anno = ") + dett + QStringLiteral(".AnnoRifProv AND ") + origine +
           QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRifProv AND ") + origine +
           QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigaRifProv)");
}

// The seven chains united; each branch filters the quote by two bound values (year, number).
QString SqlDocDestin(const QString& t) {
    // The table name is spliced in because SQL can't bind identifiers; the key stays as two
    // placeholders, year first, in the order Leggi binds them.
    const QString filtro =
        QStringLiteral(" AND ") + t + QStringLiteral(".Anno = ? AND ") + t + QStringLiteral(".NumRif = ?");
    const QString daPrev = QStringLiteral(" FROM ") + t;
    const QString prevDdt = Unisci(QStringLiteral("DdtDett"), QStringLiteral("DdtTest"), t, false);
    const QString prevOrd = Unisci(QStringLiteral("OrdVenDett"), QStringLiteral("OrdVenTest"), t, false);
    const QString prevFat = Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), t, false);
    // This join and the two below start from detail rows, so in a branch each has to follow the
    // join that brings its source table in.
    const QString ddtFat =
        Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), QStringLiteral("DdtDett"), true);
    const QString ordDdt =
        Unisci(QStringLiteral("DdtDett"), QStringLiteral("DdtTest"), QStringLiteral("OrdVenDett"), true);
    const QString ordFat =
        Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), QStringLiteral("OrdVenDett"), true);
    const QString perDdt = QStringLiteral(" GROUP BY DdtTest.Anno, DdtTest.NumRif");
    // Starts with a comma because it extends a GROUP BY already opened; the branch with invoices
    // alone writes its own clause.
    const QString perFat = QStringLiteral(", FatTest.Anno, FatTest.NumRif");
    const QString perOrd = QStringLiteral(" GROUP BY OrdVenTest.Anno, OrdVenTest.NumRif");
    const QStringList ddt = Documento(QStringLiteral("DdtTest")), fat = Documento(QStringLiteral("FatTest"));
    // Each branch groups by the keys of the documents it shows, so an order with ten rows on one
    // uninvoiced delivery note gives one line. The branch with the column names has to stay first,
    // as a union takes its names from there.
    const QStringList rami{
        // delivery notes made from the quote and invoiced
        Colonne(kOrdVuoto, ddt, fat, true) + daPrev + prevDdt + ddtFat +
            QStringLiteral(" WHERE DdtDett.TipoProv = 'P' AND FatDett.TipoProv = 'D'") + filtro + perDdt + perFat,
        // delivery notes made from the quote, rows not invoiced
        Colonne(kOrdVuoto, ddt, kDocVuoto, false) + daPrev + prevDdt + QStringLiteral(" WHERE DdtDett.TipoProv = 'P'") +
            filtro + NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("D"), QStringLiteral("DdtDett")) + perDdt,
        // invoices made directly from the quote
        Colonne(kOrdVuoto, kDocVuoto, fat, false) + daPrev + prevFat + QStringLiteral(" WHERE FatDett.TipoProv = 'P'") +
            filtro + QStringLiteral(" GROUP BY FatTest.Anno, FatTest.NumRif"),
        // orders made from the quote, delivered and invoiced
        Colonne(kOrd, ddt, fat, false) + daPrev + prevOrd + ordDdt + ddtFat +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND DdtDett.TipoProv = 'O' AND FatDett.TipoProv = 'D'") +
            filtro + perOrd + QStringLiteral(", DdtTest.Anno, DdtTest.NumRif") + perFat,
        // orders made from the quote, delivered and not invoiced
        Colonne(kOrd, ddt, kDocVuoto, false) + daPrev + prevOrd + ordDdt +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND DdtDett.TipoProv = 'O'") + filtro +
            NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("D"), QStringLiteral("DdtDett")) + perOrd +
            QStringLiteral(", DdtTest.Anno, DdtTest.NumRif"),
        // orders made from the quote and invoiced without a delivery note
        Colonne(kOrd, kDocVuoto, fat, false) + daPrev + prevOrd + ordFat +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND FatDett.TipoProv = 'O'") + filtro + perOrd + perFat,
        // orders made from the quote, rows neither delivered nor invoiced
        Colonne(kOrd, kDocVuoto, kDocVuoto, false) + daPrev + prevOrd +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P'") + filtro +
            NessunaRiga(QStringLiteral("DdtDett"), QStringLiteral("O"), QStringLiteral("OrdVenDett")) +
            NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("O"), QStringLiteral("OrdVenDett")) + perOrd,
    };
    // Sorts the whole union by year and reference of the order (1, 2), the delivery note (5, 6)
    // and the invoice (10, 11); the positions follow the column list and change with it.
    return rami.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 5, 6, 10, 11");
}

} // namespace

const QList<ColonnaDestinazione>& DocumentiDestinazione::Colonne() {
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid. The entries follow the SELECT order, and a moved one would put its caption over
    // another column's data.
    static const QList<ColonnaDestinazione> colonne{
        {QStringLiteral("OrdAnno"), QStringLiteral("Ordine\nAnno"), 700},
        {QStringLiteral("OrdNrRif"), QStringLiteral("Ordine\nNr. Rif."), 800},
        {QStringLiteral("OrdNum"), QStringLiteral("Ordine\nNumero"), 900},
        {QStringLiteral("OrdData"), QStringLiteral("Ordine\nData"), 1200},
        {QStringLiteral("DdtAnno"), QStringLiteral("DDT\nAnno"), 700},
        {QStringLiteral("DdtNrRif"), QStringLiteral("DDT\nNr. Rif."), 800},
        {QStringLiteral("DdtPref"), QStringLiteral("DDT\nPrefisso"), 700},
        {QStringLiteral("DdtNum"), QStringLiteral("DDT\nNumero"), 900},
        {QStringLiteral("DdtData"), QStringLiteral("DDT\nData"), 1200},
        {QStringLiteral("FatAnno"), QStringLiteral("Fattura\nAnno"), 700},
        {QStringLiteral("FatNrRif"), QStringLiteral("Fattura\nNr. Rif."), 800},
        {QStringLiteral("FatPref"), QStringLiteral("Fattura\nPrefisso"), 700},
        {QStringLiteral("FatNum"), QStringLiteral("Fattura\nNumero"), 900},
        {QStringLiteral("FatData"), QStringLiteral("Fattura\nData"), 1200}};
    return colonne;
}

QSqlQuery DocumentiDestinazione::Leggi() const {
    const auto& g = shell::globali();
    if (!g.ggGestConn)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"),
                                QStringLiteral("MostraDocDestin"));
    QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    const Dialetto dialetto = DialettoDi(db);
    QSqlQuery q(db);
    if (!q.prepare(SqlDocDestin(g.gsTabTesta)))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestin"));
    // Positional placeholders are filled in order: 7 branches with 2 values each make 14. A branch
    // added to or removed from SqlDocDestin has to change this count.
    for (int ramo = 0; ramo < 7; ++ramo) {
        q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, m_anno));
        q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, m_numero));
    }
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestin"));
    // The result stands before its first row, so the caller moves with next() before reading.
    return q;
}

} // namespace quote_header
