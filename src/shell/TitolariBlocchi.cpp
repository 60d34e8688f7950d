#include "TitolariBlocchi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariantList>
#include <functional>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "IstruzioneLegata.h"
#include "Transazioni.h"

namespace shell {

namespace {

const QString kTabella = QStringLiteral("QuotixBlocchi");
const QString kOrigine = QStringLiteral("TitolariBlocchi");

QString QuestaPostazione() {
    return QSysInfo::machineHostName();
}

// When a process started (clock ticks after boot, field 22 of /proc/<pid>/stat): it tells a process from a later one
// that got the same number. Empty when no such process runs.
QString AvvioProcesso(qint64 processo) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(processo));
    if (processo <= 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    const QString riga = QString::fromLatin1(file.readAll());
    // the name in brackets may hold spaces: the fields are counted after it, from the state (field 3)
    const int fine = riga.lastIndexOf(QLatin1Char(')'));
    if (fine < 0)
        return QString();
    return riga.mid(fine + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(22 - 3);
}

// The advisory lock that stands for a document's lock row: the kind's letters and the year, then the number. Two
// documents that share it only make one of them look alive for longer.
std::pair<int, int> ChiaveAvviso(const QString& tipo, int anno, qint32 numReg) {
    const QString t = tipo.trimmed().toUpper();
    const int lettere = ((t.size() > 0 ? t.at(0).unicode() : 0) << 8 | (t.size() > 1 ? t.at(1).unicode() : 0)) & 0x7FFF;
    return {lettere << 16 | (anno & 0xFFFF), static_cast<int>(numReg)};
}

QSqlQuery Esegui(const QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    return EseguiLegata(db, sql, valori, kOrigine);
}

bool Avviso(const QSqlDatabase& db, const QString& funzione, const QString& tipo, int anno, qint32 numReg) {
    const auto [k1, k2] = ChiaveAvviso(tipo, anno, numReg);
    QSqlQuery q = Esegui(db, QStringLiteral("SELECT %1(?, ?)").arg(funzione), {k1, k2});
    return q.next() && q.value(0).toBool();
}

const QString kChiave = QStringLiteral(" WHERE Tipo = ? AND Anno = ? AND NumReg = ?");

// A time as either engine gives it back (a date-time, or an ISO text with a space or a "T").
QDateTime Istante(const QVariant& valore) {
    if (valore.typeId() == QMetaType::QDateTime)
        return valore.toDateTime();
    QString testo = valore.toString().trimmed().left(19);
    testo.replace(QLatin1Char('T'), QLatin1Char(' '));
    return QDateTime::fromString(testo, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Runs `azione` under a savepoint of its own when the database has QuotixBlocchi: a failure there never spoils the
// lock itself, which then only cannot be recovered after a crash. Never throws.
void SuiTitolari(GestConnessioni& gestore, const QString& connessione,
                 const std::function<void(const QSqlDatabase&)>& azione) {
    try {
        if (!EsisteTabella(kTabella, connessione))
            return;
        const QSqlDatabase db = gestore.DatabaseConnessione(connessione);
        GuardiaTransazione guardia(db);
        azione(db);
        guardia.Conferma();
    } catch (const std::exception&) {
        // the lock row stands on its own
    }
}

} // namespace

void RegistraTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora) {
    SuiTitolari(gestore, connessione, [&](const QSqlDatabase& db) {
        const QVariantList chiave{tipo, anno, numReg};
        Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave, chiave);
        const qint64 processo = QCoreApplication::applicationPid();
        Esegui(
            db,
            QStringLiteral("INSERT INTO QuotixBlocchi (Tipo, Anno, NumReg, Ora, Postazione, Processo, AvvioProcesso) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            chiave + QVariantList{ora, QuestaPostazione(), static_cast<qint32>(processo), AvvioProcesso(processo)});
        if (DialettoDi(db) == Dialetto::PostgreSQL)
            Avviso(db, QStringLiteral("pg_try_advisory_lock"), tipo, anno, numReg);
    });
}

void CancellaTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora) {
    // a record left behind describes no lock row (its time differs from any later one)
    SuiTitolari(gestore, connessione, [&](const QSqlDatabase& db) {
        Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave + QStringLiteral(" AND Ora = ?"),
               {tipo, anno, numReg, ora});
        if (DialettoDi(db) == Dialetto::PostgreSQL)
            Avviso(db, QStringLiteral("pg_advisory_unlock"), tipo, anno, numReg);
    });
}

bool TitolareAssente(const QString& tipo, int anno, qint32 numReg, TitolareBlocco& titolare) {
    const auto& g = globali();
    if (!g.ggGestConn || !EsisteTabella(kTabella))
        return false;
    const QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    QSqlQuery q = Esegui(db,
                         QStringLiteral("SELECT LockGest.Utente, LockGest.Stato, LockGest.Ora, QuotixBlocchi.Ora, "
                                        "QuotixBlocchi.Postazione, QuotixBlocchi.Processo, QuotixBlocchi.AvvioProcesso "
                                        "FROM LockGest INNER JOIN QuotixBlocchi ON QuotixBlocchi.Tipo = LockGest.Tipo "
                                        "AND QuotixBlocchi.Anno = LockGest.Anno AND QuotixBlocchi.NumReg = "
                                        "LockGest.NumReg WHERE LockGest.Tipo = ? AND LockGest.Anno = ? AND "
                                        "LockGest.NumReg = ?"),
                         {tipo, anno, numReg});
    if (!q.next())
        return false;
    // the record must describe this very row, not an earlier lock of the same document
    const QDateTime ora = Istante(q.value(2));
    if (!ora.isValid() || ora != Istante(q.value(3)))
        return false;
    TitolareBlocco t;
    t.tipo = tipo;
    t.anno = anno;
    t.numReg = numReg;
    t.utente = q.value(0).toString();
    t.stato = q.value(1).toString();
    t.ora = ora;
    t.postazione = q.value(4).toString();
    t.processo = q.value(5).toInt();
    const QString avvio = q.value(6).toString();
    q.finish();
    const bool qui = t.postazione.compare(QuestaPostazione(), Qt::CaseInsensitive) == 0;
    if (qui && t.processo == QCoreApplication::applicationPid())
        return false; // this very program holds it
    bool assente = false;
    if (DialettoDi(db) == Dialetto::PostgreSQL) {
        // the holder's session keeps its advisory lock to its end: getting it means the session is over
        assente = Avviso(db, QStringLiteral("pg_try_advisory_lock"), tipo, anno, numReg);
        if (assente)
            Avviso(db, QStringLiteral("pg_advisory_unlock"), tipo, anno, numReg);
    } else {
        assente = qui && (avvio.isEmpty() || AvvioProcesso(t.processo) != avvio);
    }
    if (assente)
        titolare = t;
    return assente;
}

bool RimuoviBloccoAbbandonato(const TitolareBlocco& titolare) {
    const auto& g = globali();
    const QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    const QVariantList chiave{titolare.tipo, titolare.anno, titolare.numReg};
    QSqlQuery q =
        Esegui(db, QStringLiteral("DELETE FROM LockGest") + kChiave + QStringLiteral(" AND Utente = ? AND Ora = ?"),
               chiave + QVariantList{titolare.utente, titolare.ora});
    if (q.numRowsAffected() < 1)
        return false;
    Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave, chiave);
    return true;
}

} // namespace shell
