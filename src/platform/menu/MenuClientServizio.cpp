#include "MenuClientServizio.h"

#include "MenuClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kRigaMassima = 64 * 1024; // a command line longer than this is refused
}

MenuClientServizio::MenuClientServizio(MenuClient& menu, QObject* parent) : QObject(parent), m_menu(menu) {}

MenuClientServizio::~MenuClientServizio() {
    Ferma();
}

QString MenuClientServizio::CartellaPrivata() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::tempPath();
    const QString cartella = base + QStringLiteral("/quotix-") + QString::number(geteuid());
    const QByteArray percorso = QFile::encodeName(cartella);
    ::mkdir(percorso.constData(), S_IRWXU);
    // The folder is judged before anything is changed, through a handle that never follows a symlink: a
    // symlink or a folder of someone else planted under that name is refused as it stands.
    const int fd = ::open(percorso.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QString();
    struct stat stato {};
    bool sicura = ::fstat(fd, &stato) == 0 && S_ISDIR(stato.st_mode) && stato.st_uid == geteuid();
    if (sicura && (stato.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        sicura = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    if (!sicura)
        return QString();
    return cartella;
}

bool MenuClientServizio::Avvia(const QString& identita) {
    Ferma();
    const QString cartella = CartellaPrivata();
    if (cartella.isEmpty())
        return false;
    const QByteArray impronta = QCryptographicHash::hash(identita.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString percorso = cartella + QStringLiteral("/menu-") + QString::fromLatin1(impronta);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(percorso)) {
        // A socket left by a program that ended without closing it answers nobody: it is removed.
        QLocalSocket prova;
        prova.connectToServer(percorso);
        if (prova.waitForConnected(200) || !QLocalServer::removeServer(percorso) || !m_server->listen(percorso)) {
            m_server.reset();
            return false;
        }
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &MenuClientServizio::nuovaConnessione);
    return true;
}

void MenuClientServizio::Ferma() {
    if (m_server)
        m_server->close();
    m_server.reset();
}

bool MenuClientServizio::Attivo() const {
    return m_server && m_server->isListening();
}

QString MenuClientServizio::Percorso() const {
    return Attivo() ? m_server->fullServerName() : QString();
}

void MenuClientServizio::nuovaConnessione() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { leggi(socket); });
        if (socket->canReadLine())
            leggi(socket);
    }
}

void MenuClientServizio::leggi(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kRigaMassima)
            socket->abort();
        return;
    }
    // One command per connection: later bytes must not start a second command while this one runs.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QString riga = QString::fromUtf8(socket->readLine(kRigaMassima)).remove(QLatin1Char('\n'));
    const QStringList campi = riga.split(QLatin1Char('\t'));
    const auto campo = [&campi](int i) { return i < campi.size() ? campi[i] : QString(); };
    // The command may show a dialog: a client that hangs up meanwhile has its socket deleted under us.
    const QPointer<QLocalSocket> ancora(socket);
    const QVariant risposta = m_menu.SollevaComando(campo(0), campo(1), campo(2), ParametroComando(campi));
    if (!ancora || ancora->state() != QLocalSocket::ConnectedState)
        return;
    socket->write(risposta.toString().remove(QLatin1Char('\n')).toUtf8() + '\n');
    socket->flush();
    socket->disconnectFromServer();
}

QVariant MenuClientServizio::ParametroComando(const QStringList& campi) {
    if (campi.size() <= 3)
        return QVariant();
    if (campi.size() == 4)
        return campi[3];
    QVariantList elementi;
    for (qsizetype i = 3; i < campi.size(); ++i)
        elementi << campi[i];
    return elementi;
}
