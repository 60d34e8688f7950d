/*
 * Opens, names and closes the program's database connections, choosing among the PostgreSQL,
 * SQLite and ODBC drivers of Qt from a database name and a connect text. An open turns the text
 * into parameters, adds a Qt connection under a fresh name, and enters that name in a map only
 * once the engine's checks pass. The name is then the caller's handle: later calls look it up
 * without regard to case. The stored logins fill the gaps in a connect text, so they must be set
 * before the open that needs them. Failures are thrown as ErroreEsecuzione.
 */
#include "GestConnessioni.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "ConfrontoItaliano.h"
#include "ErroriDatabase.h"
#include "Riconnessione.h"
#include "SondaPg.h"
#include "TransazioniConnessione.h"

namespace {

const QString kOrigine = QStringLiteral("GestConnessioni");
// Seconds of silence before the first keepalive probe, and between probes (three unanswered end the connection).
constexpr int kKeepaliveInattivo = 15;
// With three unanswered probes, a silent peer is noticed after about 15 + 3 × 5 = 30 seconds, in
// step with kAttesaMassimaMs; change these values together.
constexpr int kKeepaliveIntervallo = 5;
// Milliseconds that data sent may stay unacknowledged before the connection counts as lost.
constexpr int kAttesaMassimaMs = 30000;

// Qt's list of connections is shared by the whole process and addDatabase replaces a connection of
// the same name, so the counter is static and atomic: no two instances or threads draw the same
// name. The first one is "QxConn1".
QString nuovoNome() {
    static QAtomicInt contatore;
    return QStringLiteral("QxConn%1").arg(contatore.fetchAndAddRelaxed(1) + 1);
}

// "KEY=value;KEY=value" -> upper-case keys to values (the first part, e.g. "PG", is skipped by the caller).
QHash<QString, QString> coppie(const QString& testo) {
    // A key given twice keeps its last value. Keys are trimmed, values are left exactly as
    // written, blanks included.
    QHash<QString, QString> risultato;
    const QStringList parti = testo.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& parte : parti) {
        const int uguale = parte.indexOf(QLatin1Char('='));
        // A part without "=" gives -1 and one with an empty key gives 0: both are dropped. Only
        // the first "=" splits, so "PWD=a=b" yields the value "a=b".
        if (uguale > 0)
            risultato.insert(parte.left(uguale).trimmed().toUpper(), parte.mid(uguale + 1));
    }
    return risultato;
}

// The prefixes passed here include the semicolon, so a plain name that merely begins with the same
// letters is not taken for a connect text.
bool iniziaCon(const QString& testo, const char* prefisso) {
    return testo.trimmed().startsWith(QLatin1String(prefisso), Qt::CaseInsensitive);
}

} // namespace

// What interpreta makes of the caller's texts. Fields left empty, or a port not above zero, are
// not passed to the driver, which then uses its own defaults.
struct GestConnessioni::Parametri {
    QString driver;
    QString database;
    QString host;
    int porta = -1;
    QString utente;
    QString password;
    QString opzioni;
};

GestConnessioni::GestConnessioni(QObject* parent) : QObject(parent) {}

GestConnessioni::~GestConnessioni() {
    const QList<QString> nomi = m_connessioni.values();
    // Each handle lives in an inner block because removeDatabase needs every QSqlDatabase copy of
    // the connection to be gone. The open transaction is given up before the close, while the
    // connection can still be used.
    for (const QString& nome : nomi) {
        {
            QSqlDatabase db = QSqlDatabase::database(nome, false);
            TransazioniConnessione::Abbandona(db);
            db.close();
        }
        Riconnessione::Dimentica(nome);
        QSqlDatabase::removeDatabase(nome);
    }
}

// The connect text wins over the database name, which is read in its place when the text is blank.
// The explicit prefixes are tried first; only a text with none of them reaches the guess on bare
// names.
GestConnessioni::Parametri GestConnessioni::interpreta(const QString& nomeDatabase, const QString& connect) const {
    Parametri p;
    const QString testo = connect.trimmed().isEmpty() ? nomeDatabase.trimmed() : connect.trimmed();
    if (iniziaCon(testo, "PG;")) {
        const QHash<QString, QString> kv = coppie(testo);
        p.driver = QStringLiteral("QPSQL");
        p.host = kv.value(QStringLiteral("HOST"));
        // A missing or unreadable PORT becomes 0, which ApriConnessione does not set.
        p.porta = kv.value(QStringLiteral("PORT")).toInt();
        // Without a DATABASE key the name argument serves, unless it holds a semicolon: then it is
        // itself a connect text and cannot name a database.
        p.database =
            kv.value(QStringLiteral("DATABASE"), nomeDatabase.contains(QLatin1Char(';')) ? QString() : nomeDatabase);
        p.utente = kv.value(QStringLiteral("UID"), m_utenteSql);
        // Left out of the text, the password is the SQL login's, else the company database's own.
        p.password = kv.contains(QStringLiteral("PWD")) ? kv.value(QStringLiteral("PWD"))
                     : !m_passwordSql.isEmpty()         ? m_passwordSql
                                                        : m_passwordFile;
        return p;
    }
    if (iniziaCon(testo, "SQLITE;")) {
        p.driver = QStringLiteral("QSQLITE");
        p.database = coppie(testo).value(QStringLiteral("DATABASE"), nomeDatabase);
        return p;
    }
    if (iniziaCon(testo, "ODBC;")) {
        p.driver = QStringLiteral("QODBC");
        // Skips the five characters of "ODBC;" and hands the rest to the driver as its connection
        // string.
        p.database = testo.trimmed().mid(5);
        return p;
    }
    // A bare name: a data-source name (no dot, or a ".dsn" file) or a database file.
    const bool percorso = testo.contains(QLatin1Char('/'));
    // For example "Archivio" becomes "DSN=Archivio" and "archivio.dsn" becomes
    // "FILEDSN=archivio.dsn", while "archivio.db" and "dati/archivio" are opened as SQLite files.
    if (!percorso &&
        (!testo.contains(QLatin1Char('.')) || testo.endsWith(QLatin1String(".dsn"), Qt::CaseInsensitive))) {
        p.driver = QStringLiteral("QODBC");
        p.database = testo.endsWith(QLatin1String(".dsn"), Qt::CaseInsensitive) ? QStringLiteral("FILEDSN=") + testo
                                                                                : QStringLiteral("DSN=") + testo;
        p.utente = m_utenteSql;
        p.password = m_passwordSql;
        return p;
    }
    p.driver = QStringLiteral("QSQLITE");
    p.database = testo;
    p.password = m_passwordFile; // an SQLite file has no password: kept only for the caller's sake
    return p;
}

// MascheraPassword only finds values written after a PWD or PASSWORD key; the second pass hides
// the stored passwords wherever they appear in the text. Empty ones are skipped because replacing
// an empty string would put asterisks between all the characters.
QString GestConnessioni::mascheraSegreti(const QString& testo) const {
    QString risultato = ErroriDatabase::MascheraPassword(testo);
    for (const QString& segreto : {m_passwordSql, m_passwordFile})
        if (!segreto.isEmpty())
            risultato.replace(segreto, QStringLiteral("***"));
    return risultato;
}

QString GestConnessioni::ApriConnessione(const QString& nomeDatabase, int opzioni, bool esclusivo, bool solaLettura,
                                         const QString& connect) {
    const Parametri p = interpreta(nomeDatabase, connect);
    // SQLite would create a missing file on a writable open, and a mistyped path would pass for an
    // empty database; hence the check before the connection is added.
    if (p.driver == QLatin1String("QSQLITE") && !QFileInfo::exists(p.database))
        ErroriDatabase::Solleva(
            NumeriErroreDb::FileNonTrovato,
            mascheraSegreti(QStringLiteral("Impossibile trovare il file del database: ") + p.database), kOrigine);

    const QString nome = nuovoNome();
    QString errore;
    // The error is kept here and thrown at the end: a throw inside the block would skip
    // removeDatabase and leave the failed connection in Qt's list.
    ErroreEsecuzione daSollevare(0, QString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(p.driver, nome);
        db.setDatabaseName(p.database);
        if (!p.host.isEmpty())
            db.setHostName(p.host);
        if (p.porta > 0)
            db.setPort(p.porta);
        if (!p.utente.isEmpty())
            db.setUserName(p.utente);
        if (!p.password.isEmpty() && p.driver != QLatin1String("QSQLITE"))
            db.setPassword(p.password);
        // The busy timeout lets a statement wait up to 5000 ms for another process's lock before
        // it fails as busy.
        if (p.driver == QLatin1String("QSQLITE"))
            db.setConnectOptions(solaLettura ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
                                             : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // A server that takes the connection and never answers, a silent network or a server gone without a word
        // must not freeze the program: the wait is bounded at the connection, and by TCP keepalives and the time
        // limit on data left unacknowledged; the connection then reads as lost.
        if (p.driver == QLatin1String("QPSQL"))
            db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;"
                                                "keepalives_interval=%3;keepalives_count=3;tcp_user_timeout=%4")
                                     .arg(m_tempoLimite)
                                     .arg(kKeepaliveInattivo)
                                     .arg(kKeepaliveIntervallo)
                                     .arg(kAttesaMassimaMs));
        // Times the open alone: numeroRifiutoPg tells an expired wait from a refusal by the time
        // spent.
        QElapsedTimer attesa;
        attesa.start();
        // An open that succeeds is not yet enough: PostgreSQL must also accept the session
        // settings and SQLite must pass its check. When either fails the connection is closed and
        // its error kept, as for a failed open.
        if (db.open()) {
            if (p.driver == QLatin1String("QPSQL")) {
                QSqlError rifiuto;
                if (Riconnessione::ImpostaSessione(db, rifiuto))
                    return registra(nome);
                const ErroreEsecuzione e = ErroriDatabase::Errore(rifiuto, kOrigine);
                // Rebuilt because the number and origin stay the same but the description must go
                // through mascheraSegreti, which knows the stored passwords.
                daSollevare = ErroreEsecuzione(e.numero(), mascheraSegreti(e.descrizione()), kOrigine);
                db.close();
            } else if (p.driver != QLatin1String("QSQLITE")) {
                return registra(nome);
            } else {
                const QString motivo = controllaSqlite(db);
                if (motivo.isEmpty())
                    return registra(nome);
                db.close();
                daSollevare =
                    ErroreEsecuzione(NumeriErroreDb::DatabaseNonRiconosciuto,
                                     mascheraSegreti(QStringLiteral("Database non riconosciuto o danneggiato: ") +
                                                     p.database + QStringLiteral(" (") + motivo + QLatin1Char(')')),
                                     kOrigine);
            }
        } else {
            const ErroreEsecuzione e = ErroriDatabase::Errore(db.lastError(), kOrigine);
            const long numero = p.driver == QLatin1String("QPSQL")
                                    ? numeroRifiutoPg(p, db.lastError(), attesa.elapsed(), e.numero())
                                    : e.numero();
            // a server that cannot be reached at the open was never connected: nothing was lost
            const QString descrizione =
                numero == NumeriErroreDb::ConnessionePersa
                    ? QStringLiteral("Impossibile collegarsi al server del database: verificare che sia avviato e "
                                     "raggiungibile in rete")
                    : mascheraSegreti(e.descrizione());
            daSollevare = ErroreEsecuzione(numero, descrizione, kOrigine);
        }
    }
    // Reached only on failure, since the successful paths return from inside the block. The handle
    // is destroyed by now, so the name can be removed.
    QSqlDatabase::removeDatabase(nome);
    throw daSollevare;
}

// Refines the number of a failed PostgreSQL open, in order: the time spent, then a probe of the
// same destination, then the server's own words. `numero` is the one ErroriDatabase gave and is
// the fallback.
long GestConnessioni::numeroRifiutoPg(const Parametri& p, const QSqlError& errore, qint64 millisecondi,
                                      long numero) const {
    // the whole wait gone: nothing answered within it
    if (millisecondi >= qint64(m_tempoLimite) * 1000)
        return NumeriErroreDb::ConnessionePersa;
    SondaPg::Destinazione d;
    d.host = p.host;
    d.porta = p.porta;
    d.database = p.database;
    d.utente = p.utente;
    d.password = p.password;
    d.secondi = m_tempoLimite;
    switch (SondaPg::MotivoRifiuto(d)) {
    case SondaPg::Esito::Irraggiungibile:
        return NumeriErroreDb::ConnessionePersa;
    case SondaPg::Esito::PasswordMancante:
        return NumeriErroreDb::PasswordNonValida;
    case SondaPg::Esito::Risponde:
        break;
    }
    // PostgreSQL tells a wrong password apart from the other refusals.
    if (ErroriDatabase::PasswordRifiutata(errore))
        return NumeriErroreDb::PasswordNonValida;
    // the server answered: a refusal of its own is no lost connection, whatever its words
    return numero == NumeriErroreDb::ConnessionePersa ? NumeriErroreDb::ErroreDatabase : numero;
}

// Called only for a connection that is open and checked. The key is lower-case for the lookups,
// while the value keeps the exact spelling, which Qt needs because its connection names are
// case-sensitive.
QString GestConnessioni::registra(const QString& nome) {
    m_connessioni.insert(nome.toLower(), nome);
    Riconnessione::Registra(nome, this, nome);
    return nome;
}

// Returns the reason for refusing the file, or an empty text when ApriConnessione may register the
// connection.
QString GestConnessioni::controllaSqlite(const QSqlDatabase& db) {
    // SQLite opens any file lazily: a damaged one shows only here, before the program relies on it.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().databaseText();
    QStringList difetti;
    // A sound file answers with the single row "ok"; a damaged one gives a row per defect. Three
    // are enough for the message, and stopping there spares the rest of the scan.
    while (q.next() && difetti.size() < 3)
        if (q.value(0).toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            difetti << q.value(0).toString();
    // Ends the read, which may have stopped midway, so that the statement no longer holds the
    // file.
    q.finish();
    if (!difetti.isEmpty())
        return difetti.join(QStringLiteral("; "));
    // A connection without the program's text comparison is refused as well, even though its file
    // is sound.
    if (!ConfrontoItaliano::Registra(db))
        return QStringLiteral("confronto dei testi non disponibile");
    return QString();
}

void GestConnessioni::ImpostaTempoLimite(int secondi) {
    // To the PostgreSQL client library a zero or negative limit means waiting for ever, so 0 and
    // -5 both become 2. The value counts for later opens; connections already open keep theirs.
    m_tempoLimite = secondi < 2 ? 2 : secondi;
}

void GestConnessioni::ChiudiConnessione(const QString& nomeConnessione) {
    // Taking the name out of the map first makes a second close, or an unknown name, a harmless
    // no-op. From here the order is that of the destructor.
    const QString nome = m_connessioni.take(nomeConnessione.trimmed().toLower());
    if (nome.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        TransazioniConnessione::Abbandona(db);
        db.close();
    }
    Riconnessione::Dimentica(nome);
    QSqlDatabase::removeDatabase(nome);
}

bool GestConnessioni::ConnessioneInterrotta(const QString& nomeConnessione) const {
    const QString nome = m_connessioni.value(nomeConnessione.trimmed().toLower());
    // The false argument keeps Qt from reopening the connection just to answer the question. An
    // unknown name answers false, not an error.
    return !nome.isEmpty() && Riconnessione::NonRipristinabile(QSqlDatabase::database(nome, false));
}

bool GestConnessioni::EsisteConnessione(const QString& nomeConnessione) const {
    return m_connessioni.contains(nomeConnessione.trimmed().toLower());
}

// Gives a connection ready for use, after Riconnessione has had its chance to restore it. The
// result shares the registered connection, so callers must let go of it before ChiudiConnessione
// removes the name.
QSqlDatabase GestConnessioni::DatabaseConnessione(const QString& nomeConnessione) const {
    const QString nome = m_connessioni.value(nomeConnessione.trimmed().toLower());
    if (nome.isEmpty())
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                QStringLiteral("Connessione inesistente: ") + nomeConnessione, kOrigine);
    const QSqlDatabase db = QSqlDatabase::database(nome, false);
    Riconnessione::Ripristina(db);
    return db;
}

// Returns the rows the statement touched, or -1 when the driver cannot tell.
long GestConnessioni::EseguiSql(const QString& nomeConnessione, const QString& sql, const QVariant& opzioni) {
    const QSqlDatabase db = DatabaseConnessione(nomeConnessione);
    QSqlQuery q(db);
    if (!TransazioniConnessione::EseguiProtetta(db, q, sql)) {
        const ErroreEsecuzione e = ErroriDatabase::Errore(q.lastError(), kOrigine);
        // ErroriDatabase masks only key and value pairs, so the driver's text is masked again here
        // for the stored passwords.
        throw ErroreEsecuzione(e.numero(), mascheraSegreti(e.descrizione()), kOrigine);
    }
    return q.numRowsAffected();
}

QVariant GestConnessioni::LeggiProprieta(const QString& nome, int tipo) const {
    // The last colon separates connection and property: "QxConn1:DbTipoSql" asks for DbTipoSql of
    // QxConn1. Without a colon the name is one of the stored logins.
    const int dueP = nome.lastIndexOf(QLatin1Char(':'));
    const QString proprieta = (dueP >= 0 ? nome.mid(dueP + 1) : nome).trimmed();
    if (dueP >= 0) {
        if (!EsisteConnessione(nome.left(dueP)))
            ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                    QStringLiteral("Connessione inesistente: ") + nome.left(dueP), kOrigine);
        if (proprieta.compare(QLatin1String("DbTipoSql"), Qt::CaseInsensitive) == 0)
            return false;
        return QVariant();
    }
    // Passwords never leave in clear: the caller gets asterisks for one that is set and an empty
    // text for one that is not, enough to tell the two apart.
    const auto mascherata = [](const QString& segreto) {
        return segreto.isEmpty() ? QString() : QStringLiteral("***");
    };
    if (proprieta.compare(QLatin1String("DbSqlPubUID"), Qt::CaseInsensitive) == 0)
        return m_utenteSql;
    if (proprieta.compare(QLatin1String("DbSqlPubPWD"), Qt::CaseInsensitive) == 0)
        return mascherata(m_passwordSql);
    if (proprieta.compare(QLatin1String("DbAccPWD"), Qt::CaseInsensitive) == 0)
        return mascherata(m_passwordFile);
    return QVariant();
}

// An invalid or null value clears the setting. Unknown names are ignored without an error, and so
// is the "connection:property" form, which only LeggiProprieta splits. The new logins are read by
// interpreta at the next open.
void GestConnessioni::ScriviProprieta(const QString& nome, int tipo, const QVariant& valore) {
    const QString proprieta = nome.trimmed();
    const QString testo = valore.isValid() && !valore.isNull() ? valore.toString() : QString();
    if (proprieta.compare(QLatin1String("DbSqlPubUID"), Qt::CaseInsensitive) == 0)
        m_utenteSql = testo;
    else if (proprieta.compare(QLatin1String("DbSqlPubPWD"), Qt::CaseInsensitive) == 0)
        m_passwordSql = testo;
    else if (proprieta.compare(QLatin1String("DbAccPWD"), Qt::CaseInsensitive) == 0)
        m_passwordFile = testo;
}
