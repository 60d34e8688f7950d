#pragma once

#include "Importo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A table from a text key to a fixed-point amount (the expense totals of the totals engine).
// Keys are compared without regard to letter case, as the suite's keyed collections compare them:
// "Trasporto" and "TRASPORTO" are one key, which keeps the spelling it was first stored with.
class TabellaImporti {
public:
    // Removes every key.
    void SvuotaImporti();

    // Sets esiste to whether the key is present; adds nothing.
    void EsisteChiaveImporto(const QString& chiave, bool& esiste) const { esiste = contiene(chiave); }
    bool EsisteChiaveImporto(const QString& chiave) const { return contiene(chiave); }

    // The amount stored under the key. An absent key raises error 5 when obbligatoria is true (as every caller
    // passes it) and gives 0 otherwise.
    Importo ImportoChiave(const QString& chiave, bool obbligatoria = true) const;

    // Stores the amount under the key, replacing an earlier one. An absent key is added when crea is true
    // (as every caller passes it); otherwise it raises error 5 and nothing changes.
    void ImpostaImportoChiave(const QString& chiave, bool crea, const Importo& importo);

    // The keys in the order they were first stored, each with its first spelling.
    QStringList chiavi() const;
    qsizetype numeroChiavi() const { return m_voci.size(); }

private:
    struct Voce {
        QString chiave;
        Importo importo;
    };
    static QString normalizza(const QString& chiave) { return chiave.toCaseFolded(); }
    bool contiene(const QString& chiave) const { return m_indice.contains(normalizza(chiave)); }

    QList<Voce> m_voci;                 // insertion order
    QHash<QString, qsizetype> m_indice; // folded key -> position in m_voci
};
