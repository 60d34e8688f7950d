#include "Riconnessione.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

#include <libpq-fe.h>
#include <poll.h>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "ManigliaDriver.h"
#include "SorveglianzaAttese.h"
#include "TransazioniConnessione.h"

namespace Riconnessione {

namespace {

const QString kOrigine = QStringLiteral("GestConnessioni");

// Former sessions remembered per connection: enough for every reopen within the time a server takes to end them.
constexpr int kSessioniRicordate = 16;

struct Proprietario {
    QPointer<GestConnessioni> gestore;
    QString nome;
};

struct Stato {
    QHash<QString, Proprietario> proprietari; // Qt connection name -> its manager and name
    QSet<QString> fallimenti;                 // Qt connection names whose reopen failed during the current action
    QHash<QString, int> sessioni;             // Qt connection name -> server process of its session
    QHash<QString, QList<int>> lasciate;      // Qt connection name -> server processes of its former sessions
    std::map<int, Azione> azioni;
    int ultimaAzione = 0;
};

Stato& stato() {
    static Stato s;
    return s;
}

// Opens `db` again; false when the server cannot be reached now.
bool riapri(QSqlDatabase db) {
    Stato& s = stato();
    const QString nomeQt = db.connectionName();
    if (s.fallimenti.contains(nomeQt))
        return false;
    // whatever the old session held is gone with it: no transaction of it is left to end
    TransazioniConnessione::Abbandona(db);
    SorveglianzaAttese::Dimentica(nomeQt);
    // libpq no longer tells a broken session's process: it was noted as the session opened
    if (const int processo = s.sessioni.take(nomeQt); processo > 0) {
        QList<int>& lasciate = s.lasciate[nomeQt];
        lasciate.removeAll(processo);
        lasciate.append(processo);
        while (lasciate.size() > kSessioniRicordate)
            lasciate.removeFirst();
    }
    db.close();
    QSqlError rifiuto;
    if (!db.open() || !ImpostaSessione(db, rifiuto)) {
        db.close();
        // not tried again before the current action ends (the event loop turns): a host that does not answer
        // costs one wait per action, not one per statement
        if (QCoreApplication::instance()) {
            s.fallimenti.insert(nomeQt);
            QTimer::singleShot(0, QCoreApplication::instance(), [nomeQt] { stato().fallimenti.remove(nomeQt); });
        }
        return false;
    }
    s.fallimenti.remove(nomeQt);
    const Proprietario p = s.proprietari.value(nomeQt);
    if (!p.gestore)
        return true;
    const std::map<int, Azione> azioni = s.azioni; // a hook may add or remove hooks
    for (const auto& [numero, azione] : azioni) {
        try {
            azione(*p.gestore, p.nome);
        } catch (...) {
            // a hook that fails leaves its own state as it was; the connection itself is open
        }
    }
    return true;
}

// Reads, without waiting, what the server has sent: a session it ended (a restart, a stop) has sent its farewell and
// closed, and libpq marks the connection bad once it reads the end. Data of a result still being read only goes
// into libpq's buffer, as it would at the next read.
void leggiSenzaAttendere(PGconn* conn) {
    for (int volte = 0; volte < 3 && PQstatus(conn) == CONNECTION_OK; ++volte) {
        pollfd presa{PQsocket(conn), POLLIN, 0};
        if (presa.fd < 0 || ::poll(&presa, 1, 0) <= 0 || PQconsumeInput(conn) == 0)
            return;
    }
}

} // namespace

bool ImpostaSessione(QSqlDatabase& db, QSqlError& errore) {
    if (db.driverName() != QLatin1String("QPSQL"))
        return true;
    // The program's literals double their quotes only: a backslash must stay a character, whatever the database
    // or the role was configured with.
    QSqlQuery standard(db);
    if (standard.exec(QStringLiteral("SET standard_conforming_strings = on"))) {
        if (PGconn* conn = ManigliaConnessione<PGconn>(db, "PGconn*", "pg_conn*"))
            stato().sessioni.insert(db.connectionName(), PQbackendPID(conn));
        SorveglianzaAttese::Sorveglia(db);
        return true;
    }
    errore = standard.lastError();
    return false;
}

void Registra(const QString& nomeQt, GestConnessioni* gestore, const QString& nome) {
    stato().proprietari.insert(nomeQt, Proprietario{gestore, nome});
}

void Dimentica(const QString& nomeQt) {
    stato().proprietari.remove(nomeQt);
    stato().fallimenti.remove(nomeQt);
    stato().sessioni.remove(nomeQt);
    stato().lasciate.remove(nomeQt);
    SorveglianzaAttese::Dimentica(nomeQt);
}

bool Interrotta(const QSqlDatabase& db) {
    if (db.driverName() != QLatin1String("QPSQL") || !stato().proprietari.contains(db.connectionName()))
        return false;
    if (!db.isOpen())
        return true;
    PGconn* conn = ManigliaConnessione<PGconn>(db, "PGconn*", "pg_conn*");
    if (conn)
        leggiSenzaAttendere(conn);
    return conn && PQstatus(conn) == CONNECTION_BAD;
}

bool UnaInterrotta() {
    const QList<QString> nomi = stato().proprietari.keys();
    for (const QString& nome : nomi)
        if (Interrotta(QSqlDatabase::database(nome, false)))
            return true;
    return false;
}

void Ripristina(const QSqlDatabase& db) {
    if (!Interrotta(db))
        return;
    // a statement run now would run outside the transaction the server has rolled back: it fails until the
    // transaction's guards have ended it
    if (TransazioniConnessione::Aperta(db))
        ErroriDatabase::Solleva(
            NumeriErroreDb::ConnessionePersa,
            ErroriDatabase::DescrizioneConnessionePersa(QStringLiteral("le modifiche in corso non sono state salvate")),
            kOrigine);
    if (riapri(db))
        return;
    ErroriDatabase::Solleva(NumeriErroreDb::ConnessionePersa,
                            QStringLiteral("Il server del database non risponde: l'operazione non è stata eseguita. "
                                           "Riprovare quando il server è di nuovo raggiungibile; le finestre si "
                                           "possono chiudere senza perdere i dati già salvati"),
                            kOrigine);
}

bool RiapriSessioniChiuse() {
    bool aperte = true;
    const QStringList nomi = stato().proprietari.keys(); // a reopen's hooks may open or close connections
    for (const QString& nomeQt : nomi) {
        if (!QSqlDatabase::contains(nomeQt))
            continue;
        QSqlDatabase db = QSqlDatabase::database(nomeQt, false);
        if (TransazioniConnessione::Aperta(db))
            continue;
        if (Interrotta(db) && !riapri(db))
            aperte = false;
    }
    return aperte;
}

bool NonRipristinabile(const QSqlDatabase& db) {
    return Interrotta(db) && (TransazioniConnessione::Aperta(db) || !riapri(db));
}

QList<int> SessioniLasciate(const QSqlDatabase& db) {
    return stato().lasciate.value(db.connectionName());
}

int AllaRiconnessione(Azione azione) {
    Stato& s = stato();
    s.azioni.emplace(++s.ultimaAzione, std::move(azione));
    return s.ultimaAzione;
}

void Togli(int numero) {
    stato().azioni.erase(numero);
}

} // namespace Riconnessione
