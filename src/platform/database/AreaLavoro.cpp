/*
 * Maps workspace numbers to a connection manager and a connection name, in one table shared by the
 * whole process, and forwards transaction calls to the Qt connection found there. Imposta has to
 * bind a number before the other calls can use it. The connection is looked up by name at each
 * call, so no database handle is stored here.
 */
#include "AreaLavoro.h"

#include <QHash>
#include <QPointer>
#include <QSqlDatabase>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "TransazioniConnessione.h"

namespace AreaLavoro {

namespace {

const QString kOrigine = QStringLiteral("AreaLavoro");

struct Area {
    QPointer<GestConnessioni> gestore;
    QString connessione;
};

QHash<int, Area>& aree() {
    static QHash<int, Area> tutte;
    return tutte;
}

} // namespace

QSqlDatabase Database(int indice) {
    auto it = aree().constFind(indice);
    // The QPointer becomes null when its manager is destroyed, so a leftover binding fails exactly
    // like an unbound index.
    if (it == aree().constEnd() || !it->gestore)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                QStringLiteral("Area di lavoro %1 non impostata").arg(indice), kOrigine);
    return it->gestore->DatabaseConnessione(it->connessione);
}

void Imposta(int indice, GestConnessioni& gestore, const QString& nomeConnessione) {
    auto it = aree().constFind(indice);
    // This comes before the insert because the old binding is the only path from here to that
    // connection. Binding an index again to the same connection also rolls its transaction back.
    if (it != aree().constEnd() && it->gestore && it->gestore->EsisteConnessione(it->connessione))
        TransazioniConnessione::Abbandona(it->gestore->DatabaseConnessione(it->connessione));
    aree().insert(indice, Area{&gestore, nomeConnessione});
}

void Avvia(int indice) {
    TransazioniConnessione::Avvia(Database(indice));
}
void Conferma(int indice) {
    TransazioniConnessione::Conferma(Database(indice));
}
void Annulla(int indice) {
    TransazioniConnessione::Annulla(Database(indice));
}

} // namespace AreaLavoro
