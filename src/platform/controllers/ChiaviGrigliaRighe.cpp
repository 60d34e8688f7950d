/*
 * Works out the key of a stored row from the registered fields, and finds the row that has a given
 * key. ColonneChiave fixes the order of the parts; ChiaveRiga, TrovaRiga and ValoreOrdine count
 * along it, so a key list has meaning only in that order. ColonnaOrdine tells whether a row can be
 * looked up or has to be searched for. No result is kept: each call reads the fields and the model
 * as they are at that moment.
 */
#include "ChiaviGrigliaRighe.h"

#include "CampoRiga.h"
#include "ModelloRighe.h"
#include "Varianti.h"

namespace {

bool ChiaveSemplice(const CampoRiga& c) {
    return c.iChiave == 1 && !c.Composto();
}

} // namespace

// Two empty values are equal, and an empty one differs from any other. Once Numerico accepts
// either side, both are read as numbers, so 12 matches the text "12.0"; if one of them does not
// parse, the trimmed texts decide.
bool ChiaviUguali(const QVariant& a, const QVariant& b) {
    const bool nullA = !a.isValid() || a.isNull() || EUnNull(a);
    const bool nullB = !b.isValid() || b.isNull() || EUnNull(b);
    if (nullA || nullB)
        return nullA == nullB;
    if (ModelloRighe::Numerico(a) || ModelloRighe::Numerico(b)) {
        bool okA = false, okB = false;
        const double da = a.toString().trimmed().toDouble(&okA);
        const double db = b.toString().trimmed().toDouble(&okB);
        if (okA && okB)
            return da == db;
    }
    return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList ChiaviGrigliaRighe::ColonneChiave() const {
    QStringList colonne;
    for (const auto& c : m_campi)
        if (ChiaveSemplice(*c))
            colonne.append(c->Colonne().first());
    return colonne;
}

QVariantList ChiaviGrigliaRighe::ChiaveRiga(int rigaDati) const {
    QVariantList chiave;
    // No key column is skipped here, unlike in ChiaveMostrata, because TrovaRiga matches the parts
    // by their place in the list.
    for (const QString& colonna : ColonneChiave())
        chiave.append(m_modello.Valore(m_modello.RigaGriglia(rigaDati), m_modello.Colonna(colonna)));
    return chiave;
}

std::pair<QStringList, QVariantList> ChiaviGrigliaRighe::ChiaveMostrata(int rigaDati) const {
    QStringList colonne;
    QVariantList valori;
    for (const QString& colonna : ColonneChiave())
        if (const int indice = m_modello.Colonna(colonna); indice >= 0) {
            colonne.append(colonna);
            valori.append(m_modello.Valore(m_modello.RigaGriglia(rigaDati), indice));
        }
    return {colonne, valori};
}

int ChiaviGrigliaRighe::TrovaRiga(const QVariantList& chiave) const {
    std::vector<int> colonne; // the grid column of each key field, in the order of ChiaveRiga
    int ordine = -1;          // the place in the key of the column the grid is in order of
    const int colonnaInOrdine = ColonnaOrdine();
    for (const QString& colonna : ColonneChiave()) {
        colonne.push_back(m_modello.Colonna(colonna));
        if (colonne.back() >= 0 && colonne.back() == colonnaInOrdine)
            ordine = int(colonne.size()) - 1;
    }
    // A key with another number of parts cannot be matched, and this test also keeps chiave.at
    // within range.
    if (int(colonne.size()) != chiave.size())
        return -1;
    auto uguale = [&](int r) {
        const int linea = m_modello.RigaGriglia(r);
        for (std::size_t i = 0; i < colonne.size(); ++i)
            if (!ChiaviUguali(m_modello.Valore(linea, colonne[i]), chiave.at(int(i))))
                return false;
        return true;
    };
    if (ordine >= 0 && ModelloRighe::Numerico(chiave.at(ordine))) { // the grid in key order: looked up
        // PrimaDa gives a single candidate, and `uguale` then checks the whole key on it, shared
        // parts included. A miss ends here without a scan of the rows.
        const int r = m_modello.PrimaDa(colonnaInOrdine, chiave.at(ordine));
        return r < m_modello.Righe() && uguale(r) ? r : -1;
    }
    for (int r = 0; r < m_modello.Righe(); ++r)
        if (uguale(r))
            return r;
    return -1;
}

int ChiaviGrigliaRighe::ColonnaOrdine() const {
    if (!m_soloRigaCorrente)
        return -1;
    int colonna = -1;
    for (const auto& c : m_campi) {
        // Shared parts do not spoil the order: with one shared column and one row number, the row
        // number alone is considered.
        if (!ChiaveSemplice(*c) || c->iPadre == 2)
            continue;
        if (colonna >= 0)
            return -1; // a key of several columns has no single order
        colonna = m_modello.Colonna(c->Colonne().first());
        if (colonna < 0)
            return -1;
    }
    return colonna >= 0 && m_modello.InOrdine(colonna) ? colonna : -1;
}

QVariant ChiaviGrigliaRighe::ValoreOrdine(const QVariantList& chiave) const {
    const int colonna = ColonnaOrdine();
    int i = 0;
    for (const QString& nome : ColonneChiave()) {
        // `i` counts the shared columns too, because `chiave` contains them. A list that is too
        // short gives an invalid value.
        if (colonna >= 0 && m_modello.Colonna(nome) == colonna)
            return chiave.value(i);
        ++i;
    }
    return QVariant();
}

QVariant ChiaviGrigliaRighe::ValoreOrdineRiga(int rigaDati) const {
    const int colonna = ColonnaOrdine();
    return colonna >= 0 ? m_modello.Valore(m_modello.RigaGriglia(rigaDati), colonna) : QVariant();
}

QVariant ChiaviGrigliaRighe::MinimoOrdine(const QVariant& a, const QVariant& b) {
    if (!ModelloRighe::Numerico(a) || !ModelloRighe::Numerico(b))
        return QVariant(); // no order known: every row is read
    return a.toDouble() <= b.toDouble() ? a : b;
}
