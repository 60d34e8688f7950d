/*
 * Serves menu commands over a local socket, one command to a connection. Avvia listens on a path
 * derived from an identity, nuovaConnessione hooks up each client, and leggi passes the line
 * received to MenuClient, writes back one line and closes. Everything is driven by Qt signals, so
 * it needs a running event loop, and a command that takes long holds up the other clients.
 */
#include "MenuClientServizio.h"

#include "MenuClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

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
    QDir().mkpath(cartella);
    QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A folder made by someone else (or left open) is not used: its sockets could be reached by others.
    const QFileInfo info(cartella);
    const auto aperti =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // mkpath also succeeds on a folder that already exists, so owner and permissions are examined
    // afterwards. isDir follows links, hence the separate test. The empty answer makes Avvia
    // return false.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != geteuid() || (info.permissions() & aperti))
        return QString();
    return cartella;
}

bool MenuClientServizio::Avvia(const QString& identita) {
    Ferma();
    const QString cartella = CartellaPrivata();
    if (cartella.isEmpty())
        return false;
    // A digest keeps the name short, as socket paths have a small length limit, and free of
    // slashes. The same identity always leads to the same path.
    const QByteArray impronta = QCryptographicHash::hash(identita.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString percorso = cartella + QStringLiteral("/menu-") + QString::fromLatin1(impronta);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(percorso)) {
        // A socket left by a program that ended without closing it answers nobody: it is removed.
        QLocalSocket prova;
        prova.connectToServer(percorso);
        // The order matters: an answer within 200 ms means a live server owns the path, so its
        // socket is left alone and Avvia fails. Only a silent one is removed before listening
        // again.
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
        // A line may have arrived before readyRead was connected, and no signal would then
        // announce it.
        if (socket->canReadLine())
            leggi(socket);
    }
}

void MenuClientServizio::leggi(QLocalSocket* socket) {
    // An incomplete line stays in the buffer until readyRead calls again; a client that exceeds
    // the limit without a line end is cut off.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kRigaMassima)
            socket->abort();
        return;
    }
    const QString riga = QString::fromUtf8(socket->readLine(kRigaMassima)).remove(QLatin1Char('\n'));
    const QStringList campi = riga.split(QLatin1Char('\t'));
    const auto campo = [&campi](int i) { return i < campi.size() ? campi[i] : QString(); };
    // From the fourth field on, everything is one parameter with its tabs put back, so a, b, c, x,
    // y gives "x" and "y" joined by a tab. With three fields or fewer the parameter is an invalid
    // variant.
    const QVariant parametro = campi.size() > 3 ? QVariant(campi.mid(3).join(QLatin1Char('\t'))) : QVariant();
    const QVariant risposta = m_menu.SollevaComando(campo(0), campo(1), campo(2), parametro);
    // The line end marks the end of the answer, so any inside it are removed.
    socket->write(risposta.toString().remove(QLatin1Char('\n')).toUtf8() + '\n');
    socket->flush();
    socket->disconnectFromServer();
}
