/*
 * Turns a connect text into an open, named Qt database connection. The part before the first ';'
 * picks the engine: PG has its key=value entries split, checked and copied into a QPSQL
 * connection, while other text is taken whole as an SQLite path. The text is checked before the
 * connection is registered, and a failed open removes it again.
 */
#include "Connessione.h"

#include <ErroreEsecuzione.h>
#include <QHash>
#include <QSqlError>

namespace schema {

namespace {

[[noreturn]] void errore(const QString& testo) {
    throw ErroreEsecuzione(NumeriErrore::AccessoNegato, testo, QStringLiteral("ApriConnessione"));
}

QHash<QString, QString> partiPostgreSQL(const QString& testo) {
    QHash<QString, QString> parti;
    const QStringList voci = testo.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Starts at 1 to skip the PG mark. The first '=' ends the key, so PWD=a=b keeps a=b; a
    // repeated key keeps its last value. The error gives a position and not the entry, which could
    // hold the password.
    for (qsizetype i = 1; i < voci.size(); ++i) {
        const qsizetype uguale = voci[i].indexOf(QLatin1Char('='));
        if (uguale <= 0)
            errore(QStringLiteral("Testo di connessione non valido: voce senza '=' in posizione %1").arg(i + 1));
        parti.insert(voci[i].left(uguale).trimmed().toUpper(), voci[i].mid(uguale + 1));
    }
    return parti;
}

} // namespace

QSqlDatabase ApriConnessione(const QString& testoConnessione, const QString& nomeConnessione) {
    const QString testo = testoConnessione.trimmed();
    if (testo.isEmpty())
        errore(QStringLiteral("Testo di connessione vuoto"));
    QSqlDatabase db;
    if (testo.section(QLatin1Char(';'), 0, 0).trimmed().compare(QLatin1String("PG"), Qt::CaseInsensitive) == 0) {
        const QHash<QString, QString> parti = partiPostgreSQL(testo);
        for (const char* chiave : {"HOST", "DATABASE", "UID"})
            if (parti.value(QLatin1String(chiave)).trimmed().isEmpty())
                errore(QStringLiteral("Testo di connessione PostgreSQL senza %1").arg(QLatin1String(chiave)));
        bool portaValida = true;
        // toInt clears portaValida on text such as PORT=abc or an empty PORT=, so the default
        // applies only when the key is absent.
        const int porta =
            parti.contains(QStringLiteral("PORT")) ? parti.value(QStringLiteral("PORT")).toInt(&portaValida) : 5432;
        if (!portaValida || porta <= 0 || porta > 65535)
            errore(QStringLiteral("Porta non valida nel testo di connessione"));
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nomeConnessione);
        db.setHostName(parti.value(QStringLiteral("HOST")).trimmed());
        db.setPort(porta);
        db.setDatabaseName(parti.value(QStringLiteral("DATABASE")).trimmed());
        db.setUserName(parti.value(QStringLiteral("UID")).trimmed());
        db.setPassword(parti.value(QStringLiteral("PWD")));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConnessione);
        db.setDatabaseName(testo);
    }
    if (!db.open()) {
        // The driver's text names host, port and database; the password is never part of it.
        const QString motivo = db.lastError().text();
        // removeDatabase expects no QSqlDatabase still holding the connection, so the local handle
        // is emptied first, once its error text has been copied.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConnessione);
        errore(QStringLiteral("Impossibile aprire il database: %1").arg(motivo));
    }
    return db;
}

} // namespace schema
