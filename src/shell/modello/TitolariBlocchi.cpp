#include "TitolariBlocchi.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariantList>
#include <cerrno>
#include <csignal>
#include <functional>
#include <unistd.h>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "BloccoDocumenti.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "IstruzioneLegata.h"
#include "Riconnessione.h"
#include "Transazioni.h"

namespace shell {

namespace {

const QString kTabella = QStringLiteral("QuotixBlocchi");
const QString kOrigine = QStringLiteral("TitolariBlocchi");

QString QuestaPostazione() {
    return QSysInfo::machineHostName();
}

QString PrimaRiga(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed() : QString();
}

// When a process started (clock ticks after boot, field 22 of /proc/<pid>/stat): it tells a process from a later one
// that got the same number. Empty when the process cannot be seen (gone, or hidden from this user).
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

// What this process sees of the process `processo` of this machine.
ProcessoVisto Osserva(qint64 processo) {
    if (processo <= 0)
        return ProcessoVisto::Ignoto;
    if (::kill(static_cast<pid_t>(processo), 0) != 0 && errno == ESRCH)
        return ProcessoVisto::Assente;
    return ProcessoVisto::Presente;
}

} // namespace

std::pair<int, int> ChiaveAvviso(const QString& tipo, int anno, qint32 numReg) {
    const QString t = tipo.trimmed().toUpper();
    const int lettere = ((t.size() > 0 ? t.at(0).unicode() : 0) << 8 | (t.size() > 1 ? t.at(1).unicode() : 0)) & 0x7FFF;
    return {lettere << 16 | (anno & 0xFFFF), static_cast<int>(numReg)};
}

namespace {

QSqlQuery Esegui(const QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    return EseguiLegata(db, sql, valori, kOrigine);
}

bool Avviso(const QSqlDatabase& db, const QString& funzione, const QString& tipo, int anno, qint32 numReg) {
    const auto [k1, k2] = ChiaveAvviso(tipo, anno, numReg);
    QSqlQuery q = Esegui(db, QStringLiteral("SELECT %1(?, ?)").arg(funzione), {k1, k2});
    return q.next() && q.value(0).toBool();
}

bool PostgreSQL(const QSqlDatabase& db) {
    return DialettoDi(db) == Dialetto::PostgreSQL;
}

// Takes the lock's advisory lock for this session; false when another session holds it.
bool PrendiAvviso(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    return Avviso(db, QStringLiteral("pg_try_advisory_lock"), tipo, anno, numReg);
}

// True while this session holds the lock's advisory lock.
bool AvvisoTenutoQui(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    const auto [k1, k2] = ChiaveAvviso(tipo, anno, numReg);
    QSqlQuery q = Esegui(db,
                         QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                                        "classid::bigint = ? AND objid::bigint = ? AND objsubid = 2 AND pid = "
                                        "pg_backend_pid()"),
                         {qint64(k1), qint64(k2)});
    return q.next() && q.value(0).toInt() > 0;
}

// Lets every hold of this session on the lock's advisory lock go (a lock taken twice is held twice); asked first, as
// the server warns of an unlock of a lock not held.
void LasciaAvviso(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    for (int volte = 0; volte < 16 && AvvisoTenutoQui(db, tipo, anno, numReg); ++volte)
        Avviso(db, QStringLiteral("pg_advisory_unlock"), tipo, anno, numReg);
}

// The server processes of the database sessions other than this one that hold the lock's advisory lock. Asked of
// the server's lock table: trying the lock would succeed in this session whoever else holds it, and would hold it
// meanwhile.
QList<int> TitolariAvviso(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    const auto [k1, k2] = ChiaveAvviso(tipo, anno, numReg);
    QSqlQuery q = Esegui(db,
                         QStringLiteral("SELECT pid FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                                        "database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                                        "AND classid::bigint = ? AND objid::bigint = ? AND objsubid = 2 AND "
                                        "pid <> pg_backend_pid()"),
                         {qint64(k1), qint64(k2)});
    QList<int> titolari;
    while (q.next())
        titolari << q.value(0).toInt();
    return titolari;
}

// True when a database session other than this one holds the lock's advisory lock.
bool AvvisoTenutoAltrove(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    return !TitolariAvviso(db, tipo, anno, numReg).isEmpty();
}

const QString kChiave = QStringLiteral(" WHERE Tipo = ? AND Anno = ? AND NumReg = ?");

// True when the advisory lock can be taken back at a later try: no session holds it any more (the one that did has
// just ended), or only former sessions of this connection that the program gave up, which are asked to end (a
// stopped process ends as soon as it goes on).
bool RiprendibileDopo(const QSqlDatabase& db, const QString& tipo, int anno, qint32 numReg) {
    const QList<int> titolari = TitolariAvviso(db, tipo, anno, numReg);
    const QList<int> lasciate = Riconnessione::SessioniLasciate(db);
    for (const int pid : titolari)
        if (!lasciate.contains(pid))
            return false;
    for (const int pid : titolari)
        Esegui(db, QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    return true;
}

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

IdentitaProcesso IdentitaProcesso::Questa(qint64 processo) {
    IdentitaProcesso i;
    i.macchina = PrimaRiga(QStringLiteral("/etc/machine-id"));
    if (i.macchina.isEmpty())
        i.macchina = PrimaRiga(QStringLiteral("/var/lib/dbus/machine-id"));
    i.avvioMacchina = PrimaRiga(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    char spazio[64] = {};
    if (const ssize_t n = ::readlink("/proc/self/ns/pid", spazio, sizeof(spazio) - 1); n > 0)
        i.spazioProcessi = QString::fromLatin1(spazio, int(n));
    i.avvio = AvvioProcesso(processo);
    return i;
}

QString IdentitaProcesso::Testo() const {
    const QString testo = QStringLiteral("m=%1;b=%2;n=%3;a=%4").arg(macchina, avvioMacchina, spazioProcessi, avvio);
    return avvioServer.isEmpty() ? testo : testo + QStringLiteral(";s=") + avvioServer;
}

IdentitaProcesso IdentitaProcesso::DaTesto(const QString& testo) {
    IdentitaProcesso i;
    if (!testo.contains(QLatin1Char('='))) {
        i.avvio = testo.trimmed();
        return i;
    }
    for (const QString& parte : testo.split(QLatin1Char(';'))) {
        const QString valore = parte.section(QLatin1Char('='), 1);
        if (parte.startsWith(QLatin1String("m=")))
            i.macchina = valore;
        else if (parte.startsWith(QLatin1String("b=")))
            i.avvioMacchina = valore;
        else if (parte.startsWith(QLatin1String("n=")))
            i.spazioProcessi = valore;
        else if (parte.startsWith(QLatin1String("a=")))
            i.avvio = valore;
        else if (parte.startsWith(QLatin1String("s=")))
            i.avvioServer = valore;
    }
    return i;
}

VitaTitolare GiudicaProcesso(const IdentitaProcesso& registrata, const IdentitaProcesso& questa, ProcessoVisto visto,
                             const QString& avvioVisto) {
    if (registrata.macchina.isEmpty() || registrata.macchina != questa.macchina)
        return VitaTitolare::Incerto; // another machine with the same name, or a record without the machine
    if (!registrata.avvioMacchina.isEmpty() && registrata.avvioMacchina != questa.avvioMacchina)
        return VitaTitolare::Assente; // the machine has restarted since
    if (registrata.spazioProcessi.isEmpty() || registrata.spazioProcessi != questa.spazioProcessi)
        return VitaTitolare::Incerto; // its process number would name another process here
    if (visto == ProcessoVisto::Assente)
        return VitaTitolare::Assente;
    if (visto == ProcessoVisto::Ignoto || avvioVisto.isEmpty() || registrata.avvio.isEmpty())
        return VitaTitolare::Incerto; // it may run, but this user cannot see which process it is
    return avvioVisto == registrata.avvio ? VitaTitolare::Vivo : VitaTitolare::Assente;
}

QString AvvioServer(const QSqlDatabase& db) {
    if (!PostgreSQL(db))
        return QString();
    // whole seconds since the epoch: the same whatever the time zone of the session
    QSqlQuery q =
        Esegui(db, QStringLiteral("SELECT CAST(EXTRACT(EPOCH FROM pg_postmaster_start_time()) AS bigint)"), {});
    return q.next() ? QString::number(q.value(0).toLongLong()) : QString();
}

bool RegistraTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora) {
    bool tenutoAltrove = false;
    SuiTitolari(gestore, connessione, [&](const QSqlDatabase& db) {
        const qint64 processo = QCoreApplication::applicationPid();
        IdentitaProcesso identita = IdentitaProcesso::Questa(processo);
        if (PostgreSQL(db)) {
            // the advisory lock first: a session that holds it belongs to a live holder of the document
            if (!PrendiAvviso(db, tipo, anno, numReg)) {
                tenutoAltrove = true;
                throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                                       QStringLiteral("Blocco di sessione tenuto da un'altra sessione"), kOrigine);
            }
            identita.avvioServer = AvvioServer(db);
        }
        const QVariantList chiave{tipo, anno, numReg};
        Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave, chiave);
        Esegui(
            db,
            QStringLiteral("INSERT INTO QuotixBlocchi (Tipo, Anno, NumReg, Ora, Postazione, Processo, AvvioProcesso) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            chiave + QVariantList{ora, QuestaPostazione(), static_cast<qint32>(processo), identita.Testo()});
    });
    return !tenutoAltrove;
}

void CancellaTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                      qint32 numReg, const QDateTime& ora) {
    // a record left behind describes no lock row (its time differs from any later one)
    SuiTitolari(gestore, connessione, [&](const QSqlDatabase& db) {
        Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave + QStringLiteral(" AND Ora = ?"),
               {tipo, anno, numReg, ora});
        if (PostgreSQL(db))
            LasciaAvviso(db, tipo, anno, numReg);
    });
}

Ripresa RiprendiTitolare(GestConnessioni& gestore, const QString& connessione, const QString& tipo, int anno,
                         qint32 numReg, const QString& utente, const QDateTime& ora, QString& utenteAttuale) {
    const QSqlDatabase db = gestore.DatabaseConnessione(connessione);
    utenteAttuale.clear();
    const QVariantList chiave{tipo, anno, numReg};
    QSqlQuery q = Esegui(db, QStringLiteral("SELECT Utente FROM LockGest") + kChiave, chiave);
    if (q.next())
        utenteAttuale = q.value(0).toString();
    q.finish();
    // the advisory lock first, as a takeover takes it: of this holder and a workstation taking the lock over, the
    // one that has it goes on
    if (PostgreSQL(db) && !PrendiAvviso(db, tipo, anno, numReg))
        return RiprendibileDopo(db, tipo, anno, numReg) ? Ripresa::Rimandata : Ripresa::Persa;
    // the row this process added, by the user and the time of its taking (as its release finds it)
    QSqlQuery nostra = Esegui(
        db, QStringLiteral("SELECT COUNT(*) FROM LockGest") + kChiave + QStringLiteral(" AND Utente = ? AND Ora = ?"),
        chiave + QVariantList{utente, ora});
    const bool presente = nostra.next() && nostra.value(0).toInt() > 0;
    nostra.finish();
    if (!presente) {
        if (PostgreSQL(db))
            LasciaAvviso(db, tipo, anno, numReg);
        return Ripresa::Persa;
    }
    // the record now tells the server's new start: once this session ends, the lock is known to be gone
    SuiTitolari(gestore, connessione, [&](const QSqlDatabase& dbTitolari) {
        IdentitaProcesso identita = IdentitaProcesso::Questa(QCoreApplication::applicationPid());
        identita.avvioServer = AvvioServer(dbTitolari);
        Esegui(dbTitolari,
               QStringLiteral("UPDATE QuotixBlocchi SET AvvioProcesso = ?") + kChiave + QStringLiteral(" AND Ora = ?"),
               QVariantList{identita.Testo()} + chiave + QVariantList{ora});
    });
    return Ripresa::Ripresa;
}

VitaTitolare StatoTitolare(const QString& tipo, int anno, qint32 numReg, TitolareBlocco& titolare) {
    const auto& g = globali();
    if (!g.ggGestConn || !EsisteTabella(kTabella))
        return VitaTitolare::Vivo;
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
        return VitaTitolare::Vivo;
    // the record must describe this very row, not an earlier lock of the same document
    const QDateTime ora = Istante(q.value(2));
    if (!ora.isValid() || ora != Istante(q.value(3)))
        return VitaTitolare::Vivo;
    TitolareBlocco t;
    t.tipo = tipo;
    t.anno = anno;
    t.numReg = numReg;
    t.utente = q.value(0).toString();
    t.stato = q.value(1).toString();
    t.ora = ora;
    t.postazione = q.value(4).toString();
    t.processo = q.value(5).toInt();
    const IdentitaProcesso registrata = IdentitaProcesso::DaTesto(q.value(6).toString());
    q.finish();
    const bool qui = t.postazione.compare(QuestaPostazione(), Qt::CaseInsensitive) == 0;
    const IdentitaProcesso questa = IdentitaProcesso::Questa(QCoreApplication::applicationPid());
    const bool nostro = qui && t.processo == QCoreApplication::applicationPid() && registrata.avvio == questa.avvio;
    if (nostro && !BloccoAbbandonato(tipo, anno, numReg, t.ora))
        return VitaTitolare::Vivo; // this very program holds it
    t.questoProgramma = nostro;
    VitaTitolare vita = VitaTitolare::Incerto;
    if (PostgreSQL(db) && AvvisoTenutoAltrove(db, tipo, anno, numReg))
        vita = VitaTitolare::Vivo; // the holder's session keeps its advisory lock to its end
    else if (nostro)
        vita = VitaTitolare::Assente; // given up here, after a failure: nobody else holds it
    else if (PostgreSQL(db) && !registrata.avvioServer.isEmpty() && registrata.avvioServer == AvvioServer(db))
        vita = VitaTitolare::Assente; // its session ended while the server ran: the holder is gone
    else if (qui)
        // a restart ended every session since the lock was taken: only the holder's process can tell
        vita = GiudicaProcesso(registrata, questa, Osserva(t.processo), AvvioProcesso(t.processo));
    if (vita != VitaTitolare::Vivo)
        titolare = t;
    return vita;
}

PresaBloccoAbbandonato::PresaBloccoAbbandonato(const TitolareBlocco& titolare) : m_titolare(titolare) {}

PresaBloccoAbbandonato::~PresaBloccoAbbandonato() {
    if (!m_avviso)
        return;
    try {
        const auto& g = globali();
        LasciaAvviso(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria), m_titolare.tipo, m_titolare.anno,
                     m_titolare.numReg);
    } catch (const std::exception&) {
        // a connection lost meanwhile has let the advisory lock go with its session
    }
}

bool PresaBloccoAbbandonato::Rimuovi() {
    const auto& g = globali();
    const QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    const TitolareBlocco& t = m_titolare;
    if (PostgreSQL(db) && !m_avviso) {
        if (!PrendiAvviso(db, t.tipo, t.anno, t.numReg))
            return false; // its holder took it back
        m_avviso = true;
    }
    const QVariantList chiave{t.tipo, t.anno, t.numReg};
    QSqlQuery q =
        Esegui(db, QStringLiteral("DELETE FROM LockGest") + kChiave + QStringLiteral(" AND Utente = ? AND Ora = ?"),
               chiave + QVariantList{t.utente, t.ora});
    if (q.numRowsAffected() < 1)
        return false;
    Esegui(db, QStringLiteral("DELETE FROM QuotixBlocchi") + kChiave, chiave);
    return true;
}

} // namespace shell
