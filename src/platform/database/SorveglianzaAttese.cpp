#include "SorveglianzaAttese.h"

#include <QSqlDatabase>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <libpq-fe.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include "ManigliaDriver.h"

namespace SorveglianzaAttese {

namespace {

using Orologio = std::chrono::steady_clock;

// How often the waiting threads are looked at.
constexpr std::chrono::milliseconds kPasso{200};

// Seconds the server is given to take the session that ends a process which did not answer.
constexpr int kSecondiPerTerminare = 5;

// What a thread is doing now, as the kernel tells it: waiting in poll on one descriptor, or anything else.
struct AttesaThread {
    bool suUnaPresa = false;
    int presa = -1;
};

// The thread's system call, from /proc: libpq waits for the server in poll (or ppoll) on its one socket.
AttesaThread attesaDi(pid_t thread) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/proc/self/task/%d/syscall", static_cast<int>(thread));
    const int f = ::open(percorso, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return {};
    char testo[256] = {};
    const ssize_t letti = ::read(f, testo, sizeof testo - 1);
    ::close(f);
    if (letti <= 0)
        return {};
    long numero = -1;
    unsigned long indirizzo = 0;
    unsigned long quante = 0;
    if (std::sscanf(testo, "%ld %lx %lx", &numero, &indirizzo, &quante) != 3 || quante != 1)
        return {};
    bool attesa = false;
#ifdef SYS_poll
    attesa = numero == SYS_poll;
#endif
#ifdef SYS_ppoll
    attesa = attesa || numero == SYS_ppoll;
#endif
    if (!attesa)
        return {};
    // the descriptor lies on the waiting thread's stack: read through the kernel, so a thread that has moved on
    // meanwhile can give a stale value but never a fault
    pollfd attesoSu{};
    iovec qui{&attesoSu, sizeof attesoSu};
    iovec la{reinterpret_cast<void*>(indirizzo), sizeof attesoSu};
    if (::process_vm_readv(::getpid(), &qui, 1, &la, 1, 0) != static_cast<ssize_t>(sizeof attesoSu))
        return {};
    return {true, attesoSu.fd};
}

// Bytes the TCP socket has moved so far, received or sent and acknowledged: a statement whose rows keep coming, or
// whose long request the server keeps taking in, is no silence. 0 where the kernel does not tell (a local socket).
unsigned long long traffico(int presa) {
    tcp_info info{};
    socklen_t lunghezza = sizeof info;
    if (::getsockopt(presa, IPPROTO_TCP, TCP_INFO, &info, &lunghezza) != 0 ||
        lunghezza < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return 0;
    return info.tcpi_bytes_received + info.tcpi_bytes_acked;
}

// The connection's socket, as the kernel knows it: a descriptor number is reused once closed.
struct Presa {
    int descrittore = -1;
    dev_t dispositivo = 0;
    ino_t inode = 0;
};

// True while the descriptor is still the socket the connection opened with.
bool stessaPresa(const Presa& p) {
    struct stat st {};
    return ::fstat(p.descrittore, &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == p.dispositivo &&
           st.st_ino == p.inode;
}

// How the connection was opened (its libpq keywords and values), to reach the same server apart from it.
struct Accesso {
    std::vector<std::string> chiavi;
    std::vector<std::string> valori;
};

struct Sorvegliata {
    Presa presa;
    int processoServer = 0;
    std::shared_ptr<const Accesso> accesso;
    pid_t thread = 0;
    std::shared_ptr<PGcancel> annullo;
    // the wait under way
    bool inAttesa = false;
    Orologio::time_point da;
    unsigned long long traffico = 0;
    bool annullata = false;
    Orologio::time_point annullataIl;
    bool chiusa = false;
};

class Sorvegliante {
public:
    ~Sorvegliante() {
        {
            const std::lock_guard<std::mutex> blocco(m_mutex);
            m_fine = true;
        }
        m_segnale.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Aggiungi(const QString& nome, Sorvegliata s) {
        {
            const std::lock_guard<std::mutex> blocco(m_mutex);
            m_sorvegliate.insert_or_assign(nome, std::move(s));
            if (!m_thread.joinable())
                m_thread = std::thread([this] { giro(); });
        }
        m_segnale.notify_all();
    }

    void Togli(const QString& nome) {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        m_sorvegliate.erase(nome);
    }

    Limiti Imposta(Limiti nuovi) {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        const Limiti prima = m_limiti;
        m_limiti = nuovi;
        return prima;
    }

private:
    void giro() {
        std::unique_lock<std::mutex> blocco(m_mutex);
        while (!m_fine) {
            m_segnale.wait_for(blocco, kPasso, [this] { return m_fine; });
            if (m_fine)
                break;
            if (m_sorvegliate.empty()) {
                m_segnale.wait(blocco, [this] { return m_fine || !m_sorvegliate.empty(); });
                continue;
            }
            const Orologio::time_point adesso = Orologio::now();
            for (auto& [nome, s] : m_sorvegliate)
                osserva(s, adesso);
        }
    }

    void osserva(Sorvegliata& s, Orologio::time_point adesso) {
        const AttesaThread a = attesaDi(s.thread);
        if (!a.suUnaPresa || a.presa != s.presa.descrittore) {
            s.inAttesa = false;
            return;
        }
        const unsigned long long mossi = traffico(s.presa.descrittore);
        // a wait starts, or data moved: the silence is counted from now
        if (!s.inAttesa || mossi != s.traffico) {
            s.inAttesa = true;
            s.da = adesso;
            s.traffico = mossi;
            s.annullata = false;
            s.chiusa = false;
            return;
        }
        if (!s.annullata && adesso - s.da >= m_limiti.attesa) {
            s.annullata = true;
            s.annullataIl = adesso;
            if (s.annullo && stessaPresa(s.presa))
                annulla(s.annullo);
        } else if (s.annullata && !s.chiusa && adesso - s.annullataIl >= m_limiti.annullamento) {
            s.chiusa = true;
            if (stessaPresa(s.presa))
                abbandona(s.presa, s.accesso, s.processoServer);
        }
    }

    // The server process that did not answer is ended first: were it only stopped, it would otherwise run the
    // statement it was sent once it goes on, after the program has said that nothing was done (and keep the
    // session's locks meanwhile); an end asked of a stopped process takes effect before anything else it does.
    // Then the socket is shut, not closed: the descriptor stays libpq's, which finds the connection ended and
    // reports it lost. Reaching the server may wait on a host gone silent: it never holds up the watch.
    static void abbandona(Presa presa, std::shared_ptr<const Accesso> accesso, int processo) {
        std::thread([presa, accesso = std::move(accesso), processo] {
            if (accesso && processo > 0)
                termina(*accesso, processo);
            if (stessaPresa(presa))
                ::shutdown(presa.descrittore, SHUT_RDWR);
        }).detach();
    }

    static void termina(const Accesso& accesso, int processo) {
        std::vector<const char*> chiavi;
        std::vector<const char*> valori;
        for (std::size_t i = 0; i < accesso.chiavi.size(); ++i) {
            chiavi.push_back(accesso.chiavi[i].c_str());
            valori.push_back(accesso.valori[i].c_str());
        }
        chiavi.push_back(nullptr);
        valori.push_back(nullptr);
        PGconn* c = PQconnectdbParams(chiavi.data(), valori.data(), 0);
        if (PQstatus(c) == CONNECTION_OK) {
            const std::string sql = "SELECT pg_terminate_backend(" + std::to_string(processo) + ")";
            PQclear(PQexec(c, sql.c_str()));
        }
        PQfinish(c);
    }

    // The cancel goes through a connection of its own, which may wait on a host gone silent: it never holds up the
    // watch.
    static void annulla(std::shared_ptr<PGcancel> annullo) {
        std::thread([annullo = std::move(annullo)] {
            char errore[256];
            PQcancel(annullo.get(), errore, sizeof errore);
        }).detach();
    }

    std::mutex m_mutex;
    std::condition_variable m_segnale;
    std::map<QString, Sorvegliata> m_sorvegliate;
    Limiti m_limiti{std::chrono::seconds(30), std::chrono::seconds(5)};
    bool m_fine = false;
    std::thread m_thread;
};

Sorvegliante& sorvegliante() {
    static Sorvegliante s;
    return s;
}

} // namespace

void Sorveglia(const QSqlDatabase& db) {
    PGconn* conn = ManigliaConnessione<PGconn>(db, "PGconn*", "pg_conn*");
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        return;
    Sorvegliata s;
    s.presa.descrittore = PQsocket(conn);
    struct stat st {};
    if (s.presa.descrittore < 0 || ::fstat(s.presa.descrittore, &st) != 0)
        return;
    s.presa.dispositivo = st.st_dev;
    s.presa.inode = st.st_ino;
    s.thread = ::gettid();
    s.processoServer = PQbackendPID(conn);
    auto accesso = std::make_shared<Accesso>();
    if (PQconninfoOption* opzioni = PQconninfo(conn)) {
        for (const PQconninfoOption* o = opzioni; o->keyword; ++o)
            if (o->val && *o->val && std::string_view(o->keyword) != "connect_timeout") {
                accesso->chiavi.emplace_back(o->keyword);
                accesso->valori.emplace_back(o->val);
            }
        PQconninfoFree(opzioni);
    }
    // a server that does not take a new session soon will not end the old one either: the shut is not held up long
    accesso->chiavi.emplace_back("connect_timeout");
    accesso->valori.emplace_back(std::to_string(kSecondiPerTerminare));
    s.accesso = std::move(accesso);
    s.annullo = std::shared_ptr<PGcancel>(PQgetCancel(conn), [](PGcancel* c) {
        if (c)
            PQfreeCancel(c);
    });
    sorvegliante().Aggiungi(db.connectionName(), std::move(s));
}

void Dimentica(const QString& nomeQt) {
    sorvegliante().Togli(nomeQt);
}

Limiti ImpostaLimiti(Limiti nuovi) {
    return sorvegliante().Imposta(nuovi);
}

} // namespace SorveglianzaAttese
