#pragma once

#include <QHash>
#include <QObject>
#include <QSqlError>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The connection manager: named database connections on Qt SQL, chosen by the connect text.
//   - an SQLite file: a plain path, or "SQLITE;DATABASE=path";
//   - PostgreSQL: "PG;HOST=h;PORT=p;DATABASE=d;UID=u;PWD=x";
//   - ODBC: "ODBC;..." handed to the ODBC driver, or a data-source name (no dot, or a ".dsn" file) opened
//     with the credentials of the properties "DbSqlPubUID" and "DbSqlPubPWD".
// Passwords stay inside the manager: no error text, answer or property read gives them back.
// Releasing the manager closes every connection it opened.
class GestConnessioni : public QObject {
    Q_OBJECT
public:
    explicit GestConnessioni(QObject* parent = nullptr);
    ~GestConnessioni() override;
    GestConnessioni(const GestConnessioni&) = delete;
    GestConnessioni& operator=(const GestConnessioni&) = delete;

    // Opens a connection on the database `nomeDatabase` (a file path, a data-source name or a connect text);
    // a non-blank `connect` text, when given, says how to reach it. Answers the new connection's name.
    // A PostgreSQL text without "PWD=" takes the password of "DbSqlPubPWD", else that of "DbAccPWD"; a server
    // that does not answer within the time limit fails the open. An SQLite file is checked as it opens, and
    // its connection compares Italian texts without regard to case (ConfrontoItaliano).
    // Throws ErroreEsecuzione when the open fails (3059 refused login, 3031 PostgreSQL password wrong or
    // missing, 3024 missing file, 3343 damaged SQLite file, ...).
    QString ApriConnessione(const QString& nomeDatabase, int opzioni = 0, bool esclusivo = false,
                            bool solaLettura = false, const QString& connect = QString());

    // Closes the connection and forgets its name; an unknown name does nothing.
    void ChiudiConnessione(const QString& nomeConnessione);

    // Runs an action statement on the connection; answers the number of rows it touched.
    // Throws ErroreEsecuzione (mapped database error, or 3265 for an unknown connection).
    long EseguiSql(const QString& nomeConnessione, const QString& sql, const QVariant& opzioni = QVariant());

    // The connection's open Qt database (it stands for the connection's DAO database). A server connection
    // found broken is opened again first (Riconnessione::Ripristina), which throws 3151 when the server cannot be
    // reached. Throws ErroreEsecuzione 3265 for an unknown connection.
    QSqlDatabase DatabaseConnessione(const QString& nomeConnessione) const;

    // True when the connection is broken and cannot be opened again now (it tries once).
    bool ConnessioneInterrotta(const QString& nomeConnessione) const;

    // True when the name is one of this manager's open connections.
    bool EsisteConnessione(const QString& nomeConnessione) const;

    // Reads a property: "DbSqlPubUID" the user; "DbSqlPubPWD" and "DbAccPWD" "***" when a password is set,
    // blank otherwise (a password is never answered); "<connection>:DbTipoSql" false (no connection of ours
    // asks for isolation statements). Any other name answers an empty value.
    QVariant LeggiProprieta(const QString& nome, int tipo = 12) const;

    // Writes a property used by the following opens ("DbSqlPubUID", "DbSqlPubPWD", "DbAccPWD").
    void ScriviProprieta(const QString& nome, int tipo, const QVariant& valore);

    // Seconds a server may take to answer an open (PostgreSQL); at least 2, 15 unless set.
    void ImpostaTempoLimite(int secondi);
    int TempoLimite() const { return m_tempoLimite; }

private:
    struct Parametri;
    Parametri interpreta(const QString& nomeDatabase, const QString& connect) const;
    QString mascheraSegreti(const QString& testo) const;
    QString registra(const QString& nome);
    // The number of a failed PostgreSQL open that took `millisecondi`: 3151 when no server answers, 3031 for a
    // password wrong or left out, else `numero` (the driver error's), never a lost connection.
    long numeroRifiutoPg(const Parametri& p, const QSqlError& errore, qint64 millisecondi, long numero) const;
    // Why the open SQLite database cannot be used (damaged file), empty when it can.
    static QString controllaSqlite(const QSqlDatabase& db);

    QHash<QString, QString> m_connessioni; // lower-case name -> Qt connection name
    QString m_utenteSql;
    QString m_passwordSql;
    QString m_passwordFile;
    int m_tempoLimite = 15;
};
