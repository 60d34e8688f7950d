/*
 * Runs one SQL statement directly on the connection that a QSqlDatabase already holds open, and
 * hands its rows back as QVariants. The constructor picks the engine from the driver's native
 * handle, binds the values, and leaves either a SQLite statement or a libpq result in the object;
 * which of the two is set steers the later calls. Callers then alternate Successivo and Valore,
 * since Valore reads the row that Successivo last reached. SQLite produces rows during those
 * steps, while PostgreSQL has finished the query before the constructor returns. Errors detected
 * along the way end the process through ferma.
 */
#include "LetturaNativa.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDriver>
#include <QTime>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

// Being noreturn, it lets callers carry on without an error branch. std::exit does not unwind the
// stack, so destructors of the callers' locals do not run.
[[noreturn]] void ferma(const QString& sql, const QString& perche) {
    std::fprintf(stderr, "Lettura di riferimento non riuscita: %s: %s\n", qPrintable(sql), qPrintable(perche));
    std::exit(1);
}

// The native handle of the connection's driver when it is of the kind named (or of its alias in an older Qt).
void* maniglia(const QSqlDatabase& db, const char* tipo, const char* alias) {
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    // The type name must be checked before the cast below, because the handle is an untyped
    // variant. A null answer means "not this engine" and lets the constructor try the next one.
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), alias) != 0))
        return nullptr;
    // The variant stores the pointer itself, so constData() is the address of that pointer and one
    // dereference gives the connection. It is borrowed from the driver and must not be closed
    // here.
    return *static_cast<void* const*>(h.constData());
}

// A bound value as the text PostgreSQL reads it (dates in ISO form, numbers in the C locale).
QByteArray testoParametro(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODate).toUtf8();
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    default:
        return v.toString().toUtf8();
    }
}

// "?" placeholders (outside quoted texts) as PostgreSQL's $1, $2, ...
QString conSegnapostiPg(const QString& sql) {
    QString r;
    int n = 0;
    bool inTesto = false;
    for (const QChar c : sql) {
        // A doubled quote inside a text flips the flag twice and leaves it as it was. For example,
        // "a = ? AND b = 'x?' AND c = ?" becomes "a = $1 AND b = 'x?' AND c = $2".
        if (c == QLatin1Char('\''))
            inTesto = !inTesto;
        if (c == QLatin1Char('?') && !inTesto)
            r += QLatin1Char('$') + QString::number(++n);
        else
            r += c;
    }
    return r;
}

// The kind of QVariant the Qt driver gives for a PostgreSQL type.
QMetaType tipoPg(Oid tipo) {
    switch (tipo) {
    case 16: // bool
        return QMetaType::fromType<bool>();
    // COUNT(*) has this type, so a count arrives as a qlonglong.
    case 20: // int8
        return QMetaType::fromType<qlonglong>();
    case 21: // int2
    case 23: // int4
    case 26: // oid
        return QMetaType::fromType<int>();
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return QMetaType::fromType<double>();
    case 1082: // date
        return QMetaType::fromType<QDate>();
    case 1083: // time
        return QMetaType::fromType<QTime>();
    case 1114: // timestamp
    case 1184: // timestamptz
        return QMetaType::fromType<QDateTime>();
    case 17: // bytea
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

} // namespace

LetturaNativa::LetturaNativa(const QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    if (void* conn = maniglia(db, "sqlite3*", "sqlite3*"))
        apriSqlite(conn, sql, valori);
    else if (void* pg = maniglia(db, "PGconn*", "pg_conn*"))
        apriPostgres(pg, sql, valori);
    else
        ferma(sql, QStringLiteral("connessione né SQLite né PostgreSQL"));
}

LetturaNativa::~LetturaNativa() {
    // The statement must be finalized while its connection is still open, so this object has to go
    // before the connection does.
    if (m_istruzione)
        sqlite3_finalize(m_istruzione);
    if (m_risultato)
        PQclear(m_risultato);
}

void LetturaNativa::apriSqlite(void* connessione, const QString& sql, const QVariantList& valori) {
    auto* conn = static_cast<sqlite3*>(connessione);
    const QByteArray testo = sql.toUtf8();
    if (sqlite3_prepare_v2(conn, testo.constData(), int(testo.size()), &m_istruzione, nullptr) != SQLITE_OK)
        ferma(sql, QString::fromUtf8(sqlite3_errmsg(conn)));
    for (int i = 0; i < valori.size(); ++i) {
        const QVariant& v = valori.at(i);
        int esito = SQLITE_OK;
        // as the Qt driver binds them: numbers as numbers, anything else as its text
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            // SQLite numbers parameters from 1, the list from 0: valori[0] goes to the first "?".
            esito = sqlite3_bind_int64(m_istruzione, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            esito = sqlite3_bind_double(m_istruzione, i + 1, v.toDouble());
            break;
        default:
            if (v.isNull()) {
                esito = sqlite3_bind_null(m_istruzione, i + 1);
            } else {
                // Dates come through here too: QDate(2019, 1, 1) is bound as "2019-01-01", which
                // sorts as text in date order.
                const QByteArray t = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite take its own copy, needed because t is destroyed
                // at the end of this block, before the first step.
                esito = sqlite3_bind_text(m_istruzione, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        if (esito != SQLITE_OK)
            ferma(sql, QString::fromUtf8(sqlite3_errmsg(conn)));
    }
    m_colonne = sqlite3_column_count(m_istruzione);
}

void LetturaNativa::apriPostgres(void* connessione, const QString& sql, const QVariantList& valori) {
    auto* conn = static_cast<PGconn*>(connessione);
    std::vector<QByteArray> testi;
    std::vector<const char*> parametri;
    testi.reserve(std::size_t(valori.size()));
    for (const QVariant& v : valori) {
        testi.push_back(testoParametro(v));
        // A null pointer is how libpq is told NULL. The other pointers refer to buffers owned by
        // testi, which must therefore outlive the PQexecParams call.
        parametri.push_back(v.isNull() ? nullptr : testi.back().constData());
    }
    // With no parameter types given, the server infers them from the statement. The final 0 asks
    // for results in text form, which is what Valore parses.
    m_risultato = PQexecParams(conn, conSegnapostiPg(sql).toUtf8().constData(), int(parametri.size()), nullptr,
                               parametri.data(), nullptr, nullptr, 0);
    if (PQresultStatus(m_risultato) != PGRES_TUPLES_OK)
        ferma(sql, QString::fromUtf8(PQresultErrorMessage(m_risultato)));
    m_colonne = PQnfields(m_risultato);
    m_righe = PQntuples(m_risultato);
}

bool LetturaNativa::Successivo() {
    if (m_risultato)
        return ++m_riga < m_righe;
    const int esito = sqlite3_step(m_istruzione);
    if (esito == SQLITE_ROW)
        return true;
    if (esito != SQLITE_DONE)
        ferma(QString::fromUtf8(sqlite3_sql(m_istruzione)),
              QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_istruzione))));
    return false;
}

QVariant LetturaNativa::Valore(int c) const {
    if (!m_risultato) {
        // SQLite types each value, not the column, so one column can give different kinds of
        // QVariant from row to row.
        switch (sqlite3_column_type(m_istruzione, c)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(m_istruzione, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_istruzione, c));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            // QByteArray copies the bytes, because SQLite's buffer lasts only until the next step
            // or finalize.
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_istruzione, c)),
                                       sqlite3_column_bytes(m_istruzione, c)));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_istruzione, c)),
                                              sqlite3_column_bytes(m_istruzione, c)));
        }
    }
    const QMetaType tipo = tipoPg(PQftype(m_risultato, c));
    // libpq returns an empty string for NULL, so without this test a NULL integer would read as 0.
    // The null variant keeps the column's type.
    if (PQgetisnull(m_risultato, m_riga, c))
        return QVariant(tipo);
    const char* p = PQgetvalue(m_risultato, m_riga, c);
    const int n = PQgetlength(m_risultato, m_riga, c);
    switch (tipo.id()) {
    case QMetaType::Bool:
        return QVariant(p[0] == 't');
    case QMetaType::LongLong:
        return QVariant(qlonglong(std::strtoll(p, nullptr, 10)));
    case QMetaType::Int:
        return QVariant(std::atoi(p));
    case QMetaType::Double: {
        double d = 0; // whatever the C locale of the process
        // A decimal point is expected here in any locale; strtod under a comma locale would read
        // "1.5" as 1.
        std::from_chars(p, p + n, d);
        return QVariant(d);
    }
    case QMetaType::QDate:
        return QVariant(QDate::fromString(QString::fromLatin1(p, n), Qt::ISODate));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(p, n), Qt::ISODate));
    case QMetaType::QDateTime:
        return QVariant(QDateTime::fromString(QString::fromLatin1(p, n), Qt::ISODate));
    case QMetaType::QByteArray: {
        std::size_t lunghezza = 0;
        // Turns the escaped text back into raw bytes: "\x4142" gives the two bytes "AB". libpq
        // allocates the buffer, so it is copied first and then released with PQfreemem.
        unsigned char* byte = PQunescapeBytea(reinterpret_cast<const unsigned char*>(p), &lunghezza);
        const QByteArray risultato(reinterpret_cast<const char*>(byte), qsizetype(lunghezza));
        PQfreemem(byte);
        return QVariant(risultato);
    }
    default:
        return QVariant(QString::fromUtf8(p, n));
    }
}
