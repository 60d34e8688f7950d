/*
 * Runs nested transactions on numbered work areas, each tied by Imposta to a named connection of a
 * GestConnessioni. Avvia opens a real transaction at the first level and a savepoint at deeper
 * ones; Conferma and Annulla close the innermost level. The level kept for each area decides which
 * of the two applies, so calls must pair up.
 */
#include "AreaLavoro.h"

#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"

namespace AreaLavoro {

namespace {

const QString kOrigine = QStringLiteral("AreaLavoro");

struct Area {
    QPointer<GestConnessioni> gestore;
    QString connessione;
    int livello = 0; // 0 no transaction, 1 the transaction, n > 1 with n - 1 savepoints
};

QHash<int, Area>& aree() {
    static QHash<int, Area> tutte;
    return tutte;
}

// An area whose manager has been destroyed counts as not set: the QPointer has gone null by then.
Area& area(int indice) {
    auto it = aree().find(indice);
    if (it == aree().end() || !it->gestore)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                QStringLiteral("Area di lavoro %1 non impostata").arg(indice), kOrigine);
    return it.value();
}

void esegui(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
}

void richiediTransazione(const Area& a) {
    if (a.livello == 0)
        ErroriDatabase::Solleva(NumeriErroreDb::TransazioneNonAvviata,
                                QStringLiteral("Conferma o annullamento senza una transazione avviata"), kOrigine);
}

} // namespace

void Imposta(int indice, GestConnessioni& gestore, const QString& nomeConnessione) {
    auto it = aree().find(indice);
    // The new entry starts again at level 0, so a transaction still open on the old connection is
    // rolled back first.
    if (it != aree().end() && it->gestore && it->livello > 0 && it->gestore->EsisteConnessione(it->connessione)) {
        QSqlDatabase db = it->gestore->DatabaseConnessione(it->connessione);
        db.rollback();
    }
    aree().insert(indice, Area{&gestore, nomeConnessione, 0});
}

void Avvia(int indice) {
    Area& a = area(indice);
    QSqlDatabase db = a.gestore->DatabaseConnessione(a.connessione);
    if (a.livello == 0) {
        if (!db.transaction())
            ErroriDatabase::Solleva(db.lastError(), kOrigine);
    } else {
        esegui(db, DialettoSql::ApriPuntoSalvataggio(a.livello));
    }
    // Counted only after the statement succeeded. From level 1, savepoint 1 is opened and the
    // level becomes 2; closing it uses 2 - 1 = 1 again.
    ++a.livello;
}

void Conferma(int indice) {
    Area& a = area(indice);
    richiediTransazione(a);
    QSqlDatabase db = a.gestore->DatabaseConnessione(a.connessione);
    if (a.livello > 1) {
        esegui(db, DialettoSql::ConfermaPuntoSalvataggio(a.livello - 1));
        --a.livello;
        return;
    }
    a.livello = 0;
    if (!db.commit()) {
        // Read before the rollback, which may replace the connection's last error.
        const QSqlError errore = db.lastError();
        db.rollback();
        ErroriDatabase::Solleva(errore, kOrigine);
    }
}

void Annulla(int indice) {
    Area& a = area(indice);
    richiediTransazione(a);
    QSqlDatabase db = a.gestore->DatabaseConnessione(a.connessione);
    if (a.livello > 1) {
        esegui(db, DialettoSql::AnnullaPuntoSalvataggio(a.livello - 1));
        // Going back to a savepoint leaves it defined, so it is released too.
        esegui(db, DialettoSql::ConfermaPuntoSalvataggio(a.livello - 1));
        --a.livello;
        return;
    }
    a.livello = 0;
    if (!db.rollback())
        ErroriDatabase::Solleva(db.lastError(), kOrigine);
}

} // namespace AreaLavoro
