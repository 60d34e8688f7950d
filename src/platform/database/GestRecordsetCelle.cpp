/*
 * Stores the values of a record-set row after row in blocks of one size and gives them back as
 * variants or numbers. The blocks come from one pool for the whole process, guarded by a mutex,
 * and go back when the cells are reset or destroyed. A cell is found by its running index, row
 * times columns plus column, so rows are appended whole and only after Azzera has set the column
 * count. A text cell points to bytes that stay put until the reset; a variant cell holds an index
 * into m_varianti.
 */
#include "GestRecordsetCelle.h"

#include <cstring>
#include <mutex>

#include <sqlite3.h>

#include "PassoSqlite.h"

namespace {

constexpr std::size_t kBlocco = CelleRecordset::kByteBlocco;
// The blocks kept once their record-sets have gone: 16 MB, the cells and texts of some 200,000 rows of a few
// columns. A bigger record-set hands the rest back to the system.
constexpr std::size_t kBlocchiTenuti = 256;

class ScortaBlocchi {
public:
    // A pooled block still holds what its last user wrote, so callers write before they read. The
    // allocation stands outside the lock, so other threads do not wait for it.
    char* Prendi() {
        {
            const std::lock_guard<std::mutex> guardia(m_mutex);
            if (!m_liberi.empty()) {
                char* blocco = m_liberi.back();
                m_liberi.pop_back();
                return blocco;
            }
        }
        return new char[kBlocco]; // left unwritten: only what is copied in is touched
    }
    void Rendi(char* blocco) {
        {
            const std::lock_guard<std::mutex> guardia(m_mutex);
            if (m_liberi.size() < kBlocchiTenuti) {
                m_liberi.push_back(blocco);
                return;
            }
        }
        delete[] blocco;
    }

private:
    std::mutex m_mutex;
    std::vector<char*> m_liberi;
};

// Never destroyed: a record-set that outlives the others at the program's end still hands its blocks back.
ScortaBlocchi& scorta() {
    // C++ runs this initialisation once even when several threads get here together.
    static ScortaBlocchi* s = new ScortaBlocchi;
    return *s;
}

} // namespace

CelleRecordset::~CelleRecordset() {
    rendiBlocchi();
}

// Long texts have sizes of their own, so they are freed by their unique_ptr instead of joining the
// pool. Every text pointer held by a cell is dead after this call.
void CelleRecordset::rendiBlocchi() {
    for (Cella* pagina : m_pagine)
        scorta().Rendi(reinterpret_cast<char*>(pagina));
    for (char* blocco : m_blocchiTesto)
        scorta().Rendi(blocco);
    m_pagine.clear();
    m_blocchiTesto.clear();
    m_testiLunghi.clear();
    m_libero = nullptr;
    m_restanti = 0;
}

void CelleRecordset::Azzera(int colonne) {
    rendiBlocchi();
    m_colonne = colonne;
    m_numero = 0;
    m_varianti.clear();
}

void CelleRecordset::aggiungiCella(const Cella& c) {
    // With cells of 16 bytes a page holds 65536 / 16 = 4096 of them, so the cell of index 4096
    // opens the second page. After Rimuovi the count is below the capacity and the pages already
    // there are filled first.
    if (m_numero == m_pagine.size() * kCelleBlocco)
        m_pagine.push_back(reinterpret_cast<Cella*>(scorta().Prendi()));
    cella(m_numero++) = c;
}

// With 100 bytes left, a text of 300 starts a new block and those 100 stay unused; a text of
// 20,000 is over 65536 / 4 = 16384 and gets its own allocation.
const char* CelleRecordset::copia(const char* byte, int n) {
    const std::size_t lunghezza = std::size_t(n);
    if (lunghezza > m_restanti) {
        if (lunghezza > kBlocco / 4) { // the rest of the current block stays for the shorter texts
            m_testiLunghi.emplace_back(new char[lunghezza]);
            std::memcpy(m_testiLunghi.back().get(), byte, lunghezza);
            return m_testiLunghi.back().get();
        }
        m_blocchiTesto.push_back(scorta().Prendi());
        m_libero = m_blocchiTesto.back();
        m_restanti = kBlocco;
    }
    char* posto = m_libero;
    std::memcpy(posto, byte, lunghezza);
    m_libero += lunghezza;
    m_restanti -= lunghezza;
    return posto;
}

void CelleRecordset::AggiungiDaSqlite(sqlite3_stmt* s) {
    for (int c = 0; c < m_colonne; ++c) {
        Cella nuova{};
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER:
            nuova.tipo = Tipo::Intero;
            nuova.intero = sqlite3_column_int64(s, c);
            break;
        case SQLITE_FLOAT:
            nuova.tipo = Tipo::Doppio;
            nuova.doppio = sqlite3_column_double(s, c);
            break;
        case SQLITE_NULL:
            nuova.tipo = Tipo::Nullo;
            break;
        case SQLITE_TEXT: {
            // The text is asked for before its length, because the call may convert the value and
            // the length must be that of the converted bytes. SQLite's pointer dies at the next
            // step, hence the copy.
            const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            nuova.tipo = Tipo::Testo;
            nuova.byte = sqlite3_column_bytes(s, c);
            nuova.testo = copia(testo, nuova.byte);
            break;
        }
        default:
            // This call adds the cell itself; falling through to aggiungiCella would add a second
            // one and shift every later value by a column.
            aggiungiVariante(PassoSqlite::ValoreDi(s, c));
            continue;
        }
        aggiungiCella(nuova);
    }
}

// The vector must hold at least one value per column: it is indexed without a check.
void CelleRecordset::AggiungiValori(const std::vector<QVariant>& valori) {
    for (int c = 0; c < m_colonne; ++c)
        aggiungiVariante(valori[std::size_t(c)]);
}

void CelleRecordset::aggiungiVariante(const QVariant& valore) {
    Cella nuova{};
    nuova.tipo = Tipo::Variante;
    nuova.variante = m_varianti.size();
    m_varianti.push_back(valore);
    aggiungiCella(nuova);
}

QVariant CelleRecordset::Valore(int riga, int colonna) const {
    const Cella& c = cella(indice(riga, colonna));
    switch (c.tipo) {
    case Tipo::Intero:
        return QVariant(c.intero);
    case Tipo::Doppio:
        return QVariant(c.doppio);
    case Tipo::Nullo:
        // SQLite's Null carries no column type, so it becomes a null text: isValid() is true and
        // isNull() is true, and readers have to test both.
        return QVariant(QMetaType::fromType<QString>());
    case Tipo::Testo:
        return QVariant(PassoSqlite::Testo(c.testo, c.byte));
    default:
        return m_varianti[c.variante];
    }
}

// Text and variant cells give nothing even when they hold a number; the caller then reads the
// value and converts it.
std::optional<double> CelleRecordset::Numero(int riga, int colonna) const {
    const Cella& c = cella(indice(riga, colonna));
    switch (c.tipo) {
    case Tipo::Intero:
        return double(c.intero);
    case Tipo::Doppio:
        return c.doppio;
    case Tipo::Nullo:
        return 0.0;
    default:
        return std::nullopt;
    }
}

void CelleRecordset::Imposta(int riga, int colonna, const QVariant& valore) {
    Cella& c = cella(indice(riga, colonna));
    // A cell already turned into a variant reuses its slot, so repeated edits of one field do not
    // make m_varianti grow.
    if (c.tipo == Tipo::Variante) {
        m_varianti[c.variante] = valore;
        return;
    }
    c.tipo = Tipo::Variante;
    c.variante = m_varianti.size();
    m_varianti.push_back(valore);
}

void CelleRecordset::Rimuovi(int riga) {
    // the rows after it move up one place
    const std::size_t passo = std::size_t(m_colonne);
    // With 3 columns and 4 rows, removing row 1 copies cells 6 to 11 over cells 3 to 8 and the
    // count drops from 12 to 9. The removed row's variants stay in m_varianti, because other cells
    // hold indices into it.
    for (std::size_t i = indice(riga, 0); i + passo < m_numero; ++i)
        cella(i) = cella(i + passo);
    m_numero -= passo;
}
