#pragma once

#include <QSqlDatabase>
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <limits>
#include <string>

// The engines a benchmark runs on: SQLite always, PostgreSQL when the QUOTIX_PG_* variables name a server
// (the one scripts/postgres-prova.sh starts, with its template database "quotix_modello").
enum class MotoreBench { SQLite, PostgreSQL };

const char* NomeMotore(MotoreBench motore);
bool PostgresDisponibile();

// A fresh database for one benchmark: an SQLite file in a temporary folder, or a PostgreSQL database copied
// from the server's template and dropped at the end. With `conSchema` it holds the company schema.
// A database that cannot be made stops the run with a message.
class DittaBench {
public:
    DittaBench(MotoreBench motore, bool conSchema);
    ~DittaBench();
    DittaBench(const DittaBench&) = delete;
    DittaBench& operator=(const DittaBench&) = delete;

    MotoreBench motore() const { return m_motore; }
    // The connection that prepared the database, open for the benchmark's own statements.
    QSqlDatabase db() const;
    // The connect text the connection manager opens the database with.
    const QString& testoConnessione() const { return m_testoConnessione; }

    // Runs `riempi` in one transaction on db(), then (PostgreSQL) gathers the planner's statistics.
    void Riempi(const std::function<void(QSqlDatabase&)>& riempi) const;
    // Runs one statement on db(); a failure stops the run with the database's message.
    void Esegui(const QString& sql) const;

private:
    MotoreBench m_motore;
    QString m_nomeConnessione;
    QString m_testoConnessione;
    QString m_cartella;
    QString m_databasePg;
};

// Registers `corpo` as "nome/SQLite" and, when a server is configured, as "nome/PostgreSQL".
void RegistraSuMotori(const char* nome, void (*corpo)(benchmark::State&, MotoreBench));

// The two sides of a comparison timed in the same run, one after the other at each iteration. Pubblica sets
// the counters "rapporto" (best time of the measured side over the best time of the reference: the figure
// least disturbed by other work on the machine) and "rapporto_medio" (total over total).
class Confronto {
public:
    template <typename F> void Misura(F&& f) {
        aggiungi(secondi(f), m_misura, m_migliorMisura);
        ++m_volteMisura;
    }
    template <typename F> void Riferimento(F&& f) { aggiungi(secondi(f), m_riferimento, m_migliorRiferimento); }
    // `nome`, when given, is added to the counters' names ("rapporto_apertura").
    void Pubblica(benchmark::State& stato, const std::string& nome = std::string()) const;
    // The measured side's own times: "<nome>_migliore_ms" (the best run) and "<nome>_media_ms" (the mean of the
    // runs, which counts the slow ones a user meets as well).
    void PubblicaTempi(benchmark::State& stato, const std::string& nome) const;

private:
    template <typename F> static double secondi(F& f) {
        const auto inizio = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    static void aggiungi(double t, double& totale, double& migliore) {
        totale += t;
        if (t < migliore)
            migliore = t;
    }

    double m_misura = 0, m_riferimento = 0;
    int m_volteMisura = 0;
    double m_migliorMisura = std::numeric_limits<double>::max();
    double m_migliorRiferimento = std::numeric_limits<double>::max();
};
