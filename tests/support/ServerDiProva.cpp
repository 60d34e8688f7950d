/*
 * Drives the PostgreSQL test cluster through pg_ctl, with everything it needs read from the
 * environment at each call. Motivo only checks the settings and the data folder, so it is asked
 * before Ferma and Avvia, which run the command and wait for its result.
 */
#include "ServerDiProva.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <unistd.h>

namespace ServerDiProva {

namespace {

// pg_ctl with its arguments, as the postgres user.
bool pgCtl(const QStringList& argomenti) {
    const QString pgCtl = QDir(qEnvironmentVariable("QUOTIX_PG_BIN")).filePath(QStringLiteral("pg_ctl"));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The "--" ends runuser's own options, so that -D, -m and the rest reach pg_ctl.
    if (::geteuid() == 0)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), pgCtl} + argomenti);
    else
        p.start(pgCtl, argomenti);
    // A command that cannot start, crashes, exits with a code other than 0 or takes over 60
    // seconds counts as failed.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString dati() {
    return qEnvironmentVariable("QUOTIX_PG_DATI");
}

} // namespace

QString Motivo() {
    if (qEnvironmentVariable("QUOTIX_PG_HOST").isEmpty())
        return QStringLiteral("nessun cluster PostgreSQL di prova (QUOTIX_PG_HOST)");
    if (dati().isEmpty() || qEnvironmentVariable("QUOTIX_PG_BIN").isEmpty() ||
        qEnvironmentVariable("QUOTIX_PG_OPZIONI").isEmpty())
        return QStringLiteral("il cluster di prova non si può fermare da qui: QUOTIX_PG_DATI, QUOTIX_PG_BIN e "
                              "QUOTIX_PG_OPZIONI non impostate (scripts/postgres-prova.sh le esporta)");
    if (!QFileInfo(QDir(dati()).filePath(QStringLiteral("PG_VERSION"))).exists())
        return QStringLiteral("cartella dati del cluster non trovata: ") + dati();
    return QString();
}

bool Ferma() {
    // The fast mode disconnects open sessions; a smart stop would wait for the test's own
    // connection to close.
    return pgCtl({QStringLiteral("-D"), dati(), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                  QStringLiteral("stop")});
}

bool Avvia() {
    // The start options travel as one argument after -o, spaces included, as no shell splits them
    // here.
    return pgCtl({QStringLiteral("-D"), dati(), QStringLiteral("-l"),
                  QDir(dati()).filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-o"),
                  qEnvironmentVariable("QUOTIX_PG_OPZIONI"), QStringLiteral("start")});
}

} // namespace ServerDiProva
