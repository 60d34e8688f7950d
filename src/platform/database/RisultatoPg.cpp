// PostgreSQL results read the way the Qt driver reads them: the same type for each column type id, the same
// Null, the same conversion of each text the server sends.
#include "RisultatoPg.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <libpq-fe.h>

#include "ManigliaDriver.h"

namespace {

using Tipo = RisultatoPg::Tipo;

// The ids are those PostgreSQL gives its built-in types. An id not listed, such as an array or a
// type defined in the database, falls to Testo and is handed over as the text the server writes;
// Altro must be named case by case, and one such column is enough for DiQuery to refuse the whole
// result.
Tipo tipoDi(Oid tipo) {
    switch (tipo) {
    case 16: // bool
        return Tipo::Booleano;
    case 20: // int8
        return Tipo::Intero64;
    case 21: // int2
    case 23: // int4
    case 24: // regproc
    case 26: // oid
    case 28: // xid
    case 29: // cid
        return Tipo::Intero;
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return Tipo::Doppio;
    case 1082: // date
        return Tipo::Data;
    case 17:   // bytea
    case 702:  // abstime
    case 703:  // reltime
    case 1083: // time
    case 1114: // timestamp
    case 1184: // timestamptz
    case 1266: // timetz
        return Tipo::Altro;
    default:
        return Tipo::Testo;
    }
}

// Gives a Null its type: Valore returns an empty QVariant that still carries the column's kind.
// Testo and Altro share the default.
QMetaType metaTipo(Tipo tipo) {
    switch (tipo) {
    case Tipo::Booleano:
        return QMetaType::fromType<bool>();
    case Tipo::Intero:
        return QMetaType::fromType<int>();
    case Tipo::Intero64:
        return QMetaType::fromType<qlonglong>();
    case Tipo::Doppio:
        return QMetaType::fromType<double>();
    case Tipo::Data:
        return QMetaType::fromType<QDate>();
    default:
        return QMetaType::fromType<QString>();
    }
}

} // namespace

RisultatoPg::RisultatoPg(const pg_result* risultato) : m_risultato(risultato) {
    const int colonne = PQnfields(risultato);
    m_tipi.reserve(std::size_t(colonne));
    for (int c = 0; c < colonne; ++c) {
        m_tipi.push_back(tipoDi(PQftype(risultato, c)));
        // Once false it stays false: a later column of a known kind cannot make up for an earlier
        // Altro.
        m_noti = m_noti && m_tipi.back() != Tipo::Altro;
    }
    m_righe = PQntuples(risultato);
}

// The column kinds are not worked out again, so a result with other columns would be read with the
// wrong conversions. Views given by Byte still point into the former result and last only as long
// as it does.
void RisultatoPg::Sostituisci(const pg_result* risultato) {
    m_risultato = risultato;
    m_righe = PQntuples(risultato);
}

pg_conn* RisultatoPg::ConnessioneLeggibile(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    PGconn* conn = ManigliaDriver<PGconn>(db.driver()->handle(), "PGconn*", "pg_conn*");
    // Only a command still running is refused; a connection idle inside an open transaction
    // passes.
    if (!conn || PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        return nullptr;
    const char* codifica = pg_encoding_to_char(PQclientEncoding(conn));
    return codifica && qstrcmp(codifica, "UTF8") == 0 ? conn : nullptr;
}

// The reader borrows the query's result, so it must not be used once the query is run again,
// cleared or destroyed.
std::unique_ptr<RisultatoPg> RisultatoPg::DiQuery(const QSqlDatabase& db, const QSqlQuery& query) {
    if (query.isForwardOnly() || !query.result() || !ConnessioneLeggibile(db))
        return nullptr;
    const PGresult* risultato = ManigliaDriver<PGresult>(query.result()->handle(), "PGresult*", "pg_result*");
    // A statement that returns no rows, such as an UPDATE, has another status and gets no reader.
    if (!risultato || PQresultStatus(risultato) != PGRES_TUPLES_OK)
        return nullptr;
    auto lettore = std::make_unique<RisultatoPg>(risultato);
    if (!lettore->TipiNoti())
        return nullptr;
    return lettore;
}

bool RisultatoPg::Nullo(int riga, int colonna) const {
    return PQgetisnull(m_risultato, riga, colonna) != 0;
}

std::optional<QLatin1StringView> RisultatoPg::Byte(int riga, int colonna) const {
    // Tested before the kind, so a Null gives an empty view in a number column too. An empty text
    // is also an empty view: Nullo tells the two apart.
    if (PQgetisnull(m_risultato, riga, colonna))
        return QLatin1StringView();
    if (TipoColonna(colonna) != Tipo::Testo)
        return std::nullopt;
    // The view holds raw UTF-8 in spite of its type: an "è" counts as two bytes, and text beyond
    // ASCII must be decoded with fromUtf8. Nothing is copied, so it lives as long as the result.
    return QLatin1StringView(PQgetvalue(m_risultato, riga, colonna), PQgetlength(m_risultato, riga, colonna));
}

std::optional<double> RisultatoPg::Numero(int riga, int colonna) const {
    const Tipo tipo = TipoColonna(colonna);
    if (tipo != Tipo::Doppio && tipo != Tipo::Intero && tipo != Tipo::Intero64)
        return std::nullopt;
    // libpq gives an empty string for a Null, which no parse accepts: a Null ends as nothing
    // without a test of its own.
    const char* p = PQgetvalue(m_risultato, riga, colonna);
    const char* fine = p + PQgetlength(m_risultato, riga, colonna);
    // Both are correctly rounded, so a number the server writes reads as the driver reads it.
    if (tipo == Tipo::Doppio) {
        double d = 0;
        const auto letto = std::from_chars(p, fine, d);
        // from_chars also reads "NaN" and "Infinity"; isfinite turns them away here, and Valore
        // deals with them.
        if (letto.ec == std::errc() && letto.ptr == fine && std::isfinite(d))
            return d;
        return std::nullopt;
    }
    qint64 i = 0;
    const auto letto = std::from_chars(p, fine, i);
    // An oid of 4294967295 becomes -1 as an int, differs from i and gives nothing. An int8 beyond
    // 2^53 passes but is rounded: 9007199254740993 comes out as 9007199254740992.
    if (letto.ec == std::errc() && letto.ptr == fine && (tipo == Tipo::Intero64 || i == int(i)))
        return double(i);
    return std::nullopt;
}

QVariant RisultatoPg::Valore(int riga, int colonna) const {
    const Tipo tipo = TipoColonna(colonna);
    if (PQgetisnull(m_risultato, riga, colonna))
        return QVariant(metaTipo(tipo));
    const char* p = PQgetvalue(m_risultato, riga, colonna);
    switch (tipo) {
    case Tipo::Booleano:
        return QVariant(p[0] == 't');
    case Tipo::Intero:
        return QVariant(std::atoi(p));
    case Tipo::Intero64: {
        const QByteArray testo = QByteArray::fromRawData(p, qsizetype(std::strlen(p)));
        // The sign decides the variant's type: "-5" gives a qlonglong, "5" a qulonglong, while a
        // Null of the same column is typed qlonglong. Code that compares variant types sees the
        // difference.
        return p[0] == '-' ? QVariant(testo.toLongLong()) : QVariant(testo.toULongLong());
    }
    case Tipo::Doppio: {
        // The quick parse comes first; only a text it refuses goes on to Qt's parser and then to
        // the special words.
        if (const auto d = Numero(riga, colonna))
            return QVariant(*d);
        bool ok = false;
        const double d = QByteArray::fromRawData(p, qsizetype(std::strlen(p))).toDouble(&ok);
        if (ok)
            return QVariant(d);
        if (qstricmp(p, "NaN") == 0)
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (qstricmp(p, "Infinity") == 0)
            return QVariant(std::numeric_limits<double>::infinity());
        if (qstricmp(p, "-Infinity") == 0)
            return QVariant(-std::numeric_limits<double>::infinity());
        // A text none of these can read gives a QVariant without a type, unlike a Null, which
        // keeps the double type.
        return QVariant();
    }
    case Tipo::Data:
        // A date that is not in ISO form, such as PostgreSQL's "infinity", gives an invalid QDate
        // inside the variant.
        return QVariant(QDate::fromString(QString::fromLatin1(p), Qt::ISODate));
    default:
        // Altro lands here too when a reader is built directly and TipiNoti is not consulted: its
        // value is then the server's plain text.
        return QVariant(QString::fromUtf8(p, PQgetlength(m_risultato, riga, colonna)));
    }
}
