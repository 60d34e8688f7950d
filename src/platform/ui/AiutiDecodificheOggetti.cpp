/*
 * Keeps the chosen record under lower-case field names, so that reading ignores case.
 */
#include "AiutiDecodificheOggetti.h"

QVariant RisultatoRicerca::RetVal(const QString& campo) const {
    const QString nome = campo.trimmed().toLower();
    if (m_record.contains(nome))
        return m_record.value(nome);
    // The full name was tried first; "articoli.codice" now falls back to "codice".
    const int punto = nome.lastIndexOf('.');
    return punto >= 0 ? m_record.value(nome.mid(punto + 1)) : QVariant();
}

void RisultatoRicerca::ImpostaRecord(const QMap<QString, QVariant>& record) {
    m_record.clear();
    for (auto i = record.cbegin(); i != record.cend(); ++i)
        m_record.insert(i.key().toLower(), i.value());
}
