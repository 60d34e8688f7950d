/*
 * Keeps amounts in a list in insertion order, with a hash from the case-folded key to the position
 * in that list. Reads and writes find the position through the hash, then index the list, so the
 * two must change together. Entries are appended or cleared all at once, never removed singly,
 * which keeps the stored positions valid.
 */
#include "TabellaImporti.h"

#include "ErroreEsecuzione.h"

namespace {
constexpr long ChiaveInesistente = 5;

[[noreturn]] void chiaveInesistente(const QString& chiave, const char* origine) {
    throw ErroreEsecuzione(ChiaveInesistente, QStringLiteral("Chiave inesistente: %1").arg(chiave),
                           QString::fromLatin1(origine));
}
} // namespace

void TabellaImporti::SvuotaImporti() {
    m_voci.clear();
    m_indice.clear();
}

Importo TabellaImporti::ImportoChiave(const QString& chiave, bool obbligatoria) const {
    const auto it = m_indice.constFind(normalizza(chiave));
    if (it == m_indice.cend()) {
        if (obbligatoria)
            chiaveInesistente(chiave, "TabellaImporti::ImportoChiave");
        return Importo();
    }
    return m_voci[*it].importo;
}

void TabellaImporti::ImpostaImportoChiave(const QString& chiave, bool crea, const Importo& importo) {
    const QString k = normalizza(chiave);
    const auto it = m_indice.constFind(k);
    if (it != m_indice.cend()) {
        m_voci[*it].importo = importo;
        return;
    }
    if (!crea)
        chiaveInesistente(chiave, "TabellaImporti::ImpostaImportoChiave");
    // The size before the append is the new entry's position, so this line must come first.
    m_indice.insert(k, m_voci.size());
    m_voci.append({chiave, importo});
}

QStringList TabellaImporti::chiavi() const {
    QStringList r;
    r.reserve(m_voci.size());
    for (const Voce& v : m_voci)
        r.append(v.chiave);
    return r;
}
