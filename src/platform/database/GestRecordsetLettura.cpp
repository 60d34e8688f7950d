// The native roads of the forward-only reading: SQLite statements and PostgreSQL results on the handle the Qt
// driver opened, each value read as that driver reads it.
#include "GestRecordsetLettura.h"

#include "ErroriDatabase.h"
#include "ManigliaDriver.h"
#include "PassoSqlite.h"
#include "RisultatoPg.h"
#include "TipiCampo.h"

#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

// The cast matters where char is signed: the first UTF-8 byte of "è", 0xC3, would be -61 and pass
// for ASCII. Zero bytes count as ASCII, so an empty text passes.
bool soloAscii(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// The error of a PostgreSQL statement as the Qt driver reports it, with the server's SQLSTATE.
QSqlError erroreIstruzione(PGconn* conn, const PGresult* risultato) {
    // Without a result, as when the statement could not even be sent, the message comes from the
    // connection and the SQLSTATE stays a null string.
    const char* stato = risultato ? PQresultErrorField(risultato, PG_DIAG_SQLSTATE) : nullptr;
    return QSqlError(QStringLiteral("Unable to create query"),
                     QString::fromUtf8(risultato ? PQresultErrorMessage(risultato) : PQerrorMessage(conn)),
                     QSqlError::StatementError, QString::fromLatin1(stato));
}

// A stream gives PGRES_SINGLE_TUPLE for each record and closes with a PGRES_TUPLES_OK of zero
// rows. Any other status, even that of a command that succeeds without giving records, makes
// Prossimo throw.
bool risultatoConRecord(const PGresult* risultato) {
    const ExecStatusType stato = PQresultStatus(risultato);
    return stato == PGRES_TUPLES_OK || stato == PGRES_SINGLE_TUPLE;
}

} // namespace

// What one native walk holds: either istruzione with passo, or risultato with pg. The two readers
// work on the raw pointers beside them, and freeing those is left to this struct.
struct LetturaRecord::Nativa {
    // SQLite: the statement, owned here, and its stepper
    sqlite3_stmt* istruzione = nullptr;
    std::optional<PassoSqlite> passo;
    // PostgreSQL: the result, owned here (in a stream the one record at hand), and its reader
    PGresult* risultato = nullptr;
    std::optional<RisultatoPg> pg;
    // Index of the current record inside risultato, not in the whole walk: in a stream it starts
    // again with each result. At -1 the walk stands before the first record.
    int riga = -1;
    // Stays true after the stream has ended, when flusso is already null, so that NumeroRecord
    // never takes the rows of the last piece for the total.
    bool aFlusso = false;
    PGconn* flusso = nullptr; // while a stream still has results to come

    // Also runs when the LetturaRecord constructor throws or gives up the native road, since the
    // struct is held by a unique_ptr from the start: no path there needs a cleanup of its own.
    ~Nativa() {
        if (istruzione)
            sqlite3_finalize(istruzione);
        if (risultato)
            PQclear(risultato);
        Esaurisci();
    }
    // Reads off and drops what the stream still has to give: the connection is free for the next statement.
    void Esaurisci() noexcept {
        if (!flusso)
            return;
        // libpq takes no new command until PQgetResult has returned null, so stopping at the last
        // record would leave the connection busy.
        while (PGresult* r = PQgetResult(flusso))
            PQclear(r);
        flusso = nullptr;
    }
    // The stream's next result in place of the one at hand; false when none is left. A failed one throws.
    bool Prossimo(const QString& origine) {
        if (!flusso)
            return false;
        PGresult* r = PQgetResult(flusso);
        if (!r) {
            flusso = nullptr;
            return false;
        }
        if (!risultatoConRecord(r)) {
            // The error copies its texts into QStrings first, because PQclear frees the server's
            // message. The rest of the stream is then read off before the throw. A statement can
            // fail here after some of its records have already been handed out.
            const QSqlError errore = erroreIstruzione(flusso, r);
            PQclear(r);
            Esaurisci();
            ErroriDatabase::Solleva(errore, origine);
        }
        // Views given by Byte and Ascii point into the old result and end here. On the first call
        // there is nothing to free, and PQclear accepts null; pg is still empty then and is built
        // by apriFlusso.
        PQclear(risultato);
        risultato = r;
        if (pg)
            pg->Sostituisci(r);
        riga = -1;
        return true;
    }
};

LetturaRecord::LetturaRecord(const QSqlDatabase& db, const QString& sql, const QString& origine, Consegna consegna)
    : m_origine(origine) {
    if (sqlite3* conn = ManigliaConnessione<sqlite3>(db, "sqlite3*", "sqlite3*")) {
        auto nativa = std::make_unique<Nativa>();
        const QByteArray testo = sql.toUtf8();
        // The statement is written straight into the struct that finalizes it. On failure SQLite
        // leaves it null, so there is nothing to free when the throw unwinds.
        const int esito = sqlite3_prepare_v2(conn, testo.constData(), int(testo.size()), &nativa->istruzione, nullptr);
        if (esito != SQLITE_OK)
            ErroriDatabase::Solleva(QSqlError(QStringLiteral("Unable to execute statement"),
                                              QString::fromUtf8(sqlite3_errmsg(conn)), QSqlError::StatementError,
                                              QString::number(esito)),
                                    m_origine);
        // Nothing has run yet: the first sqlite3_step comes with the first Successivo, so an error
        // while running shows up there and not in the constructor.
        nativa->passo.emplace(nativa->istruzione, m_origine);
        m_nativa = std::move(nativa);
        return;
    }
    // Only on an idle UTF-8 connection: a command still in progress belongs to another reader.
    if (PGconn* conn = RisultatoPg::ConnessioneLeggibile(db)) {
        if (consegna == Consegna::Flusso) {
            if (apriFlusso(conn, sql))
                return;
        } else {
            auto nativa = std::make_unique<Nativa>();
            nativa->risultato = PQexec(conn, sql.toUtf8().constData());
            // A null result, which PQexec gives when memory runs out or the command cannot be
            // sent, reads as PGRES_FATAL_ERROR and so is raised here too.
            if (PQresultStatus(nativa->risultato) != PGRES_TUPLES_OK)
                ErroriDatabase::Solleva(erroreIstruzione(conn, nativa->risultato), m_origine);
            nativa->pg.emplace(nativa->risultato);
            // With a column kind the reader does not know, the result is freed at the end of this
            // block and the statement runs a second time through eseguiQuery.
            if (nativa->pg->TipiNoti()) {
                m_nativa = std::move(nativa);
                return;
            }
        }
    }
    eseguiQuery(db, sql);
}

bool LetturaRecord::apriFlusso(PGconn* conn, const QString& sql) {
    auto nativa = std::make_unique<Nativa>();
    nativa->aFlusso = true;
    if (!PQsendQuery(conn, sql.toUtf8().constData()))
        ErroriDatabase::Solleva(erroreIstruzione(conn, nullptr), m_origine);
    // Set only once the send has succeeded: from here on the destructor reads off the connection,
    // whichever way this method ends.
    nativa->flusso = conn;
    // Refused, the records come in one result: read the same way, only not one at a time.
    PQsetSingleRowMode(conn);
    // The first result tells the columns' kinds.
    if (!nativa->Prossimo(m_origine))
        ErroriDatabase::Solleva(erroreIstruzione(conn, nullptr), m_origine);
    nativa->pg.emplace(nativa->risultato);
    if (!nativa->pg->TipiNoti())
        return false; // read again by QSqlQuery, once the stream has been read off
    m_nativa = std::move(nativa);
    return true;
}

LetturaRecord::~LetturaRecord() = default;

void LetturaRecord::eseguiQuery(const QSqlDatabase& db, const QString& sql) {
    m_query.emplace(db);
    m_query->setForwardOnly(true);
    if (!m_query->exec(sql))
        ErroriDatabase::Solleva(m_query->lastError(), m_origine);
}

// After construction exactly one of m_query and m_nativa is set, and every reading method chooses
// its road by testing m_query first.
bool LetturaRecord::Successivo() {
    if (m_query) {
        if (m_query->next())
            return true;
        // QSqlQuery::next answers false both at the end and on a failure; only lastError tells
        // them apart.
        if (m_query->lastError().isValid())
            ErroriDatabase::Solleva(m_query->lastError(), m_origine);
        return false;
    }
    Nativa& n = *m_nativa;
    if (n.pg) {
        // With one record per result, riga goes from 0 to 1, which is past Righe() = 1; Prossimo
        // loads the next result and puts riga back to -1, and the loop makes it 0. The closing
        // result of zero rows fails the test again, and Prossimo then finds the end. A whole
        // result has no flusso, so Prossimo ends the walk at once.
        while (++n.riga >= n.pg->Righe())
            if (!n.Prossimo(m_origine))
                return false;
        return true;
    }
    return n.passo->Successivo();
}

int LetturaRecord::NumeroRecord() const {
    if (m_query)
        return m_query->size();
    return m_nativa->pg && !m_nativa->aFlusso ? m_nativa->pg->Righe() : -1;
}

bool LetturaRecord::Nullo(int colonna) const {
    if (m_query) {
        const QVariant v = m_query->value(colonna);
        return !v.isValid() || v.isNull();
    }
    const Nativa& n = *m_nativa;
    if (n.pg)
        return n.pg->Nullo(n.riga, colonna);
    return sqlite3_column_type(n.istruzione, colonna) == SQLITE_NULL;
}

std::optional<QByteArrayView> LetturaRecord::Byte(int colonna) const {
    if (m_query)
        return std::nullopt;
    const Nativa& n = *m_nativa;
    if (n.pg) {
        const auto letti = n.pg->Byte(n.riga, colonna);
        if (!letti)
            return std::nullopt;
        return QByteArrayView(letti->data(), letti->size());
    }
    // The kind is asked before the text, because sqlite3_column_text converts a number in place.
    // Null gives an empty view, which differs from the nullopt of a value not stored as text.
    const int tipo = sqlite3_column_type(n.istruzione, colonna);
    if (tipo == SQLITE_NULL)
        return QByteArrayView();
    if (tipo != SQLITE_TEXT)
        return std::nullopt;
    const char* testo = reinterpret_cast<const char*>(sqlite3_column_text(n.istruzione, colonna));
    return QByteArrayView(testo, sqlite3_column_bytes(n.istruzione, colonna));
}

// ASCII bytes mean the same in Latin-1 and UTF-8, so the view needs no decoding. "Caffè" holds
// bytes above 0x7F and gives nullopt, leaving the caller to ask Testo.
std::optional<QLatin1StringView> LetturaRecord::Ascii(int colonna) const {
    const auto byte = Byte(colonna);
    if (!byte || !soloAscii(byte->data(), int(byte->size())))
        return std::nullopt;
    return QLatin1StringView(byte->data(), byte->size());
}

QString LetturaRecord::Testo(int colonna) const {
    if (!m_query) {
        const Nativa& n = *m_nativa;
        if (n.pg) {
            if (const auto byte = n.pg->Byte(n.riga, colonna))
                return QString::fromUtf8(byte->data(), byte->size());
        } else {
            switch (sqlite3_column_type(n.istruzione, colonna)) {
            case SQLITE_NULL:
                return QString();
            case SQLITE_TEXT:
                return PassoSqlite::Testo(reinterpret_cast<const char*>(sqlite3_column_text(n.istruzione, colonna)),
                                          sqlite3_column_bytes(n.istruzione, colonna));
            default:
                break;
            }
        }
    }
    // Reached by the QSqlQuery road, by SQLite numbers and blobs, and by PostgreSQL values that
    // Byte does not give: the variant's own conversion makes the text.
    const QVariant v = Valore(colonna);
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

double LetturaRecord::Numero(int colonna) const {
    if (!m_query) {
        const Nativa& n = *m_nativa;
        if (n.pg) {
            if (n.pg->Nullo(n.riga, colonna))
                return 0;
            if (const auto numero = n.pg->Numero(n.riga, colonna))
                return *numero;
        } else {
            switch (sqlite3_column_type(n.istruzione, colonna)) {
            case SQLITE_NULL:
                return 0;
            case SQLITE_INTEGER:
                // Beyond 2^53 a double no longer holds every integer, so a larger key must be read
                // with Valore.
                return double(sqlite3_column_int64(n.istruzione, colonna));
            case SQLITE_FLOAT:
                return sqlite3_column_double(n.istruzione, colonna);
            default:
                break;
            }
        }
    }
    // Texts and blobs end here, as does any PostgreSQL value its reader gives no number for, so
    // one rule serves every road.
    return NumeroDi(Valore(colonna));
}

QVariant LetturaRecord::Valore(int colonna) const {
    if (m_query)
        return m_query->value(colonna);
    const Nativa& n = *m_nativa;
    if (n.pg)
        return n.pg->Valore(n.riga, colonna);
    return PassoSqlite::ValoreDi(n.istruzione, colonna);
}

double LetturaRecord::NumeroDi(const QVariant& valore) {
    if (!valore.isValid() || valore.isNull())
        return 0.0;
    if (TipiCampo::Numerico(valore))
        return valore.toDouble();
    bool ok = false;
    const double d = valore.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}
