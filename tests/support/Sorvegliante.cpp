/*
 * Keeps a deadline for the running test on a detached thread that sleeps on a condition variable.
 * A gtest listener sets the deadline when a test starts and clears the active flag when it ends.
 * When the deadline passes with the same test still active, the thread writes a report to stderr
 * and ends the process with code 3.
 */
#include "Sorvegliante.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// What the watching thread shares with the test run; never destroyed, as the thread outlives main().
class Orologio {
public:
    explicit Orologio(std::chrono::seconds limite) : m_limite(limite) {
        // Started in the constructor's body, when the mutex, the condition variable and the flag
        // the thread uses are already built.
        std::thread([this] { sorveglia(); }).detach();
    }
    void Inizio(const std::string& nome) {
        std::lock_guard<std::mutex> guardia(m_mutex);
        m_nome = nome;
        m_scadenza = std::chrono::steady_clock::now() + m_limite;
        m_attivo = true;
        m_segnale.notify_all();
    }
    // The thread is not woken: at the old deadline it finds the flag down and goes back to
    // waiting, or a new test's start wakes it earlier.
    void Fine() {
        std::lock_guard<std::mutex> guardia(m_mutex);
        m_attivo = false;
    }

private:
    void sorveglia() {
        std::unique_lock<std::mutex> blocco(m_mutex);
        for (;;) {
            if (!m_attivo) {
                m_segnale.wait(blocco);
                continue;
            }
            // Copied because the wait releases the mutex, and another test may set a new deadline
            // meanwhile. With a limit of 300 s, a test due at 300 may end just as the next one
            // sets 600: the wait times out, but 600 differs from 300 and the loop goes round
            // again.
            const auto scadenza = m_scadenza;
            if (m_segnale.wait_until(blocco, scadenza) == std::cv_status::timeout && m_attivo &&
                m_scadenza == scadenza) {
                rapporto(m_nome);
                // Ends without destructors or exit handlers, which could block on whatever the
                // test is stuck on.
                std::_Exit(3);
            }
        }
    }

    void rapporto(const std::string& nome) const {
        std::fprintf(stderr, "\n*** %s dura da più di %lld s: stato del processo\n", nome.c_str(),
                     static_cast<long long>(m_limite.count()));
        // Buffered output goes out first, so that it comes before what the child commands write
        // straight to stderr.
        std::fflush(nullptr);
        const std::string pid = std::to_string(::getpid());
        std::system(("command -v gdb >/dev/null && gdb -batch -nx -p " + pid +
                     " -ex 'thread 1' -ex 'bt 60' 2>&1 | grep -v '^\\[New LWP' >&2")
                        .c_str());
        if (const char* host = std::getenv("QUOTIX_PG_HOST"); host && *host) {
            const std::string porta = std::getenv("QUOTIX_PG_PORT") ? std::getenv("QUOTIX_PG_PORT") : "5432";
            const std::string utente = std::getenv("QUOTIX_PG_USER") ? std::getenv("QUOTIX_PG_USER") : "postgres";
            const std::string db = std::getenv("QUOTIX_PG_DB") ? std::getenv("QUOTIX_PG_DB") : "postgres";
            std::system(("command -v psql >/dev/null && psql -h " + std::string(host) + " -p " + porta + " -U " +
                         utente + " -d " + db +
                         " -c \"SELECT pid, datname, state, wait_event_type, wait_event, now() - query_start AS da, "
                         "left(query, 300) AS istruzione FROM pg_stat_activity WHERE datname LIKE 'qx_%'\" >&2")
                            .c_str());
        }
        std::fflush(nullptr);
    }

    const std::chrono::seconds m_limite;
    // Guards the name, the deadline and the active flag; the limit never changes and needs no
    // lock.
    std::mutex m_mutex;
    std::condition_variable m_segnale;
    std::string m_nome;
    std::chrono::steady_clock::time_point m_scadenza;
    bool m_attivo = false;
};

class Sorvegliante final : public ::testing::EmptyTestEventListener {
public:
    explicit Sorvegliante(Orologio& orologio) : m_orologio(orologio) {}
    void OnTestStart(const ::testing::TestInfo& prova) override {
        m_orologio.Inizio(std::string(prova.test_suite_name()) + "." + prova.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_orologio.Fine(); }

private:
    Orologio& m_orologio;
};

} // namespace

void AvviaSorvegliante(::testing::TestEventListeners& ascoltatori) {
    const char* testo = std::getenv("QUOTIX_LIMITE_PROVA");
    // Unset or empty gives 300 seconds; zero, a negative number or text with no leading number,
    // which strtol reads as 0, starts no watch.
    const long secondi = testo && *testo ? std::strtol(testo, nullptr, 10) : 300;
    if (secondi > 0)
        ascoltatori.Append(new Sorvegliante(*new Orologio(std::chrono::seconds(secondi)))); // gtest owns the listener
}
