/*
 * Builds paths from two roots, the executable's folder and a process-wide settings folder that can
 * be replaced at run time.
 */
#include "PercorsiSistema.h"

#include <QCoreApplication>
#include <QDir>

namespace PercorsiSistema {

namespace {
QString& cartellaImpostata() {
    static QString c;
    return c;
}
} // namespace

QString CartellaSistema() {
    const QString& c = cartellaImpostata();
    return c.isEmpty() ? QStringLiteral("/etc/quotix") : c;
}

QString FileInstallazione() {
    return Unisci(CartellaSistema(), QStringLiteral("BrenvoInst.ini"));
}

QString CartellaProgramma() {
    return QCoreApplication::applicationDirPath();
}

QString CartellaMain() {
    return CartellaProgramma();
}

QString Unisci(const QString& cartella, const QString& nome) {
    // Joining with an empty folder would turn a relative name into an absolute "/name".
    if (cartella.isEmpty())
        return nome;
    return QDir::cleanPath(cartella + QLatin1Char('/') + nome);
}

void ImpostaCartellaSistema(const QString& cartella) {
    QString c = cartella.trimmed();
    // Stopping at one character preserves the root: "///" becomes "/", "/srv/q//" becomes
    // "/srv/q".
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    cartellaImpostata() = c;
}

} // namespace PercorsiSistema
