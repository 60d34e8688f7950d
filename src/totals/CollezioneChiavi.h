#pragma once

#include "ErroriTotali.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace totals {

// A keyed collection that owns its items: keys compare without regard to letter case, walking it visits the
// items in the order they were added. A missing key raises 5, a key already present 457.
template <class T> class CollezioneChiavi {
    using Voci = std::vector<std::unique_ptr<T>>;

public:
    class Iteratore {
    public:
        explicit Iteratore(typename Voci::const_iterator it) : m_it(it) {}
        T& operator*() const { return **m_it; }
        T* operator->() const { return m_it->get(); }
        Iteratore& operator++() {
            ++m_it;
            return *this;
        }
        bool operator==(const Iteratore& altro) const { return m_it == altro.m_it; }

    private:
        typename Voci::const_iterator m_it;
    };

    // Adds the item under the key and answers it; 457 (the collection unchanged) when the key is in use.
    T& Aggiungi(const QString& chiave, std::unique_ptr<T> voce) {
        const QString k = normalizza(chiave);
        if (m_indice.contains(k))
            SollevaChiaveGiaUsata(QStringLiteral("CollezioneChiavi::Aggiungi"));
        m_indice.insert(k, m_voci.size());
        m_voci.push_back(std::move(voce));
        m_chiavi.push_back(chiave);
        return *m_voci.back();
    }

    // The item under the key, or nullptr.
    T* Trova(const QString& chiave) const {
        const auto it = m_indice.constFind(normalizza(chiave));
        return it == m_indice.constEnd() ? nullptr : m_voci[it.value()].get();
    }

    // The item under the key; 5 when there is none.
    T& Elemento(const QString& chiave) const {
        T* voce = Trova(chiave);
        if (!voce)
            SollevaArgomentoNonValido(QStringLiteral("CollezioneChiavi::Elemento"));
        return *voce;
    }

    bool Esiste(const QString& chiave) const { return m_indice.contains(normalizza(chiave)); }

    // Removes and releases the item under the key; 5 when there is none.
    void Rimuovi(const QString& chiave) {
        const auto it = m_indice.constFind(normalizza(chiave));
        if (it == m_indice.constEnd())
            SollevaArgomentoNonValido(QStringLiteral("CollezioneChiavi::Rimuovi"));
        const std::size_t pos = it.value();
        m_voci.erase(m_voci.begin() + std::ptrdiff_t(pos));
        m_chiavi.erase(m_chiavi.begin() + std::ptrdiff_t(pos));
        m_indice.erase(it);
        for (auto i = m_indice.begin(); i != m_indice.end(); ++i)
            if (i.value() > pos)
                --i.value();
    }

    void Svuota() {
        m_voci.clear();
        m_chiavi.clear();
        m_indice.clear();
    }

    std::size_t Conta() const { return m_voci.size(); }
    // The key of the item at a position (0-based), as it was given.
    const QString& Chiave(std::size_t pos) const { return m_chiavi.at(pos); }
    T& operator[](std::size_t pos) const { return *m_voci.at(pos); }

    Iteratore begin() const { return Iteratore(m_voci.cbegin()); }
    Iteratore end() const { return Iteratore(m_voci.cend()); }

private:
    static QString normalizza(const QString& chiave) { return chiave.toCaseFolded(); }

    Voci m_voci;
    std::vector<QString> m_chiavi;
    QHash<QString, std::size_t> m_indice; // folded key -> position
};

} // namespace totals
