#pragma once

#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

// The cells of a record-set's rows, row after row. What SQLite hands out is kept as it comes (a number, or the
// bytes of a text) and becomes a QVariant only when it is read: a big record-set costs one small cell per value,
// not a variant and a text of its own for every value. Any other value (a row the program writes, another
// driver's value) is kept as its variant. A value reads exactly as the Qt driver gives it.
// Cells and texts live in blocks of one size that never move; the blocks of a record-set that goes are kept (up
// to a bound) for the next one, so that a record-set read again and again writes into memory the process
// already has instead of fresh pages the system must find and clear each time.
class CelleRecordset {
public:
    // The size of a block.
    static constexpr std::size_t kByteBlocco = 64 * 1024;

    CelleRecordset() = default;
    ~CelleRecordset();
    CelleRecordset(const CelleRecordset&) = delete;
    CelleRecordset& operator=(const CelleRecordset&) = delete;

    // No rows, `colonne` values a row.
    void Azzera(int colonne);
    int Righe() const { return m_colonne > 0 ? int(m_numero / std::size_t(m_colonne)) : 0; }

    // Appends the record an SQLite statement stands on.
    void AggiungiDaSqlite(sqlite3_stmt* istruzione);
    // Appends a row of `valori` (one per column).
    void AggiungiValori(const std::vector<QVariant>& valori);
    // Appends a row of the values `valore(colonna)` gives.
    template <typename F> void Aggiungi(F&& valore) {
        for (int c = 0; c < m_colonne; ++c)
            aggiungiVariante(valore(c));
    }

    QVariant Valore(int riga, int colonna) const;
    // The cell as a number, without making its value, when SQLite stored a number there (Null: 0); nothing
    // otherwise.
    std::optional<double> Numero(int riga, int colonna) const;
    void Imposta(int riga, int colonna, const QVariant& valore);
    void Rimuovi(int riga);

private:
    enum class Tipo : unsigned char { Nullo, Intero, Doppio, Testo, Variante };
    struct Cella {
        union {
            qint64 intero;
            double doppio;
            const char* testo;
            std::size_t variante;
        };
        int byte; // of a text
        Tipo tipo;
    };

    static constexpr std::size_t kCelleBlocco = kByteBlocco / sizeof(Cella);
    Cella& cella(std::size_t i) { return m_pagine[i / kCelleBlocco][i % kCelleBlocco]; }
    const Cella& cella(std::size_t i) const { return m_pagine[i / kCelleBlocco][i % kCelleBlocco]; }
    std::size_t indice(int riga, int colonna) const {
        return std::size_t(riga) * std::size_t(m_colonne) + std::size_t(colonna);
    }
    void aggiungiCella(const Cella& c);
    void aggiungiVariante(const QVariant& valore);
    // A copy of `n` bytes that stays where it is until the cells go.
    const char* copia(const char* byte, int n);
    void rendiBlocchi();

    int m_colonne = 0;
    std::vector<Cella*> m_pagine; // blocks of cells
    std::size_t m_numero = 0;     // cells
    std::vector<QVariant> m_varianti;
    std::vector<char*> m_blocchiTesto;
    std::vector<std::unique_ptr<char[]>> m_testiLunghi; // a text longer than a quarter of a block
    char* m_libero = nullptr;
    std::size_t m_restanti = 0;
};
