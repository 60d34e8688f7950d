#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class MenuClient;
class QLocalServer;
class QLocalSocket;

// A local socket through which another process of the same user raises EseguiComando on a menu link.
// The socket lives in a folder only the user can enter. One connection carries one command: a UTF-8 line
// "idMenu TAB keySec TAB command TAB parameter [TAB element ...]" answered by one line holding the program's
// answer. The answer to a client that hung up before it was ready is dropped.
class MenuClientServizio : public QObject {
    Q_OBJECT
public:
    explicit MenuClientServizio(MenuClient& menu, QObject* parent = nullptr);
    ~MenuClientServizio() override;

    // Listens under a name made from `identita`; false (and nothing listening) when the private folder
    // cannot be made safe or the socket cannot be opened.
    bool Avvia(const QString& identita);
    void Ferma();
    bool Attivo() const;
    // Full path of the socket, empty while not listening.
    QString Percorso() const;

    // The private folder of the user's sockets, created owner-only; empty when it is not safe to use.
    static QString CartellaPrivata();

    // The command parameter carried by the fields of a command line (the fourth on): none when absent, the
    // text of a single field, or the list of every field when there are several ("FEInvio", "FEAttesa").
    static QVariant ParametroComando(const QStringList& campi);

private:
    void nuovaConnessione();
    void leggi(QLocalSocket* socket);

    MenuClient& m_menu;
    std::unique_ptr<QLocalServer> m_server;
};
