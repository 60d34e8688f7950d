#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

// A server process stopped (SIGSTOP) for the guard's life, as a process that hangs on a host that still answers,
// and always let go on at the end. Should the program wait on it without bound, it is let go on after a minute, so
// that the test fails instead of hanging.
class ProcessoFermo {
public:
    explicit ProcessoFermo(int pid) : m_pid(pid) {
        m_fermo = pid > 0 && ::kill(m_pid, SIGSTOP) == 0;
        if (m_fermo)
            m_scorta = std::thread([this] {
                for (int i = 0; i < 600 && !m_lasciato; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                Lascia();
            });
    }
    ~ProcessoFermo() {
        Lascia();
        if (m_scorta.joinable())
            m_scorta.join();
    }
    ProcessoFermo(const ProcessoFermo&) = delete;
    ProcessoFermo& operator=(const ProcessoFermo&) = delete;

    // False where this user may not stop the server's processes.
    bool Fermo() const { return m_fermo; }
    void Lascia() {
        if (m_fermo && !m_lasciato.exchange(true))
            ::kill(m_pid, SIGCONT);
    }

private:
    int m_pid;
    bool m_fermo = false;
    std::atomic<bool> m_lasciato{false};
    std::thread m_scorta;
};

// Skips the test where the server's processes cannot be stopped from here; in CI, where they can, fails it.
#define QUOTIX_RICHIEDE_PROCESSO_FERMO(guardia)                                                                        \
    do {                                                                                                               \
        if (!(guardia).Fermo()) {                                                                                      \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                   \
                FAIL() << "in CI il processo del server deve potersi fermare";                                         \
            GTEST_SKIP() << "il processo del server non si può fermare da questo utente";                              \
        }                                                                                                              \
    } while (false)
