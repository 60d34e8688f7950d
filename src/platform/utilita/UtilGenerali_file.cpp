// Files and folders of UtilGenerali.
#include "UtilGenerali.h"

#include "FileIni.h"
#include "Varianti.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Strips every closing slash but stops at one character, so "/dati//" gives "/dati" while the root
// "/" stays whole.
QString senzaBarraFinale(QString cartella) {
    while (cartella.size() > 1 && cartella.endsWith(QLatin1Char('/')))
        cartella.chop(1);
    return cartella;
}

} // namespace

// Yields -1 for true and 0 for false; a folder gives 0 too, because isFile() accepts files only.
int UtilGenerali::EsisteFile(const QString& percorso) const {
    return !percorso.trimmed().isEmpty() && QFileInfo(percorso).isFile() ? -1 : 0;
}

QString UtilGenerali::CartellaWindows() const {
    return QStringLiteral("/etc/quotix");
}

QString UtilGenerali::SeparatoreDecimali() const {
    return QStringLiteral(",");
}

// An absolute name wins over both folders. Empty parts drop out of the join: "/a/", "" and "b.ini"
// give "/a/b.ini".
QString UtilGenerali::PercorsoCompleto(const QString& nome, const QString& radice, const QString& cartella) const {
    if (QDir::isAbsolutePath(nome))
        return nome;
    return UnisciPercorso(UnisciPercorso(radice, cartella), nome);
}

QString UtilGenerali::UnisciPercorso(const QString& cartella, const QString& nome) const {
    if (cartella.isEmpty())
        return nome;
    if (nome.isEmpty())
        return cartella;
    QString resto = nome;
    // Leading slashes go, so the name always lands beneath the folder: "/dati" and "//x" give
    // "/dati/x".
    while (resto.startsWith(QLatin1Char('/')))
        resto.remove(0, 1);
    const QString base = senzaBarraFinale(cartella);
    // The base still ends in a slash only when it is the root, which must not become "//x".
    return base.endsWith(QLatin1Char('/')) ? base + resto : base + QLatin1Char('/') + resto;
}

QString UtilGenerali::CartellaSenzaBarra(const QString& cartella) const {
    return senzaBarraFinale(cartella);
}

long UtilGenerali::LeggiValoreIni(const QString& sezione, const QString& chiave, const QVariant& predefinito,
                                  QString& valore, const QString& fileIni) const {
    const std::optional<QString> letto =
        fileIni.trimmed().isEmpty() ? std::nullopt : FileIni(fileIni).Leggi(sezione, chiave);
    // The output is written in both cases; a Null default becomes an empty text.
    valore = letto ? *letto : (EUnNull(predefinito) ? QString() : predefinito.toString());
    return letto ? 1 : 0;
}

long UtilGenerali::LeggiValoreIniDoppio(const QString& sezione, const QString& chiave, const QVariant& predefinito,
                                        QString& valore, const QString& iniProgramma, const QString& secondoIni) const {
    // The second file is read only when the first lacks the key. The result names the source: 1,
    // 2, or 0 for the default.
    if (LeggiValoreIni(sezione, chiave, predefinito, valore, iniProgramma) != 0)
        return 1;
    return LeggiValoreIni(sezione, chiave, predefinito, valore, secondoIni) != 0 ? 2 : 0;
}
