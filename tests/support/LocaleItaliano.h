#pragma once

#include <QByteArray>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

// The C library's locale made Italian while the guard lives, as Qt makes it at start-up on an Italian desktop
// (the decimal separator becomes ','), and put back as it was when the guard goes: a test that must hold on such
// a desktop catches the fault under any LANG the suite runs with.
class LocaleItaliano {
public:
    LocaleItaliano() {
        if (const char* attuale = std::setlocale(LC_ALL, nullptr))
            m_precedente = attuale;
        for (const char* nome : {"it_IT.UTF-8", "it_IT.utf8", "it_IT"})
            if (std::setlocale(LC_ALL, nome)) {
                m_attivo = true;
                break;
            }
    }
    ~LocaleItaliano() {
        if (!m_precedente.empty())
            std::setlocale(LC_ALL, m_precedente.c_str());
    }
    LocaleItaliano(const LocaleItaliano&) = delete;
    LocaleItaliano& operator=(const LocaleItaliano&) = delete;

    // Whether the machine has the Italian locale (scripts/dipendenze.sh generates it).
    bool Attivo() const { return m_attivo; }

private:
    std::string m_precedente;
    bool m_attivo = false;
};

// Skips the test where the machine lacks the Italian locale; under CI=true, where the set-up makes it, fails it.
#define QUOTIX_RICHIEDE_LOCALE_ITALIANO(guardia)                                                                       \
    do {                                                                                                               \
        if (!(guardia).Attivo()) {                                                                                     \
            if (qgetenv("CI") == QByteArray("true"))                                                                   \
                FAIL() << "locale it_IT.UTF-8 assente: scripts/dipendenze.sh lo genera";                               \
            GTEST_SKIP() << "locale it_IT.UTF-8 assente";                                                              \
        }                                                                                                              \
    } while (false)
