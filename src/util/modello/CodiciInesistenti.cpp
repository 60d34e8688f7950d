/*
 * Checks the remembered codes against what the boxes hold now, through a reader the caller
 * supplies, and words the message for one still wrong.
 */
#include "CodiciInesistenti.h"

namespace util {

std::optional<CodiceInesistente> CodiciInesistenti::DaCorreggere(const std::function<QString(int)>& testo) {
    for (auto it = m_codici.begin(); it != m_codici.end();) {
        const QString codice = testo(it.key()).trimmed();
        if (codice.isEmpty() || codice.compare(it.value(), Qt::CaseInsensitive) != 0) {
            // erase answers the next entry, so the loop must not step forward again: an entry
            // would be skipped.
            it = m_codici.erase(it); // mended or cleared since
            continue;
        }
        return CodiceInesistente{it.key(), codice};
    }
    return std::nullopt;
}

QString CodiciInesistenti::Messaggio(const CodiceInesistente& codice, const QString& didascalia) {
    QString campo = didascalia.trimmed();
    if (campo.endsWith(QLatin1Char(':')))
        campo.chop(1);
    return QStringLiteral("Codice %1 inesistente nel campo %2: correggerlo o cancellarlo prima di salvare")
        .arg(codice.codice, campo);
}

} // namespace util
