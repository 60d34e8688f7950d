// The native roads of the forward-only reading: SQLite statements and PostgreSQL results on the handle the Qt
// driver opened, each value read as that driver reads it.
#include "GestRecordsetLettura.h"

#include "ErroriDatabase.h"
#include "TipiCampo.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

// PostgreSQL type ids, and the value kind the Qt driver gives each (any other type is a text).
enum class TipoPg { Testo, Booleano, Intero, Intero64, Doppio, Data, Altro };

// Sorts a column's type id into the kinds that Valore converts. Altro is a refusal rather than a
// kind to read: one such column makes the constructor give up the libpq result and run the SQL
// through a QSqlQuery.
TipoPg tipoPg(Oid tipo) {
    switch (tipo) {
    case 16: // bool
        return TipoPg::Booleano;
    case 20: // int8
        return TipoPg::Intero64;
    case 21: // int2
    case 23: // int4
    case 24: // regproc
    case 26: // oid
    case 28: // xid
    case 29: // cid
        return TipoPg::Intero;
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return TipoPg::Doppio;
    case 1082: // date
        return TipoPg::Data;
    case 17:   // bytea
    case 702:  // abstime
    case 703:  // reltime
    case 1083: // time
    case 1114: // timestamp
    case 1184: // timestamptz
    case 1266: // timetz
        return TipoPg::Altro;
    default:
        return TipoPg::Testo;
    }
}

// Serves the null values only: Valore gives a null variant the type its column would otherwise
// have, so a null int4 is a null int and not a null text.
QMetaType metaTipoPg(TipoPg tipo) {
    switch (tipo) {
    case TipoPg::Booleano:
        return QMetaType::fromType<bool>();
    case TipoPg::Intero:
        return QMetaType::fromType<int>();
    case TipoPg::Intero64:
        return QMetaType::fromType<qlonglong>();
    case TipoPg::Doppio:
        return QMetaType::fromType<double>();
    case TipoPg::Data:
        return QMetaType::fromType<QDate>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// True for an empty text too, where p is not read. The cast matters where char is signed: the byte
// 0xC3 would be -61 there and would pass as ASCII.
bool soloAscii(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// The handle of the driver's connection when it is of the kind named (or of its alias), else nullptr.
template <typename T> T* maniglia(const QSqlDatabase& db, const char* tipo, const char* alias) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The type name has to match before the cast below, because constData gives an untyped
    // pointer.
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), alias) != 0))
        return nullptr;
    // The variant stores the pointer itself, so constData is the address of that pointer and one
    // dereference gives the handle. The connection stays the driver's; nothing here closes it.
    return *static_cast<T* const*>(h.constData());
}

} // namespace

// Owns what the native roads hold: one of the two pointers is set and the other stays null, and
// the methods choose their road by testing risultato. A SQLite statement must be finalized before
// its connection closes, since sqlite3_close refuses while statements are open, so a reading has
// to end before its database does.
struct LetturaRecord::Nativa {
    // SQLite
    sqlite3_stmt* istruzione = nullptr;
    // PostgreSQL
    PGresult* risultato = nullptr;
    // One kind for each result column, filled by the constructor. The readers index it without a
    // check, so a column number must lie within the result.
    std::vector<TipoPg> tipi;
    // Starts before the first row: the first Successivo brings it to 0, and no value can be read
    // until then. SQLite keeps its position inside the statement and does not use it.
    int riga = -1;
    int righe = 0;

    ~Nativa() {
        if (istruzione)
            sqlite3_finalize(istruzione);
        if (risultato)
            PQclear(risultato);
    }
};

// Tries SQLite, then an idle UTF-8 PostgreSQL connection, then the general QSqlQuery. On success
// exactly one of m_nativa and m_query is set; the other methods test m_query first and otherwise
// dereference m_nativa unchecked, so any new road must keep this rule.
LetturaRecord::LetturaRecord(const QSqlDatabase& db, const QString& sql, const QString& origine) : m_origine(origine) {
    if (sqlite3* conn = maniglia<sqlite3>(db, "sqlite3*", "sqlite3*")) {
        auto nativa = std::make_unique<Nativa>();
        const QByteArray testo = sql.toUtf8();
        // This only compiles the statement. Rows are produced by sqlite3_step in Successivo, so
        // errors of execution appear there. SQLite keeps what it needs of the SQL, so testo can
        // end with this block.
        const int esito = sqlite3_prepare_v2(conn, testo.constData(), int(testo.size()), &nativa->istruzione, nullptr);
        if (esito != SQLITE_OK)
            ErroriDatabase::Solleva(QSqlError(QStringLiteral("Unable to execute statement"),
                                              QString::fromUtf8(sqlite3_errmsg(conn)), QSqlError::StatementError,
                                              QString::number(esito)),
                                    m_origine);
        m_nativa = std::move(nativa);
        return;
    }
    if (PGconn* conn = maniglia<PGconn>(db, "PGconn*", "pg_conn*")) {
        // Only on an idle UTF-8 connection: a command still in progress belongs to another reader.
        const char* codifica = pg_encoding_to_char(PQclientEncoding(conn));
        if (PQtransactionStatus(conn) != PQTRANS_ACTIVE && codifica && qstrcmp(codifica, "UTF8") == 0) {
            auto nativa = std::make_unique<Nativa>();
            // PQexec waits for the whole result and holds it in memory, which is why the row count
            // is known at once and moving between rows cannot fail. It may return null, for
            // instance when memory runs out; PQresultStatus reports that as a fatal error, so the
            // branch below covers it and takes the message from the connection.
            nativa->risultato = PQexec(conn, sql.toUtf8().constData());
            if (PQresultStatus(nativa->risultato) != PGRES_TUPLES_OK) {
                const char* stato =
                    nativa->risultato ? PQresultErrorField(nativa->risultato, PG_DIAG_SQLSTATE) : nullptr;
                ErroriDatabase::Solleva(
                    QSqlError(QStringLiteral("Unable to create query"),
                              QString::fromUtf8(nativa->risultato ? PQresultErrorMessage(nativa->risultato)
                                                                  : PQerrorMessage(conn)),
                              QSqlError::StatementError, QString::fromLatin1(stato)),
                    m_origine);
            }
            // A single Altro column is enough to refuse the whole result. nativa then clears it at
            // the end of the block, and eseguiQuery runs the same SQL again.
            bool noti = true;
            for (int c = 0; c < PQnfields(nativa->risultato); ++c) {
                nativa->tipi.push_back(tipoPg(PQftype(nativa->risultato, c)));
                noti = noti && nativa->tipi.back() != TipoPg::Altro;
            }
            nativa->righe = PQntuples(nativa->risultato);
            if (noti) {
                m_nativa = std::move(nativa);
                return;
            }
        }
    }
    // Reached by other drivers, by a PostgreSQL connection that is busy or not in UTF-8, and by
    // results with an Altro column.
    eseguiQuery(db, sql);
}

LetturaRecord::~LetturaRecord() = default;

void LetturaRecord::eseguiQuery(const QSqlDatabase& db, const QString& sql) {
    m_query.emplace(db);
    // Has to come before exec to take effect; it lets the driver avoid keeping the rows already
    // passed.
    m_query->setForwardOnly(true);
    if (!m_query->exec(sql))
        ErroriDatabase::Solleva(m_query->lastError(), m_origine);
}

// Must be called before the first value is read, and again for each row. Callers stop at the first
// false: a further sqlite3_step after SQLITE_DONE can start the statement over.
bool LetturaRecord::Successivo() {
    if (m_query) {
        if (m_query->next())
            return true;
        // next returns false both at the end and on a failure; only lastError tells them apart.
        if (m_query->lastError().isValid())
            ErroriDatabase::Solleva(m_query->lastError(), m_origine);
        return false;
    }
    Nativa& n = *m_nativa;
    if (n.risultato)
        return ++n.riga < n.righe;
    const int esito = sqlite3_step(n.istruzione);
    if (esito == SQLITE_ROW)
        return true;
    if (esito == SQLITE_DONE)
        return false;
    // The connection is asked of the statement because the object keeps no handle of its own.
    sqlite3* conn = sqlite3_db_handle(n.istruzione);
    ErroriDatabase::Solleva(QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(conn)),
                                      QSqlError::ConnectionError, QString::number(esito)),
                            m_origine);
}

// Gives -1 when the number is not known: SQLite finds its rows one step at a time, and
// QSqlQuery::size does the same for drivers that cannot report a size.
int LetturaRecord::NumeroRecord() const {
    if (m_query)
        return m_query->size();
    return m_nativa->risultato ? m_nativa->righe : -1;
}

bool LetturaRecord::Nullo(int colonna) const {
    if (m_query) {
        const QVariant v = m_query->value(colonna);
        return !v.isValid() || v.isNull();
    }
    const Nativa& n = *m_nativa;
    if (n.risultato)
        return PQgetisnull(n.risultato, n.riga, colonna) != 0;
    // SQLite's answer is dependable only while the value has not been converted to another type.
    // The readers here respect that by calling the accessor that matches the stored type; a text
    // changes at most its encoding.
    return sqlite3_column_type(n.istruzione, colonna) == SQLITE_NULL;
}

// Gives a text without copying it. An empty view stands for a null, while nullopt means that this
// road does not serve the value (not a text, not ASCII, or read by m_query) and Testo is needed.
// The view points into the result's memory: with SQLite it lasts only until the next Successivo,
// or until Testo or Valore turns the same column into UTF-16.
std::optional<QLatin1StringView> LetturaRecord::Ascii(int colonna) const {
    if (m_query)
        return std::nullopt;
    const Nativa& n = *m_nativa;
    const char* p = nullptr;
    int lunghezza = 0;
    if (n.risultato) {
        if (PQgetisnull(n.risultato, n.riga, colonna))
            return QLatin1StringView();
        if (n.tipi[std::size_t(colonna)] != TipoPg::Testo)
            return std::nullopt;
        p = PQgetvalue(n.risultato, n.riga, colonna);
        lunghezza = PQgetlength(n.risultato, n.riga, colonna);
    } else {
        const int tipo = sqlite3_column_type(n.istruzione, colonna);
        if (tipo == SQLITE_NULL)
            return QLatin1StringView();
        if (tipo != SQLITE_TEXT)
            return std::nullopt;
        // The text is requested before its length, so that the bytes counted are those of the
        // UTF-8 form.
        p = reinterpret_cast<const char*>(sqlite3_column_text(n.istruzione, colonna));
        lunghezza = sqlite3_column_bytes(n.istruzione, colonna);
    }
    if (!soloAscii(p, lunghezza))
        return std::nullopt;
    return QLatin1StringView(p, lunghezza);
}

// Texts are built straight from the result. Other kinds pass through Valore and take QVariant's
// spelling, so a PostgreSQL boolean sent as t reads "true".
QString LetturaRecord::Testo(int colonna) const {
    if (!m_query) {
        const Nativa& n = *m_nativa;
        if (n.risultato) {
            if (PQgetisnull(n.risultato, n.riga, colonna))
                return QString();
            if (n.tipi[std::size_t(colonna)] == TipoPg::Testo)
                return QString::fromUtf8(PQgetvalue(n.risultato, n.riga, colonna),
                                         PQgetlength(n.risultato, n.riga, colonna));
        } else {
            switch (sqlite3_column_type(n.istruzione, colonna)) {
            case SQLITE_NULL:
                return QString();
            case SQLITE_TEXT:
                // The length comes in bytes and QString wants UTF-16 units: "Roma" is 8 bytes,
                // hence 4.
                return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(n.istruzione, colonna)),
                               sqlite3_column_bytes16(n.istruzione, colonna) / int(sizeof(QChar)));
            default:
                break;
            }
        }
    }
    const QVariant v = Valore(colonna);
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

// Parses numeric columns in place, without a QVariant. Whatever the quick road does not accept in
// full goes on to NumeroDi(Valore()), which decides the result; a null is 0.
double LetturaRecord::Numero(int colonna) const {
    if (!m_query) {
        const Nativa& n = *m_nativa;
        if (n.risultato) {
            if (PQgetisnull(n.risultato, n.riga, colonna))
                return 0;
            const TipoPg tipo = n.tipi[std::size_t(colonna)];
            if (tipo == TipoPg::Doppio || tipo == TipoPg::Intero || tipo == TipoPg::Intero64) {
                const char* p = PQgetvalue(n.risultato, n.riga, colonna);
                const char* fine = p + PQgetlength(n.risultato, n.riga, colonna);
                // Both are correctly rounded, so a number the server writes reads as the driver reads it.
                if (tipo == TipoPg::Doppio) {
                    double d = 0;
                    const auto letto = std::from_chars(p, fine, d);
                    // The number must fill the whole field and be finite. NaN and Infinity, or a
                    // numeric too large for a double, are left to Valore.
                    if (letto.ec == std::errc() && letto.ptr == fine && std::isfinite(d))
                        return d;
                } else {
                    qint64 i = 0;
                    const auto letto = std::from_chars(p, fine, i);
                    // The Intero kind includes unsigned ids: 3000000000 parses as 64 bits, but
                    // int(i) is -1294967296, so it does not take this road. An int8 needs no such
                    // check.
                    if (letto.ec == std::errc() && letto.ptr == fine && (tipo == TipoPg::Intero64 || i == int(i)))
                        return double(i);
                }
            }
        } else {
            switch (sqlite3_column_type(n.istruzione, colonna)) {
            case SQLITE_NULL:
                return 0;
            case SQLITE_INTEGER:
                // Whole numbers beyond 2^53 are rounded to the nearest double: 9007199254740993
                // becomes 9007199254740992.
                return double(sqlite3_column_int64(n.istruzione, colonna));
            case SQLITE_FLOAT:
                return sqlite3_column_double(n.istruzione, colonna);
            default:
                break;
            }
        }
    }
    // Booleans, dates, texts and blobs arrive here, as do the numbers refused above.
    return NumeroDi(Valore(colonna));
}

QVariant LetturaRecord::Valore(int colonna) const {
    if (m_query)
        return m_query->value(colonna);
    const Nativa& n = *m_nativa;
    if (n.risultato) {
        const TipoPg tipo = n.tipi[std::size_t(colonna)];
        if (PQgetisnull(n.risultato, n.riga, colonna))
            return QVariant(metaTipoPg(tipo));
        const char* p = PQgetvalue(n.risultato, n.riga, colonna);
        switch (tipo) {
        case TipoPg::Booleano:
            return QVariant(p[0] == 't');
        case TipoPg::Intero:
            return QVariant(std::atoi(p));
        case TipoPg::Intero64: {
            // fromRawData wraps the bytes without copying them, which is enough for a parse that
            // ends before the result can be cleared.
            const QByteArray testo = QByteArray::fromRawData(p, qsizetype(std::strlen(p)));
            // The variant's type follows the sign: 42 gives an unsigned 64-bit value and -42 a
            // signed one. Code that compares types must expect both.
            return p[0] == '-' ? QVariant(testo.toLongLong()) : QVariant(testo.toULongLong());
        }
        case TipoPg::Doppio: {
            bool ok = false;
            const double d = QByteArray::fromRawData(p, qsizetype(std::strlen(p))).toDouble(&ok);
            if (ok)
                return QVariant(d);
            // The words for non-finite values are tried only after the plain parse has failed. A
            // text that matches none of them gives an invalid variant, which Testo reads as empty
            // and Numero as 0.
            if (qstricmp(p, "NaN") == 0)
                return QVariant(std::numeric_limits<double>::quiet_NaN());
            if (qstricmp(p, "Infinity") == 0)
                return QVariant(std::numeric_limits<double>::infinity());
            if (qstricmp(p, "-Infinity") == 0)
                return QVariant(-std::numeric_limits<double>::infinity());
            return QVariant();
        }
        case TipoPg::Data:
            // Expects year-month-day, as in 2024-03-05. A value such as infinity does not parse
            // and gives an invalid QDate.
            return QVariant(QDate::fromString(QString::fromLatin1(p), Qt::ISODate));
        default:
            return QVariant(QString::fromUtf8(p, PQgetlength(n.risultato, n.riga, colonna)));
        }
    }
    sqlite3_stmt* s = n.istruzione;
    // In SQLite the type belongs to the value and not to the column, so the same column can give a
    // qint64 in one row and a QString in the next.
    switch (sqlite3_column_type(s, colonna)) {
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(s, colonna)), sqlite3_column_bytes(s, colonna)));
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, colonna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, colonna));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(s, colonna)),
                                sqlite3_column_bytes16(s, colonna) / int(sizeof(QChar))));
    }
}

// Never fails: what cannot be read as a number is 0. Texts are trimmed and read with a decimal
// point whatever the locale, so " 12.5 " gives 12.5 and "12,5" gives 0.
double LetturaRecord::NumeroDi(const QVariant& valore) {
    if (!valore.isValid() || valore.isNull())
        return 0.0;
    if (TipiCampo::Numerico(valore))
        return valore.toDouble();
    bool ok = false;
    const double d = valore.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}
