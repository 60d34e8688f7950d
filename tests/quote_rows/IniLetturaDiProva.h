#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Globali.h"

// The terminal's and the common INI files in a folder of their own, for the reader file's parameter sets of one
// test: the program reads them from there until the test ends.
class IniLetturaDiProva {
public:
    IniLetturaDiProva() {
        auto& g = shell::globali();
        g.gsIniTerminale = m_cartella.filePath(QStringLiteral("brenvo.ini"));
        g.gsIniComune = m_cartella.filePath(QStringLiteral("comune.ini"));
    }
    ~IniLetturaDiProva() {
        auto& g = shell::globali();
        g.gsIniTerminale.clear();
        g.gsIniComune.clear();
    }
    IniLetturaDiProva(const IniLetturaDiProva&) = delete;
    IniLetturaDiProva& operator=(const IniLetturaDiProva&) = delete;

    bool valido() const { return m_cartella.isValid(); }
    // Writes the terminal's INI file.
    void Scrivi(const QByteArray& testo) {
        QFile f(m_cartella.filePath(QStringLiteral("brenvo.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }

private:
    QTemporaryDir m_cartella;
};
