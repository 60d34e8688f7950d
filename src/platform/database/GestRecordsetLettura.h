#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

struct pg_conn;

// A forward-only walk over the records of a read-only statement, read straight from the driver's own buffers:
// no variant and no text is built unless asked for. SQLite and PostgreSQL are read natively on the
// connection's own handle; any other driver (or a column kind the native road does not know) through QSqlQuery.
// Every value reads exactly as QSqlQuery gives it. A failure throws ErroreEsecuzione (ErroriDatabase).
class LetturaRecord {
public:
    // How a PostgreSQL result reaches the program (SQLite always hands its records over one at a time).
    // Intera: the whole result at once, held in memory until the walk ends; any statement may run on the
    // connection between two records. Flusso: one record at a time, so that the memory the walk takes does not
    // grow with the result; the connection is the walk's own until Successivo answers false or the walk is
    // destroyed (which reads off what is left): no other statement may run on it before.
    enum class Consegna { Intera, Flusso };

    LetturaRecord(const QSqlDatabase& db, const QString& sql, const QString& origine,
                  Consegna consegna = Consegna::Intera);
    ~LetturaRecord();
    LetturaRecord(const LetturaRecord&) = delete;
    LetturaRecord& operator=(const LetturaRecord&) = delete;

    // Moves to the next record (the first at the first call); false past the last.
    bool Successivo();
    // The number of records when the road knows it beforehand, else -1.
    int NumeroRecord() const;

    bool Nullo(int colonna) const;
    // The column's text when it is stored as text of ASCII characters only (Null: empty), valid until the next
    // record; nothing otherwise, where Testo tells it.
    std::optional<QLatin1StringView> Ascii(int colonna) const;
    // The column's bytes when it is stored as text, whatever its characters (Null: empty), valid until the next
    // record: the same bytes always give the same Testo, so they can stand for it as a key. Nothing otherwise.
    std::optional<QByteArrayView> Byte(int colonna) const;
    // What the driver's value gives as text (QVariant::toString); Null is empty.
    QString Testo(int colonna) const;
    // The value as a number the way the record-set component reads one: Null 0, a number itself, a text its
    // C-locale number (blanks trimmed) or 0.
    double Numero(int colonna) const;
    // The variant QSqlQuery::value gives.
    QVariant Valore(int colonna) const;

    // Numero of a variant.
    static double NumeroDi(const QVariant& valore);

private:
    struct Nativa;
    void eseguiQuery(const QSqlDatabase& db, const QString& sql);
    bool apriFlusso(pg_conn* conn, const QString& sql);

    QString m_origine;
    std::unique_ptr<Nativa> m_nativa;
    std::optional<QSqlQuery> m_query;
};
