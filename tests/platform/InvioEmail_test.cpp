// The e-mail goes on a thread of its own: the caller's event loop keeps running while the server takes its time,
// and the answer comes back to the caller as the sending itself gave it (the print path's e-mail tests show the
// failures coming back with their messages).
#include "InvioEmail.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A plain SMTP server living on the test's thread: it can only answer while that thread's event loop runs, and it
// greets a client only once the test's clock has ticked `battitiPrimaDelSaluto` times.
class ServerLento : public QObject {
public:
    explicit ServerLento(int battitiPrimaDelSaluto) : m_attesa(battitiPrimaDelSaluto) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QTcpSocket::readyRead, this, &ServerLento::leggi);
            salutaSeTocca();
        });
    }
    int Porta() const { return m_server.serverPort(); }
    const QByteArray& Ricevuto() const { return m_dati; }
    void Battito() {
        ++m_battiti;
        salutaSeTocca();
    }

private:
    void salutaSeTocca() {
        if (m_client && !m_salutato && m_battiti >= m_attesa) {
            m_salutato = true;
            m_client->write("220 prova ESMTP\r\n");
        }
    }
    void leggi() {
        while (m_client->canReadLine()) {
            const QByteArray riga = m_client->readLine();
            if (m_inDati) {
                if (riga == ".\r\n") {
                    m_inDati = false;
                    m_client->write("250 accettato\r\n");
                } else {
                    m_dati += riga;
                }
                continue;
            }
            const QByteArray verbo = riga.left(4).toUpper();
            if (verbo == "EHLO")
                m_client->write("250-prova\r\n250 8BITMIME\r\n");
            else if (verbo == "DATA") {
                m_inDati = true;
                m_client->write("354 avanti\r\n");
            } else if (verbo == "QUIT")
                m_client->write("221 ciao\r\n");
            else
                m_client->write("250 ok\r\n");
        }
    }

    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    const int m_attesa;
    int m_battiti = 0;
    bool m_salutato = false;
    bool m_inDati = false;
    QByteArray m_dati;
};

TEST(InvioEmail, IlCicloDegliEventiGiraMentreUnServerLentoRisponde) {
    ServerLento server(5);
    ASSERT_GT(server.Porta(), 0);
    QTimer orologio;
    int battiti = 0;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        ++battiti;
        server.Battito();
    });
    orologio.start(10);

    MessaggioEmail m;
    m.mittente = QStringLiteral("vendite@ditta.it");
    m.destinatari = {QStringLiteral("cliente@esempio.it")};
    m.oggetto = QStringLiteral("Preventivo");
    m.testo = QStringLiteral("In allegato il preventivo.");
    ServerSmtp smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.porta = server.Porta();
    smtp.attesaSecondi = 20;
    QString errore;
    const InvioEmail::Esito esito =
        InvioEmail::InviaSenzaBloccare([&](QString& e) { return InvioEmail::InviaSmtp(smtp, m, e); }, errore);
    ASSERT_EQ(esito, InvioEmail::Esito::Inviata) << errore.toStdString();
    EXPECT_GE(battiti, 5); // the server's greeting waited for the clock, which ran during the sending
    EXPECT_TRUE(server.Ricevuto().contains("Subject: Preventivo\r\n")) << server.Ricevuto().toStdString();
}

} // namespace
