// A PostgreSQL session that the server ends (here pg_terminate_backend from the test's own connection, which
// touches no other test): the failure is told in Italian, and the next statement of any caller opens the
// connection again with its session settings and runs the hooks; nothing of a transaction cut short is kept.
#include "Riconnessione.h"

#include <QSqlError>
#include <QSqlQuery>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "GuardiaTransazione.h"
#include "LocaleItaliano.h"
#include "SessionePgDiProva.h"

namespace {

// A relay on loopback between the program and the test server, whose connections a test cuts at once (a reset,
// with no word of the server's): a network that breaks under a session. It relays in a thread of its own, since
// the client library waits for its answers without turning the event loop.
class Staffetta {
public:
    explicit Staffetta(quint16 portaServer) : m_portaServer(portaServer) {
        m_ascolto = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in indirizzo = locale(0);
        if (m_ascolto < 0 || ::bind(m_ascolto, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
            ::listen(m_ascolto, 8) != 0)
            return;
        socklen_t lunghezza = sizeof indirizzo;
        ::getsockname(m_ascolto, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza);
        m_porta = ntohs(indirizzo.sin_port);
        m_filo = std::thread([this] { gira(); });
    }
    ~Staffetta() {
        m_fine = true;
        if (m_filo.joinable())
            m_filo.join();
        for (const auto& [a, b] : m_coppie)
            tronca(a), tronca(b);
        if (m_ascolto >= 0)
            ::close(m_ascolto);
    }
    quint16 Porta() const { return m_porta; }
    // Cuts every connection relayed now; later ones are relayed again.
    void Taglia() {
        m_taglia = true;
        while (m_taglia)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    static sockaddr_in locale(quint16 porta) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(porta);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    // closed with a reset, as a broken network leaves it
    static void tronca(int fd) {
        const linger subito{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &subito, sizeof subito);
        ::close(fd);
    }
    void gira() {
        char buffer[65536];
        while (!m_fine) {
            if (m_taglia) {
                for (const auto& [a, b] : m_coppie)
                    tronca(a), tronca(b);
                m_coppie.clear();
                m_taglia = false;
            }
            std::vector<pollfd> attesa{{m_ascolto, POLLIN, 0}};
            for (const auto& [a, b] : m_coppie) {
                attesa.push_back({a, POLLIN, 0});
                attesa.push_back({b, POLLIN, 0});
            }
            if (::poll(attesa.data(), attesa.size(), 20) <= 0)
                continue;
            if (attesa[0].revents & POLLIN) {
                const int cliente = ::accept(m_ascolto, nullptr, nullptr);
                const int server = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in destinazione = locale(m_portaServer);
                if (cliente >= 0 && server >= 0 &&
                    ::connect(server, reinterpret_cast<sockaddr*>(&destinazione), sizeof destinazione) == 0)
                    m_coppie.emplace_back(cliente, server);
                else
                    tronca(cliente), tronca(server);
            }
            std::vector<std::pair<int, int>> restano;
            for (std::size_t i = 0; i < m_coppie.size(); ++i) {
                bool aperta = true;
                for (int verso = 0; verso < 2 && aperta; ++verso) {
                    const pollfd& p = attesa[1 + 2 * i + verso];
                    if (!(p.revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    const int verso_ = verso == 0 ? m_coppie[i].second : m_coppie[i].first;
                    const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                    aperta = n > 0 && ::write(verso_, buffer, std::size_t(n)) == n;
                }
                if (aperta)
                    restano.push_back(m_coppie[i]);
                else
                    tronca(m_coppie[i].first), tronca(m_coppie[i].second);
            }
            m_coppie = std::move(restano);
        }
    }

    quint16 m_portaServer;
    quint16 m_porta = 0;
    int m_ascolto = -1;
    std::vector<std::pair<int, int>> m_coppie; // client, server
    std::atomic<bool> m_fine{false};
    std::atomic<bool> m_taglia{false};
    std::thread m_filo;
};

class RiconnessionePg : public ProvaSessionePg {
protected:
    // The program's session ended by the server, as a restart or an administrator ends it.
    void ChiudiSessione() {
        const int pid = Pid();
        ASSERT_GT(pid, 0);
        dbProva->Esegui(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        sessioniChiuse << pid;
    }
    // The error the action raises (number 0 when none).
    ErroreEsecuzione Errore(const std::function<void()>& a) {
        try {
            a();
        } catch (const ErroreEsecuzione& e) {
            return e;
        }
        return ErroreEsecuzione(0, QString());
    }
    static void SoloItaliano(const QString& testo) {
        for (const char* inglese : {"FATAL", "terminating", "server closed", "connection", "(57P01)"})
            EXPECT_FALSE(testo.contains(QLatin1String(inglese), Qt::CaseInsensitive)) << testo.toStdString();
    }

    QList<int> sessioniChiuse;
};

// The first statement after the session ended fails with 3151 in Italian; the next one opens a new session, with
// standard_conforming_strings on again even though the database says off, and the hooks run once.
TEST_P(RiconnessionePg, LaConnessionePersaSiDiceESiRiapreAlComandoSuccessivo) {
    dbProva->Esegui(
        QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off").arg(dbProva->db().databaseName()));
    ChiudiSessione();
    const ErroreEsecuzione e =
        Errore([&] { gc.EseguiSql(nome, QStringLiteral("UPDATE Righe SET Qta = 2 WHERE Codice = 'A'")); });
    EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa);
    EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Connessione al database interrotta: ")))
        << e.descrizione().toStdString();
    SoloItaliano(e.descrizione());
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_TRUE(riaperture.isEmpty());

    EXPECT_EQ(gc.EseguiSql(nome, QStringLiteral("UPDATE Righe SET Qta = 2 WHERE Codice = 'A'")), 1);
    EXPECT_EQ(Qta(QStringLiteral("A")), 2);
    EXPECT_EQ(riaperture, QStringList{nome});
    EXPECT_NE(Pid(), sessioniChiuse.first());
    QSqlQuery q(gc.DatabaseConnessione(nome));
    ASSERT_TRUE(q.exec(QStringLiteral("SHOW standard_conforming_strings")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("on"));
    EXPECT_FALSE(gc.ConnessioneInterrotta(nome));
}

// A record-set opened before the session ended writes on the connection it holds: its failed write names what
// was not saved, and its next write goes through on the reopened connection.
TEST_P(RiconnessionePg, UnRecordsetApertoPrimaScriveDopoLaRiapertura) {
    GestRecordset rs;
    const QString h =
        rs.ApriRecordset(gc, nome, QString(), QStringLiteral("SELECT * FROM Righe WHERE Codice = 'A'"), false, 2);
    ChiudiSessione();
    const auto scrivi = [&](int qta) {
        rs.ModificaRecord(h);
        rs.ImpostaCampo(h, QStringLiteral("Qta"), qta);
        rs.AggiornaRecord(h);
    };
    const ErroreEsecuzione e = Errore([&] { scrivi(5); });
    EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa);
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("la modifica della riga non è stata salvata")))
        << e.descrizione().toStdString();
    SoloItaliano(e.descrizione());
    rs.AnnullaModifica(h);
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_EQ(numeroDi([&] { scrivi(6); }), 0);
    EXPECT_EQ(Qta(QStringLiteral("A")), 6);
    EXPECT_EQ(riaperture.size(), 1);
    rs.ChiudiRecordset(h);
}

// A transaction cut short is never half-kept: while its guard is open nothing reopens (a statement in it would
// run outside the transaction), and once the guard has ended the next statement runs on a new session.
TEST_P(RiconnessionePg, UnaTransazioneInterrottaNonLasciaNullaAMeta) {
    {
        GuardiaTransazione guardia(gc.DatabaseConnessione(nome));
        gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('B', 1)"));
        ChiudiSessione();
        EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('C', 1)")); }),
                  NumeriErroreDb::ConnessionePersa);
        EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('D', 1)")); }),
                  NumeriErroreDb::ConnessionePersa);
        EXPECT_TRUE(riaperture.isEmpty());
        EXPECT_NE(numeroDi([&] { guardia.Conferma(); }), 0);
    }
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('E', 1)")); }), 0);
    for (const char* codice : {"B", "C", "D"})
        EXPECT_EQ(Qta(QString::fromLatin1(codice)), -1) << codice;
    EXPECT_EQ(Qta(QStringLiteral("E")), 1);
    EXPECT_EQ(riaperture.size(), 1);
}

// A network cut under the session leaves no word of the server's, only the client library's, which speaks the
// desktop's language: on an Italian desktop the failure is still a lost connection, and the next statement
// opens the connection again.
TEST_P(RiconnessionePg, UnaReteTagliataSiRiconosceAncheSuUnDesktopItaliano) {
    Staffetta staffetta(quint16(qEnvironmentVariableIntValue("QUOTIX_PG_PORT")));
    ASSERT_NE(staffetta.Porta(), 0);
    const QString testo = QStringLiteral("PG;HOST=127.0.0.1;PORT=%1;DATABASE=%2;UID=%3")
                              .arg(staffetta.Porta())
                              .arg(dbProva->db().databaseName(), qEnvironmentVariable("QUOTIX_PG_USER"));
    const QString viaRete = gc.ApriConnessione(testo);
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    {
        // inside a transaction nothing reopens by itself, so the cut reaches the statement
        GuardiaTransazione guardia(gc.DatabaseConnessione(viaRete));
        staffetta.Taglia();
        const ErroreEsecuzione e =
            Errore([&] { gc.EseguiSql(viaRete, QStringLiteral("UPDATE Righe SET Qta = 3 WHERE Codice = 'A'")); });
        EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa) << e.descrizione().toStdString();
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Connessione al database interrotta: ")))
            << e.descrizione().toStdString();
        EXPECT_NE(numeroDi([&] { guardia.Conferma(); }), 0);
    }
    EXPECT_EQ(Qta(QStringLiteral("A")), 1);
    EXPECT_EQ(gc.EseguiSql(viaRete, QStringLiteral("UPDATE Righe SET Qta = 3 WHERE Codice = 'A'")), 1);
    EXPECT_EQ(Qta(QStringLiteral("A")), 3);
    gc.ChiudiConnessione(viaRete);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RiconnessionePg);

} // namespace
