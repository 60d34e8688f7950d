#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

// The cells of a grid's rows held compactly, column by column: a column whose values are all of one number
// type keeps the bare numbers, a column of texts keeps for each cell the place of its text in one list of the
// texts read (a text the column repeats held once), any other column keeps its values as they are. Every cell reads
// back as the value it was given, of the same type, Null (of the type the reading gave it) included.
class CelleRighe {
public:
    void Azzera(int colonne);
    int Righe() const { return m_righe; }
    int Colonne() const { return int(m_colonne.size()); }

    // Adds a row; `valore(c)` gives the value of column c.
    template <typename F> void Aggiungi(F&& valore) {
        for (int c = 0; c < Colonne(); ++c)
            aggiungi(m_colonne[std::size_t(c)], valore(c));
        ++m_righe;
    }
    // Adds the record an SQLite statement stands on, each cell as PassoSqlite::ValoreDi gives it, without making a
    // variant of it: numbers go straight to their columns, and a text the column has already met is found by its
    // bytes, without being decoded again.
    void AggiungiDaSqlite(sqlite3_stmt* istruzione);
    // Drops the rows from `righe` on.
    void Tronca(int righe);
    // Replaces every cell of a row.
    void SostituisciRiga(int riga, const std::vector<QVariant>& valori);
    // Takes a row out; the rows after it move up one place.
    void TogliRiga(int riga);
    // Puts a row at `riga` (0 to Righe()); the rows from there move down one place.
    void InserisciRiga(int riga, const std::vector<QVariant>& valori);
    // Adds `quanto` to the numbers of column `colonna` from row `da` to the last (Null cells stay Null).
    void SommaNumeri(int colonna, int da, double quanto);
    // Numbers column `colonna` 1, 2, 3 ... from the first row to the last.
    void Numera(int colonna);

    QVariant Valore(int riga, int colonna) const;
    // The cell as a number (QVariant::toDouble), without making its value.
    double Numero(int riga, int colonna) const;

private:
    enum class Tipo : std::uint8_t { Vuota, Intera, Decimale, Testo, Varia };
    struct Colonna {
        Tipo tipo = Tipo::Vuota;
        QMetaType metaTipo;  // the values' type (Intera, Decimale, Testo)
        QMetaType tipoNullo; // the type of the Null cells; invalid until one is met
        bool nulloVisto = false;
        std::vector<qint64> interi;
        std::vector<double> decimali;
        std::vector<qint32> testi;       // place in m_testi; kNullo for Null
        std::vector<std::uint8_t> nulli; // numbers: 1 for a Null cell
        std::vector<QVariant> varie;
        // A column of texts looks each new text up among those read while its first texts repeat: one whose first
        // texts are nearly all different (descriptions, notes) adds each text as it comes, unlooked for.
        bool raccoglie = true;
        int testiLetti = 0, testiRipetuti = 0;
        // The bytes of the last text read from SQLite and its place in m_testi (kNullo: none yet).
        std::string ultimoUtf8;
        qint32 ultimaPosizioneUtf8 = -1;
        // `f` on each of the column's vectors: a row taken away or put in moves them all alike.
        template <typename F> void OgniVettore(F&& f) {
            f(interi);
            f(decimali);
            f(nulli);
            f(testi);
            f(varie);
        }
    };
    static constexpr qint32 kNullo = -1;
    // The texts a column reads before it is known whether it repeats them, and the least share of repeats (1 in
    // kQuotaRipetuti) that keeps it looking them up.
    static constexpr int kCampioneTesti = 256;
    static constexpr int kQuotaRipetuti = 8;

    void aggiungi(Colonna& colonna, const QVariant& valore);
    void comeVarie(Colonna& colonna);
    void imposta(Colonna& colonna, int riga, const QVariant& valore);
    QVariant valore(const Colonna& colonna, int riga) const;
    qint32 testo(Colonna& colonna, const QString& t);
    qint32 testoUtf8(Colonna& colonna, const char* byte, int n);
    // Counts a text read as not met before; false when the column stops looking its texts up.
    bool nuovoTestoDaCercare(Colonna& colonna);
    // A Null read from SQLite added straight, when the column takes it as it is.
    bool nulloSqlite(Colonna& colonna);
    static bool intero(int tipo);

    std::vector<Colonna> m_colonne;
    int m_righe = 0;
    std::vector<QString> m_testi;
    QHash<QString, qint32> m_posizioni;
    QHash<QByteArray, qint32> m_posizioniUtf8; // the texts read from SQLite, by their bytes
};
