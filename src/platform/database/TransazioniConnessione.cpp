#include "TransazioniConnessione.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "Riconnessione.h"

namespace TransazioniConnessione {

namespace {

const QString kOrigine = QStringLiteral("Transazione");

// Qt connection name -> 0 no transaction, 1 the transaction, n > 1 with n - 1 savepoints.
QHash<QString, int>& livelli() {
    static QHash<QString, int> tutti;
    return tutti;
}

void comando(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
}

int& livelloDi(const QSqlDatabase& db, bool richiesto) {
    int& livello = livelli()[db.connectionName()];
    if (richiesto && livello == 0)
        ErroriDatabase::Solleva(NumeriErroreDb::TransazioneNonAvviata,
                                QStringLiteral("Conferma o annullamento senza una transazione avviata"), kOrigine);
    return livello;
}

template <typename Esecuzione> bool protetta(const QSqlDatabase& db, Esecuzione esegui) {
    // a connection held from before the server went away is opened again before its next statement
    Riconnessione::Ripristina(db);
    if (DialettoDi(db) != Dialetto::PostgreSQL || !Aperta(db))
        return esegui();
    comando(db, DialettoSql::ApriPuntoIstruzione());
    if (esegui()) {
        comando(db, DialettoSql::ConfermaPuntoIstruzione());
        return true;
    }
    comando(db, DialettoSql::AnnullaPuntoIstruzione());
    comando(db, DialettoSql::ConfermaPuntoIstruzione());
    return false;
}

} // namespace

void Avvia(const QSqlDatabase& db) {
    Riconnessione::Ripristina(db);
    int& livello = livelloDi(db, false);
    if (livello == 0) {
        QSqlDatabase copia = db;
        if (!copia.transaction())
            ErroriDatabase::Solleva(copia.lastError(), kOrigine);
    } else {
        comando(db, DialettoSql::ApriPuntoSalvataggio(livello));
    }
    ++livello;
}

void Conferma(const QSqlDatabase& db) {
    int& livello = livelloDi(db, true);
    if (Riconnessione::Interrotta(db)) {
        // the server rolled the whole transaction back with the session: each guard only steps out of its level
        --livello;
        ErroriDatabase::Solleva(
            NumeriErroreDb::ConnessionePersa,
            ErroriDatabase::DescrizioneConnessionePersa(QStringLiteral("le modifiche in corso non sono state salvate")),
            kOrigine);
    }
    if (DialettoSql::TransazioneFinita(db)) {
        // nothing of it is left to commit: the work it held is lost, and must not be taken for saved
        --livello;
        ErroriDatabase::Solleva(NumeriErroreDb::TransazioneNonAvviata,
                                QStringLiteral("Il database ha annullato le modifiche in corso: nulla è stato salvato"),
                                kOrigine);
    }
    if (livello > 1) {
        comando(db, DialettoSql::ConfermaPuntoSalvataggio(livello - 1));
        --livello;
        return;
    }
    livello = 0;
    QSqlDatabase copia = db;
    if (!copia.commit()) {
        const QSqlError errore = copia.lastError();
        copia.rollback();
        ErroriDatabase::Solleva(errore, kOrigine);
    }
}

void Annulla(const QSqlDatabase& db) {
    int& livello = livelloDi(db, true);
    if (Riconnessione::Interrotta(db)) {
        --livello; // rolled back by the server with the session
        return;
    }
    // The database ended the whole transaction itself (a full disk on SQLite): every level is rolled back already,
    // and each guard that still holds one only steps out of it.
    if (DialettoSql::TransazioneFinita(db)) {
        --livello;
        return;
    }
    if (livello > 1) {
        comando(db, DialettoSql::AnnullaPuntoSalvataggio(livello - 1));
        comando(db, DialettoSql::ConfermaPuntoSalvataggio(livello - 1));
        --livello;
        return;
    }
    livello = 0;
    QSqlDatabase copia = db;
    if (!copia.rollback())
        ErroriDatabase::Solleva(copia.lastError(), kOrigine);
}

bool Aperta(const QSqlDatabase& db) {
    return livelli().value(db.connectionName()) > 0;
}

void Abbandona(const QSqlDatabase& db) {
    if (livelli().take(db.connectionName()) > 0 && db.isOpen()) {
        QSqlDatabase copia = db;
        copia.rollback(); // nothing to report: the work is being given up, and a lost connection has rolled back
    }
}

bool EseguiProtetta(const QSqlDatabase& db, QSqlQuery& q) {
    return protetta(db, [&q] { return q.exec(); });
}

bool EseguiProtetta(const QSqlDatabase& db, QSqlQuery& q, const QString& sql) {
    return protetta(db, [&q, &sql] { return q.exec(sql); });
}

} // namespace TransazioniConnessione
