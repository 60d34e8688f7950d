/*
 * Stores grid cells column by column, each column in the tightest form that still gives back value
 * and type. A column starts as Vuota, takes its kind from its first value that is not Null, and
 * falls back to Varia when a cell does not fit; a Varia column stays so until Azzera. The texts of
 * all columns share m_testi, and the cells hold places in it. New cells come in through aggiungi,
 * or from SQLite by a shortcut that leaves the unusual ones to aggiungi, while imposta overwrites
 * cells already there. Between calls, the vectors a column uses hold m_righe cells.
 */
#include "CelleRighe.h"

#include <algorithm>

#include <sqlite3.h>

#include "PassoSqlite.h"

// Columns, texts and both lookup tables must be emptied together: cells, table values and
// ultimaPosizioneUtf8 are places in m_testi, and one left behind would point at another text. The
// fresh Colonna also starts its count of repeats anew. A negative count gives no columns.
void CelleRighe::Azzera(int colonne) {
    m_colonne.assign(std::size_t(qMax(0, colonne)), Colonna());
    m_righe = 0;
    m_testi.clear();
    m_posizioni.clear();
    m_posizioniUtf8.clear();
}

// Each of these types fits whole in a qint64. ULongLong is not among them, since its upper half
// would not fit, so a column of such values becomes Varia.
bool CelleRighe::intero(int tipo) {
    return tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short ||
           tipo == QMetaType::UInt || tipo == QMetaType::UShort;
}

// Gives the place of `t` in m_testi, adding the text only when neither the column's last cell nor
// the lookup has it. The table is shared, so a text first met in another column is found too.
qint32 CelleRighe::testo(Colonna& colonna, const QString& t) {
    // The column's last text first, unhashed: rows often repeat the one before (the unit, the VAT code, blanks).
    if (!colonna.testi.empty()) {
        const qint32 ultimo = colonna.testi.back();
        if (ultimo != kNullo && m_testi[std::size_t(ultimo)] == t) {
            ++colonna.testiLetti;
            ++colonna.testiRipetuti;
            return ultimo;
        }
    }
    const qint32 posizione = qint32(m_testi.size());
    if (colonna.raccoglie) {
        const auto it = m_posizioni.constFind(t);
        if (it != m_posizioni.constEnd()) {
            ++colonna.testiLetti;
            ++colonna.testiRipetuti;
            return it.value();
        }
        // The place was taken before the push below, so it is already the one the new text will
        // get.
        if (nuovoTestoDaCercare(colonna))
            m_posizioni.insert(t, posizione);
    }
    m_testi.push_back(t);
    return posizione;
}

// The share of repeats is tested from the 256th text on. With 31 repeats among 256 texts, 31 * 8 =
// 248 is below 256 and the lookups stop; with 32 the product is 256 and they go on. Only Azzera
// makes a stopped column look its texts up again.
bool CelleRighe::nuovoTestoDaCercare(Colonna& colonna) {
    ++colonna.testiLetti;
    if (colonna.testiLetti >= kCampioneTesti && colonna.testiRipetuti * kQuotaRipetuti < colonna.testiLetti)
        colonna.raccoglie = false;
    return colonna.raccoglie;
}

// Follows the steps of testo on the raw bytes, so a text that is found costs no decoding. It has
// its own table, so a text that came in both ways can stand twice in m_testi; this takes room but
// changes no cell.
qint32 CelleRighe::testoUtf8(Colonna& colonna, const char* byte, int n) {
    const std::string_view letto(byte, std::size_t(n));
    if (colonna.ultimaPosizioneUtf8 != kNullo && colonna.ultimoUtf8 == letto) {
        ++colonna.testiLetti;
        ++colonna.testiRipetuti;
        return colonna.ultimaPosizioneUtf8;
    }
    qint32 posizione = qint32(m_testi.size());
    bool trovato = false;
    if (colonna.raccoglie) {
        // fromRawData wraps the bytes without copying them, which is enough for a lookup. The key
        // inserted below is a real copy, because the table outlives SQLite's buffer.
        const auto it = m_posizioniUtf8.constFind(QByteArray::fromRawData(byte, n));
        if (it != m_posizioniUtf8.constEnd()) {
            ++colonna.testiLetti;
            ++colonna.testiRipetuti;
            posizione = it.value();
            trovato = true;
        } else if (nuovoTestoDaCercare(colonna)) {
            m_posizioniUtf8.insert(QByteArray(byte, n), posizione);
        }
    }
    if (!trovato)
        m_testi.push_back(PassoSqlite::Testo(byte, n));
    // Kept for every text, found or new, even when the column has stopped its lookups, so a run of
    // equal cells still ends at the comparison above.
    colonna.ultimoUtf8.assign(letto);
    colonna.ultimaPosizioneUtf8 = posizione;
    return posizione;
}

// False sends the Null through aggiungi: the column's first Null, which settles tipoNullo, a
// column whose Nulls are of another type, or a Varia column. Number columns push a 0 as filler so
// that their numbers and nulli stay equally long. A Vuota column stores nothing, since the row
// count covers the cell.
bool CelleRighe::nulloSqlite(Colonna& colonna) {
    // the Null SQLite gives is a Null text, as the column has already met it
    if (!colonna.nulloVisto || colonna.tipoNullo != QMetaType::fromType<QString>())
        return false;
    switch (colonna.tipo) {
    case Tipo::Vuota:
        return true;
    case Tipo::Intera:
        colonna.interi.push_back(0);
        colonna.nulli.push_back(1);
        return true;
    case Tipo::Decimale:
        colonna.decimali.push_back(0);
        colonna.nulli.push_back(1);
        return true;
    case Tipo::Testo:
        colonna.testi.push_back(kNullo);
        return true;
    case Tipo::Varia:
        return false;
    }
    return false;
}

void CelleRighe::AggiungiDaSqlite(sqlite3_stmt* s) {
    for (int c = 0; c < Colonne(); ++c) {
        Colonna& colonna = m_colonne[std::size_t(c)];
        // the cells a column holds bare; anything else (the column's first value, a value of another kind, a
        // blob) goes the variant's way
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER:
            // Only a qlonglong column takes the number bare, because in an Int column it would
            // read back as an int. `continue` goes on to the next column, while `break` leads to
            // aggiungi below.
            if (colonna.tipo == Tipo::Intera && colonna.metaTipo == QMetaType::fromType<qlonglong>()) {
                colonna.interi.push_back(sqlite3_column_int64(s, c));
                colonna.nulli.push_back(0);
                continue;
            }
            break;
        case SQLITE_FLOAT:
            if (colonna.tipo == Tipo::Decimale) {
                colonna.decimali.push_back(sqlite3_column_double(s, c));
                colonna.nulli.push_back(0);
                continue;
            }
            break;
        case SQLITE_TEXT:
            if (colonna.tipo == Tipo::Testo) {
                // The text is asked for before its length, so that sqlite3_column_bytes counts the
                // bytes of this UTF-8 form. The type was read earlier still, because a conversion
                // can make it unreliable.
                const auto* byte = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                colonna.testi.push_back(testoUtf8(colonna, byte, sqlite3_column_bytes(s, c)));
                continue;
            }
            break;
        case SQLITE_NULL:
            if (nulloSqlite(colonna))
                continue;
            break;
        default:
            break;
        }
        aggiungi(colonna, PassoSqlite::ValoreDi(s, c));
    }
    // Raised after the last column: while the cells go in, m_righe is the number each column held
    // before this row, and aggiungi counts on that.
    ++m_righe;
}

// The column becomes a list of values as they are: every cell read so far keeps its value.
void CelleRighe::comeVarie(Colonna& colonna) {
    if (colonna.tipo == Tipo::Varia)
        return;
    std::vector<QVariant> varie;
    // A Vuota column has no vector to measure, so its cells are counted by m_righe.
    const int celle = colonna.tipo == Tipo::Intera     ? int(colonna.interi.size())
                      : colonna.tipo == Tipo::Decimale ? int(colonna.decimali.size())
                      : colonna.tipo == Tipo::Testo    ? int(colonna.testi.size())
                                                       : m_righe;
    varie.reserve(std::size_t(celle));
    for (int r = 0; r < celle; ++r)
        varie.push_back(valore(colonna, r));
    // The typed vectors are emptied and the kind changed only after the copy, because valore reads
    // the old cells through them.
    colonna.varie = std::move(varie);
    colonna.interi = {};
    colonna.decimali = {};
    colonna.testi = {};
    colonna.nulli = {};
    colonna.tipo = Tipo::Varia;
}

// Settles the column's Null type or kind, turns it to Varia if the cell does not fit, then stores
// the cell. For example, 5 and 6 as qlonglong make an Intera column; a double 2.5 after them turns
// it to Varia, where 5 and 6 are still qlonglong.
void CelleRighe::aggiungi(Colonna& colonna, const QVariant& valore) {
    const bool nullo = valore.isNull();
    if (nullo) {
        if (colonna.tipo != Tipo::Varia && !colonna.nulloVisto) {
            colonna.tipoNullo = valore.metaType();
            colonna.nulloVisto = true;
        } else if (colonna.tipoNullo != valore.metaType()) {
            comeVarie(colonna); // Nulls of different types: each kept as read
        }
    } else if (colonna.tipo == Tipo::Vuota) {
        // the first value tells the column's kind; the Null cells before it are written in that kind
        const int tipo = valore.metaType().id();
        // A null QString in a variant that is not Null stays out of Testo: QString's == takes null
        // and empty as equal, so the search for repeats could give one back for the other.
        const bool testoPieno = tipo == QMetaType::QString && !valore.toString().isNull();
        colonna.tipo = intero(tipo)                ? Tipo::Intera
                       : tipo == QMetaType::Double ? Tipo::Decimale
                       : testoPieno                ? Tipo::Testo
                                                   : Tipo::Varia;
        colonna.metaTipo = valore.metaType();
        const QVariant vuoto = QVariant(colonna.tipoNullo);
        // Two Nulls followed by 7 give interi 0, 0 and nulli 1, 1 here; the 7 itself is stored by
        // the last switch, which makes three cells.
        for (int r = 0; r < m_righe; ++r)
            switch (colonna.tipo) {
            case Tipo::Intera:
                colonna.interi.push_back(0);
                colonna.nulli.push_back(1);
                break;
            case Tipo::Decimale:
                colonna.decimali.push_back(0);
                colonna.nulli.push_back(1);
                break;
            case Tipo::Testo:
                colonna.testi.push_back(kNullo);
                break;
            default:
                colonna.varie.push_back(vuoto);
                break;
            }
    } else if (colonna.tipo != Tipo::Varia &&
               (valore.metaType() != colonna.metaTipo ||
                (colonna.tipo == Tipo::Testo && static_cast<const QString*>(valore.constData())->isNull()))) {
        comeVarie(colonna);
    }
    switch (colonna.tipo) {
    case Tipo::Vuota:
        return; // every cell Null of the one type: nothing to keep but their number
    case Tipo::Intera:
        colonna.interi.push_back(nullo ? 0 : valore.toLongLong());
        colonna.nulli.push_back(nullo ? 1 : 0);
        return;
    case Tipo::Decimale:
        colonna.decimali.push_back(nullo ? 0 : valore.toDouble());
        colonna.nulli.push_back(nullo ? 1 : 0);
        return;
    case Tipo::Testo:
        colonna.testi.push_back(nullo ? kNullo : testo(colonna, *static_cast<const QString*>(valore.constData())));
        return;
    case Tipo::Varia:
        colonna.varie.push_back(valore);
        return;
    }
}

// Each column keeps its kind, and m_testi is left alone: a dropped cell was only a place in it,
// and other cells or the lookup tables may still use the text.
void CelleRighe::Tronca(int righe) {
    if (righe >= m_righe)
        return;
    for (Colonna& c : m_colonne) {
        const auto n = std::size_t(qMax(0, righe));
        switch (c.tipo) {
        case Tipo::Vuota:
            break;
        case Tipo::Intera:
            c.interi.resize(n);
            c.nulli.resize(n);
            break;
        case Tipo::Decimale:
            c.decimali.resize(n);
            c.nulli.resize(n);
            break;
        case Tipo::Testo:
            c.testi.resize(n);
            break;
        case Tipo::Varia:
            c.varie.resize(n);
            break;
        }
    }
    m_righe = qMax(0, righe);
}

// Overwrites a cell that exists. Unlike aggiungi, it picks no kind for a Vuota column: a value
// that is not Null turns the column to Varia, with a Null written for each row before `riga` is
// set. A Null fits a column that has met none or whose Nulls are of the same type.
void CelleRighe::imposta(Colonna& colonna, int riga, const QVariant& v) {
    const bool nullo = v.isNull();
    if (nullo && !colonna.nulloVisto && colonna.tipo != Tipo::Varia) {
        colonna.tipoNullo = v.metaType();
        colonna.nulloVisto = true;
    }
    const bool stessoTipo =
        nullo ? (colonna.tipoNullo == v.metaType() && colonna.tipo != Tipo::Varia)
              : (colonna.tipo != Tipo::Vuota && colonna.tipo != Tipo::Varia && v.metaType() == colonna.metaTipo &&
                 !(colonna.tipo == Tipo::Testo && static_cast<const QString*>(v.constData())->isNull()));
    // Must come before the switch, which chooses the vector by the kind the column has by then. On
    // a column already Varia the call changes nothing.
    if (!stessoTipo)
        comeVarie(colonna);
    switch (colonna.tipo) {
    case Tipo::Vuota:
        return;
    case Tipo::Intera:
        colonna.interi[std::size_t(riga)] = nullo ? 0 : v.toLongLong();
        colonna.nulli[std::size_t(riga)] = nullo ? 1 : 0;
        return;
    case Tipo::Decimale:
        colonna.decimali[std::size_t(riga)] = nullo ? 0 : v.toDouble();
        colonna.nulli[std::size_t(riga)] = nullo ? 1 : 0;
        return;
    case Tipo::Testo:
        colonna.testi[std::size_t(riga)] = nullo ? kNullo : testo(colonna, *static_cast<const QString*>(v.constData()));
        return;
    case Tipo::Varia:
        colonna.varie[std::size_t(riga)] = v;
        return;
    }
}

// Columns beyond the end of `valori` get an invalid QVariant in place of what they held. That Null
// has no type, so a column whose Nulls are of type QString becomes Varia.
void CelleRighe::SostituisciRiga(int riga, const std::vector<QVariant>& valori) {
    if (riga < 0 || riga >= m_righe)
        return;
    for (int c = 0; c < Colonne(); ++c)
        imposta(m_colonne[std::size_t(c)], riga, c < int(valori.size()) ? valori[std::size_t(c)] : QVariant());
}

// Makes the variant again from the bare cell. The type has to come back as it was given, because
// comeVarie copies the cells through here and would otherwise fix the wrong type for good.
QVariant CelleRighe::valore(const Colonna& colonna, int riga) const {
    const auto r = std::size_t(riga);
    switch (colonna.tipo) {
    case Tipo::Vuota:
        return QVariant(colonna.tipoNullo);
    case Tipo::Intera: {
        if (colonna.nulli[r])
            return QVariant(colonna.tipoNullo);
        const qint64 n = colonna.interi[r];
        if (colonna.metaTipo.id() == QMetaType::LongLong)
            return QVariant(qlonglong(n));
        if (colonna.metaTipo.id() == QMetaType::Int)
            return QVariant(int(n));
        // The remaining whole types are built wide and then converted back to the column's own
        // type.
        QVariant v{qlonglong(n)};
        v.convert(colonna.metaTipo);
        return v;
    }
    case Tipo::Decimale:
        return colonna.nulli[r] ? QVariant(colonna.tipoNullo) : QVariant(colonna.decimali[r]);
    case Tipo::Testo:
        return colonna.testi[r] == kNullo ? QVariant(colonna.tipoNullo)
                                          : QVariant(m_testi[std::size_t(colonna.testi[r])]);
    case Tipo::Varia:
        return colonna.varie[r];
    }
    return QVariant();
}

QVariant CelleRighe::Valore(int riga, int colonna) const {
    if (riga < 0 || riga >= m_righe || colonna < 0 || colonna >= Colonne())
        return QVariant();
    return valore(m_colonne[std::size_t(colonna)], riga);
}

// Row and column index the vectors directly, without the range test of Valore, so the caller must
// pass a cell that exists. A Null in a number column counts as 0.
double CelleRighe::Numero(int riga, int colonna) const {
    const Colonna& c = m_colonne[std::size_t(colonna)];
    const auto r = std::size_t(riga);
    if (c.tipo == Tipo::Intera)
        return c.nulli[r] ? 0.0 : double(c.interi[r]);
    if (c.tipo == Tipo::Decimale)
        return c.nulli[r] ? 0.0 : c.decimali[r];
    return valore(c, riga).toDouble();
}

namespace {

template <typename T> void togli(std::vector<T>& v, int riga) {
    // The vectors that the column's kind does not use are empty, and this test passes over them.
    if (riga < int(v.size()))
        v.erase(v.begin() + riga);
}

// The cell just added last goes to `riga`, the ones from there move down.
template <typename T> void spostaUltima(std::vector<T>& v, int riga) {
    // With `riga` 1, the cells a, b, c, X become a, X, b, c. When X already belongs last, nothing
    // moves.
    if (riga < int(v.size()))
        std::rotate(v.begin() + riga, v.end() - 1, v.end());
}

} // namespace

void CelleRighe::TogliRiga(int riga) {
    if (riga < 0 || riga >= m_righe)
        return;
    for (Colonna& c : m_colonne)
        c.OgniVettore([riga](auto& v) { togli(v, riga); });
    // For a Vuota column this is the whole removal, as it has no stored cells to erase.
    --m_righe;
}

void CelleRighe::InserisciRiga(int riga, const std::vector<QVariant>& valori) {
    if (riga < 0 || riga > m_righe)
        return;
    // The row is appended first, so that aggiungi settles kinds and Nulls as for any new row, and
    // the rotation then only moves cells. `riga` may equal the old row count, which leaves the row
    // last.
    Aggiungi([&valori](int c) { return c < int(valori.size()) ? valori[std::size_t(c)] : QVariant(); });
    for (Colonna& c : m_colonne)
        c.OgniVettore([riga](auto& v) { spostaUltima(v, riga); });
}

void CelleRighe::SommaNumeri(int colonna, int da, double quanto) {
    if (colonna < 0 || colonna >= Colonne())
        return;
    Colonna& c = m_colonne[std::size_t(colonna)];
    for (int r = qMax(0, da); r < m_righe; ++r) {
        const auto i = std::size_t(r);
        if (c.tipo == Tipo::Intera) {
            if (!c.nulli[i])
                c.interi[i] += qint64(quanto);
        } else if (c.tipo == Tipo::Decimale) {
            if (!c.nulli[i])
                c.decimali[i] += quanto;
        } else {
            // Other cells are read as a double and written back as one, so a Testo column becomes
            // Varia at its first cell that is not Null: the text "3" plus 2 becomes the number 5.
            const QVariant v = valore(c, r);
            if (!v.isNull())
                imposta(c, r, QVariant(v.toDouble() + quanto));
        }
    }
}

void CelleRighe::Numera(int colonna) {
    if (colonna < 0 || colonna >= Colonne())
        return;
    Colonna& c = m_colonne[std::size_t(colonna)];
    for (int r = 0; r < m_righe; ++r) {
        if (c.tipo == Tipo::Intera) {
            // Null cells are numbered too, so their mark must be cleared or they would still read
            // as Null. The number reads back in the column's own type.
            c.interi[std::size_t(r)] = r + 1;
            c.nulli[std::size_t(r)] = 0;
        } else if (c.tipo == Tipo::Decimale) {
            c.decimali[std::size_t(r)] = r + 1;
            c.nulli[std::size_t(r)] = 0;
        } else {
            // A Vuota or Testo column turns to Varia at the first row and holds ints from then on.
            imposta(c, r, QVariant(r + 1));
        }
    }
}
