/*
 * Stores, reads and removes e-mail passwords as base64 values in one section of an INI-style file.
 * Leggi and Scrivi both ask File() for the path at each call, so a path given to ImpostaFile takes
 * effect from the next call. Scrivi also creates the folder and sets the access modes.
 */
#include "CredenzialiEmail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "FileIni.h"

namespace printing {

namespace {

const QString Sezione = QStringLiteral("Password");

// Shared by the whole process; while it is blank, File() works out the default path.
QString& fileScelto() {
    static QString percorso;
    return percorso;
}

} // namespace

// Blanks around the name and letter case are ignored: " EMAILPWD2 " matches, "EmailPwd4" does not.
bool NomePassword(const QString& nome) {
    const QString n = nome.trimmed().toLower();
    return n == QLatin1String("emailpwd") || n == QLatin1String("emailpwd1") || n == QLatin1String("emailpwd2") ||
           n == QLatin1String("emailpwd3");
}

QString CredenzialiEmail::File() {
    if (!fileScelto().isEmpty())
        return fileScelto();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quotix/credenziali-email");
}

void CredenzialiEmail::ImpostaFile(const QString& percorso) {
    fileScelto() = percorso;
}

// When the key is absent, `password` keeps the value the caller gave it.
bool CredenzialiEmail::Leggi(const QString& nome, QString& password) {
    const std::optional<QString> valore = FileIni(File()).Leggi(Sezione, nome.trimmed());
    if (!valore)
        return false;
    // Kept in base64 so blanks and quotes at either end survive the INI rules; the protection is the file's mode.
    password = QString::fromUtf8(QByteArray::fromBase64(valore->toLatin1()));
    return true;
}

bool CredenzialiEmail::Scrivi(const QString& nome, const QString& password) {
    const QFileInfo info(File());
    QDir cartella = info.absoluteDir();
    if (!cartella.exists()) {
        if (!cartella.mkpath(QStringLiteral(".")))
            return false;
        // Only a folder created here gets this mode; an existing one keeps its own.
        QFile::setPermissions(cartella.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    FileIni ini(info.absoluteFilePath());
    // Set before the write, since the write may be what creates the file.
    ini.ImpostaPermessiNuovoFile(QFile::ReadOwner | QFile::WriteOwner);
    // An empty password removes the key, so Leggi then answers false. Others pass through UTF-8
    // first, which keeps accented letters: "è" is stored as "w6g=".
    const bool riuscita = password.isEmpty()
                              ? ini.CancellaChiave(Sezione, nome.trimmed())
                              : ini.Scrivi(Sezione, nome.trimmed(), QString::fromLatin1(password.toUtf8().toBase64()));
    // A file made before (or by hand) is brought back to owner-only as well.
    if (QFile::exists(info.absoluteFilePath()))
        QFile::setPermissions(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    return riuscita;
}

} // namespace printing
