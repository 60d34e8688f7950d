// Stepping an SQLite statement the Qt driver prepared and started, reading its values as that driver does.
#include "PassoSqlite.h"

#include "ErroriDatabase.h"

#include <QSqlError>
#include <QSqlResult>

#include <sqlite3.h>

// The statement is borrowed: this class never finalizes it, so its owner must outlive the
// stepping.
PassoSqlite::PassoSqlite(sqlite3_stmt* istruzione, const QString& origine)
    : m_istruzione(istruzione), m_origine(origine) {}

std::unique_ptr<PassoSqlite> PassoSqlite::DiQuery(const QSqlQuery& query, const QString& origine) {
    // isValid holds only while the query stands on a record, so the caller has already read the
    // first one and Successivo goes on to the second. Forward-only is required because otherwise
    // Qt keeps rows in a cache of its own, out of step with the statement.
    if (!query.isForwardOnly() || !query.isValid() || !query.result())
        return nullptr;
    const QVariant h = query.result()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    sqlite3_stmt* istruzione = *static_cast<sqlite3_stmt* const*>(h.constData());
    return istruzione ? std::make_unique<PassoSqlite>(istruzione, origine) : nullptr;
}

bool PassoSqlite::Successivo() {
    // Stepping a finished statement again would make SQLite restart it from the first record, so
    // the end, or a failure, is remembered.
    if (m_finito)
        return false;
    const int esito = sqlite3_step(m_istruzione);
    if (esito == SQLITE_ROW)
        return true;
    m_finito = true;
    if (esito == SQLITE_DONE)
        return false;
    sqlite3* conn = sqlite3_db_handle(m_istruzione);
    ErroriDatabase::Solleva(QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(conn)),
                                      QSqlError::ConnectionError, QString::number(esito)),
                            m_origine);
}

QVariant PassoSqlite::Valore(int colonna) const {
    return ValoreDi(m_istruzione, colonna);
}

// Static, so that LetturaRecord can read a statement without going through its stepper. Integers
// come as qint64 whatever their size, and Null as a null QString variant: valid but null, so
// callers must test isNull as well.
QVariant PassoSqlite::ValoreDi(sqlite3_stmt* s, int colonna) {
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
        return QVariant(
            Testo(reinterpret_cast<const char*>(sqlite3_column_text(s, colonna)), sqlite3_column_bytes(s, colonna)));
    }
}

// Takes a length in bytes, not characters: "è" is 2 bytes and gives one QChar. A null pointer
// gives a null string.
QString PassoSqlite::Testo(const char* byte, int n) {
    // The bytes as SQLite keeps them, decoded once: the text the driver's UTF-16 reading gives, without SQLite's
    // own conversion and copy of it first.
    return QString::fromUtf8(byte, n);
}
