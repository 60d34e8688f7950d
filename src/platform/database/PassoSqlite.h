#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3_stmt;

// The records after the current one of a forward-only SQLite query, stepped on the driver's own statement:
// each value exactly as the Qt driver gives it, without the driver's copy of every record. Once used, the
// query itself is no longer moved on.
class PassoSqlite {
public:
    explicit PassoSqlite(sqlite3_stmt* istruzione, const QString& origine);

    // A stepper on the query's statement, or nothing when it is not an SQLite query positioned on a record.
    static std::unique_ptr<PassoSqlite> DiQuery(const QSqlQuery& query, const QString& origine = QString());

    // Moves to the next record; false past the last. A failed step throws ErroreEsecuzione.
    bool Successivo();
    QVariant Valore(int colonna) const;
    // The statement, standing on the current record.
    sqlite3_stmt* Istruzione() const { return m_istruzione; }
    // Valore of the current record of a statement.
    static QVariant ValoreDi(sqlite3_stmt* istruzione, int colonna);
    // The value of a text SQLite keeps as `n` bytes of UTF-8.
    static QString Testo(const char* byte, int n);

private:
    sqlite3_stmt* m_istruzione;
    QString m_origine;
    bool m_finito = false;
};
