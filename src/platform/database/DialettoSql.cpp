/*
 * Gathers what differs between SQLite, PostgreSQL and ODBC: how dates are written and read, which
 * columns hold dates or counters, what exists in the catalogue, and the text of savepoint
 * statements. The public calls that take a connection ask DialettoDi for its engine and branch on
 * the answer. Nothing is cached, so catalogue questions query the database again at each call. The
 * catalogue checks turn a failed query into "no" or an empty set, while AggiornaStatistiche
 * throws. The savepoint functions only build text, which the caller has to run.
 */
#include "DialettoSql.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>
#include <sqlite3.h>

#include "ErroriDatabase.h"
#include "ManigliaDriver.h"

namespace DialettoSql {

QVariant ValorePerScrittura(Dialetto dialetto, const QVariant& valore) {
    // An invalid variant and a null of any type both become a null text, which Qt binds as SQL
    // NULL.
    if (!valore.isValid() || valore.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (dialetto != Dialetto::SQLite)
        return valore;
    // SQLite has no date type, so dates are stored as text of fixed width, which sorts in date
    // order and which DataDaTesto reads back. Milliseconds are dropped: 14:07:09.250 is written as
    // 14:07:09.
    switch (valore.metaType().id()) {
    case QMetaType::QDate:
        return valore.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return valore.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valore;
    }
}

namespace {

// The number of the `n` digits from `da`, -1 when one is not a digit.
int cifre(const QString& t, int da, int n) {
    int numero = 0;
    for (int i = da; i < da + n; ++i) {
        // Only the ASCII digits count, not the other digits of Unicode. "2024" builds up as 2, 20,
        // 202, 2024.
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        numero = numero * 10 + (c - u'0');
    }
    return numero;
}

} // namespace

QVariant DataDaTesto(const QString& testo) {
    const QString t = testo.trimmed();
    // The length picks the form: 10 characters for a date, 19 or more for a date with time. Other
    // lengths answer an invalid variant.
    if (t.size() == 10) {
        // "YYYY-MM-DD" read by hand: a list of dates reads thousands of them
        const int anno = cifre(t, 0, 4), mese = cifre(t, 5, 2), giorno = cifre(t, 8, 2);
        // The size test above is what keeps these fixed positions inside the text. "2024-03-05"
        // gives 2024, 3 and 5; "2024-02-30" passes the digit tests but makes an invalid QDate, so
        // the answer is an invalid variant.
        const QDate d = anno >= 0 && mese >= 0 && giorno >= 0 && t.at(4) == u'-' && t.at(7) == u'-'
                            ? QDate(anno, mese, giorno)
                            : QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    if (t.size() >= 19 && (t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T'))) {
        // Whatever follows the seconds is cut: "2024-03-05 14:07:09.123" is read as 14:07:09,
        // without fraction or zone.
        QString iso = t.left(19);
        iso[10] = QLatin1Char('T');
        const QDateTime dt = QDateTime::fromString(iso, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    return QVariant();
}

bool LetturaSoloAvanti(Dialetto dialetto) {
    return dialetto == Dialetto::SQLite;
}

bool RisultatoInMemoria(Dialetto dialetto) {
    return dialetto == Dialetto::PostgreSQL;
}

// ODBC may lead to any kind of server, so RETURNING cannot be counted on there.
bool SupportaReturning(Dialetto dialetto) {
    return dialetto != Dialetto::Odbc;
}

// The lower-case names of the columns declared as dates or times, on SQLite only. Its driver hands
// such values over as plain text, so the declared type is the only sign that they are dates. Other
// engines, an empty table name and a failed query give an empty set.
QSet<QString> ColonneData(const QSqlDatabase& db, const QString& tabella) {
    QSet<QString> colonne;
    if (DialettoDi(db) != Dialetto::SQLite || tabella.isEmpty())
        return colonne;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    q.addBindValue(tabella);
    if (!q.exec())
        return colonne;
    while (q.next()) {
        // Matching a part of the declared type covers DATE, DATETIME and TIMESTAMP alike.
        const QString tipo = q.value(1).toString().toUpper();
        if (tipo.contains(QLatin1String("DATE")) || tipo.contains(QLatin1String("TIME")))
            colonne.insert(q.value(0).toString().toLower());
    }
    return colonne;
}

// The lower-case names of the columns the database numbers by itself, found in a different way on
// each engine. A failed query leaves the set empty.
QSet<QString> ColonneContatore(const QSqlDatabase& db, const QString& tabella) {
    QSet<QString> colonne;
    QSqlQuery q(db);
    switch (DialettoDi(db)) {
    case Dialetto::SQLite: {
        q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0"));
        q.addBindValue(tabella);
        // The type must be exactly INTEGER, in any letter case: SQLite makes no row number of a
        // key declared INT.
        if (q.exec() && q.next() && q.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
            // The name is read before the next q.next(), which moves the query off this row.
            const QString nome = q.value(0).toString().toLower();
            if (!q.next()) // only a single-column INTEGER key is the row number
                colonne.insert(nome);
        }
        break;
    }
    case Dialetto::PostgreSQL:
        // Identity columns are flagged in the catalogue, while serial ones show only through a
        // default that calls nextval; both are wanted.
        q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                 "current_schema() AND lower(table_name) = lower(?) AND (is_identity = 'YES' "
                                 "OR column_default LIKE 'nextval(%')"));
        q.addBindValue(tabella);
        if (q.exec())
            while (q.next())
                colonne.insert(q.value(0).toString().toLower());
        break;
    case Dialetto::Odbc: {
        const QSqlRecord record = db.record(tabella);
        for (int i = 0; i < record.count(); ++i)
            if (record.field(i).isAutoValue())
                colonne.insert(record.fieldName(i).toLower());
        break;
    }
    }
    return colonne;
}

namespace {

// True when the statement returns at least one row. The values are bound in the order of the
// placeholders, and a statement that cannot be prepared or run counts as no row.
bool esisteRiga(const QSqlDatabase& db, const QString& sql, const QStringList& valori) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return false;
    for (const QString& v : valori)
        q.addBindValue(v);
    return q.exec() && q.next();
}

} // namespace

namespace {

// The rows the planner expects a statement to read, as EXPLAIN reports them; -1 when it cannot tell.
double righeStimate(const QSqlDatabase& db, const QString& select) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Plain EXPLAIN plans the statement without running it, so the cost does not grow with the
    // rows of the table.
    if (!q.exec(QStringLiteral("EXPLAIN (FORMAT JSON) ") + select) || !q.next())
        return -1;
    const QJsonDocument piano = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    // The plan arrives as an array holding one object. A missing level yields an empty object, so
    // unexpected output ends in -1 instead of an error.
    return piano.array()
        .at(0)
        .toObject()
        .value(QLatin1String("Plan"))
        .toObject()
        .value(QLatin1String("Plan Rows"))
        .toDouble(-1);
}

// The rows matching `condizione` as the table's statistics saw them at their last ANALYZE: the rows counted then
// times the share of them the planner gives the condition. -1 for a table never analysed or emptied since.
double righeNelleStatistiche(const QSqlDatabase& db, const QString& tabella, const QString& condizione) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // to_regclass answers NULL for an unknown name, so a missing table gives no row here instead
    // of an error that would abort an open transaction.
    q.prepare(QStringLiteral("SELECT reltuples FROM pg_catalog.pg_class WHERE oid = to_regclass(?)"));
    q.addBindValue(tabella);
    if (!q.exec() || !q.next())
        return -1;
    const double contate = q.value(0).toDouble();
    if (contate <= 0)
        return -1;
    const QString tutte = QStringLiteral("SELECT 1 FROM ") + tabella;
    const double totale = righeStimate(db, tutte);
    const double scelte = righeStimate(db, tutte + QStringLiteral(" WHERE ") + condizione);
    // The planner scales its estimates to the table's present size on disk, and dividing by the
    // estimate for the whole table cancels that scaling. With 1000 rows counted at the last
    // ANALYZE and estimates of 2000 for the table and 100 for the condition, the answer is 1000 *
    // 100 / 2000 = 50.
    return totale > 0 && scelte >= 0 ? contate * scelte / totale : -1;
}

} // namespace

namespace {

// The statistics target of the small ANALYZE: 300 times it is the rows sampled, enough to count the few documents
// a working table holds at once.
constexpr int kBersaglioStatistiche = 10;

} // namespace

// Runs ANALYZE when the statistics no longer fit `righe`, the number of rows the caller says meet
// the condition. True means that ANALYZE ran; false means that it was not needed or that the
// engine is not PostgreSQL.
bool AggiornaStatistiche(const QSqlDatabase& db, const QString& tabella, const QStringList& colonne,
                         const QString& condizione, qint64 righe) {
    if (DialettoDi(db) != Dialetto::PostgreSQL)
        return false;
    // the table's name, its columns and the condition come from the program's own definitions, never from outside
    const double viste = righeNelleStatistiche(db, tabella, condizione);
    // A tenth of `righe` is tolerated. For 200 rows, statistics saying 185 are off by 15 and are
    // kept, while 150 is off by 50 and leads to ANALYZE. An unknown count (-1) always does.
    if (viste >= 0 && std::abs(viste - double(righe)) <= double(righe) / 10)
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SET default_statistics_target = %1").arg(kBersaglioStatistiche)))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("AggiornaStatistiche"));
    // The outcome is kept instead of thrown at once, so that the RESET is also sent after a failed
    // ANALYZE. Without columns the whole table is analysed.
    const bool analizzata = q.exec(
        QStringLiteral("ANALYZE ") + tabella +
        (colonne.isEmpty() ? QString() : QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) + QLatin1Char(')')));
    const QSqlError errore = q.lastError();
    // the session's target goes back to the server's, for the ANALYZE statements of anyone else on this connection
    QSqlQuery(db).exec(QStringLiteral("RESET default_statistics_target"));
    if (!analizzata)
        ErroriDatabase::Solleva(errore, QStringLiteral("AggiornaStatistiche"));
    return true;
}

// Tells whether SQLite has no transaction open. Some errors, such as a full disk, make it roll
// back by itself, and a caller that had begun a transaction can find that out here before ending
// it again. Other engines and a missing handle answer false.
bool TransazioneFinita(const QSqlDatabase& db) {
    if (DialettoDi(db) != Dialetto::SQLite)
        return false;
    sqlite3* conn = ManigliaConnessione<sqlite3>(db, "sqlite3*", "sqlite3*");
    // Autocommit is off between BEGIN and the end of the transaction, so a value other than 0
    // means that none is open.
    return conn && sqlite3_get_autocommit(conn) != 0;
}

// Views count as tables here. A blank name or a closed connection answers false without a query.
bool TabellaEsiste(const QSqlDatabase& db, const QString& tabella) {
    if (tabella.trimmed().isEmpty() || !db.isOpen())
        return false;
    switch (DialettoDi(db)) {
    case Dialetto::SQLite:
        return esisteRiga(db,
                          QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                         "AND name = ? COLLATE NOCASE"),
                          {tabella});
    case Dialetto::PostgreSQL:
        return esisteRiga(db,
                          QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                         "current_schema() AND lower(table_name) = lower(?)"),
                          {tabella});
    case Dialetto::Odbc:
        break;
    }
    // The ODBC branch fetches the driver's whole list, system tables included, and searches it
    // without regard to case.
    const QStringList tabelle = db.tables(QSql::AllTables);
    return tabelle.contains(tabella, Qt::CaseInsensitive);
}

bool CampoEsiste(const QSqlDatabase& db, const QString& tabella, const QString& campo) {
    if (campo.trimmed().isEmpty() || tabella.trimmed().isEmpty() || !db.isOpen())
        return false;
    const Dialetto dialetto = DialettoDi(db);
    // PostgreSQL skips this step because its query below tests table and column together.
    if (dialetto != Dialetto::PostgreSQL && !TabellaEsiste(db, tabella))
        return false;
    switch (dialetto) {
    case Dialetto::SQLite:
        return esisteRiga(db, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                          {tabella, campo});
    case Dialetto::PostgreSQL:
        // The catalogue itself, table and column in one question: the information_schema views answer the same
        // (tables, views, foreign and partitioned tables of the current schema, columns the user may reach) in
        // a few milliseconds, which the totals engine would pay at every run.
        return esisteRiga(db,
                          QStringLiteral("SELECT 1 FROM pg_catalog.pg_attribute a "
                                         "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                         "WHERE c.relnamespace = (SELECT oid FROM pg_catalog.pg_namespace "
                                         "WHERE nspname = current_schema()) "
                                         "AND c.relkind IN ('r', 'v', 'f', 'p') AND lower(c.relname) = lower(?) "
                                         "AND a.attnum > 0 AND NOT a.attisdropped AND lower(a.attname) = lower(?) "
                                         "AND (pg_catalog.pg_has_role(c.relowner, 'USAGE') OR "
                                         "pg_catalog.has_column_privilege(c.oid, a.attnum, "
                                         "'SELECT, INSERT, UPDATE, REFERENCES'))"),
                          {tabella, campo});
    case Dialetto::Odbc:
        break;
    }
    // An ODBC table's columns come from the driver's description, so the name is compared here and
    // not in SQL.
    const QSqlRecord record = db.record(tabella);
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The level makes the name, so opening level 2 gives qx_livello_2. The same number must be passed
// to the release or rollback that closes it.
QString ApriPuntoSalvataggio(int livello) {
    return QStringLiteral("SAVEPOINT qx_livello_%1").arg(livello);
}

QString ConfermaPuntoSalvataggio(int livello) {
    return QStringLiteral("RELEASE SAVEPOINT qx_livello_%1").arg(livello);
}

QString AnnullaPuntoSalvataggio(int livello) {
    // ROLLBACK TO undoes what came after the savepoint but leaves the savepoint itself in place,
    // still to be released or ended with the transaction.
    return QStringLiteral("ROLLBACK TO SAVEPOINT qx_livello_%1").arg(livello);
}

// The name for a single statement has no level, so it cannot clash with the nested transactions'
// savepoints and may be opened inside any of them.
QString ApriPuntoIstruzione() {
    return QStringLiteral("SAVEPOINT qx_istruzione");
}
QString ConfermaPuntoIstruzione() {
    return QStringLiteral("RELEASE SAVEPOINT qx_istruzione");
}
QString AnnullaPuntoIstruzione() {
    return QStringLiteral("ROLLBACK TO SAVEPOINT qx_istruzione");
}

} // namespace DialettoSql
