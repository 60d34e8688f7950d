#pragma once

#include "Importo.h"
#include "LetturaRighePiede.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace totals {

class scControP;
class scControPCDCComp;
class scIva;
class scIve;

// The VAT code's texts and rate, as the first row of a new VAT line needs them.
struct DatiIva {
    Importo aliquota;
    QString tipoIva, descrizione, descrLunga, descrMemo, applBolloEse;
};

// The VAT codes' data read from TabIva, once per code and run. A nested run asks its main run's first.
class CodiciIvaPiede {
public:
    void Svuota() { m_dati.clear(); }
    void ImpostaPrincipale(const CodiciIvaPiede* principale) { m_principale = principale; }
    // A code missing from the table gives a line without rate and texts.
    const DatiIva& Dati(const QSqlDatabase& db, const QString& iva);

private:
    QHash<QString, DatiIva> m_dati; // by the VAT code as the rows store it
    const CodiciIvaPiede* m_principale = nullptr;
};

// How the rows are added for one run.
struct RegoleSommaRighe {
    int numDecMoneta = 0;
    bool arrUnitIntermedio = false; // the unit price is rounded before the quantity
    bool scontoPagSuRighe = false;  // a payment discount applies to the rows that are subject to it
};

// Adds the document's rows into the VAT summary: each row to its VAT line, that line's account and the
// account's item, with the goods value of each discount level.
class SommaRighePiede {
public:
    SommaRighePiede(scIve& ive, CodiciIvaPiede& codiciIva, const QSqlDatabase& db, RegoleSommaRighe regole);
    ~SommaRighePiede();
    SommaRighePiede(const SommaRighePiede&) = delete;
    SommaRighePiede& operator=(const SommaRighePiede&) = delete;

    void Aggiungi(const RigaPiede& r);

    // A free-of-charge row on the VAT alone ('I') or on the whole ('S') was met.
    bool OmaggiSenzaIva() const { return m_omaggiSenzaIva; }
    bool OmaggiTotali() const { return m_omaggiTotali; }

private:
    // Rows come sorted by VAT code and account: the line, account and item of the row before are looked up again
    // only when a key changes (an exact match of the texts finds what the collections would).
    void voceDellaRiga(const RigaPiede& r);
    void livelliSconto(scIva& riga, double unitario, double quantita, const QString& sconto);
    // The equivalent percentage of each discount level of a compound discount text (level 2 first, then one for
    // every level past the last term), worked out once per text.
    const std::vector<double>& percentualiSconto(const QString& sconto);

    scIve& m_ive;
    CodiciIvaPiede& m_codiciIva;
    QSqlDatabase m_db;
    const RegoleSommaRighe m_regole;
    bool m_omaggiSenzaIva = false;
    bool m_omaggiTotali = false;

    QString m_chiaveIva, m_conto, m_centro, m_competenza;
    scIva* m_riga = nullptr;
    scControP* m_cp = nullptr;
    scControPCDCComp* m_voce = nullptr;
    // Every account and item met so far, by the exact texts of line, account, cost centre and period: the rows
    // of an account often take turns among a few cost centres.
    struct Chiave {
        const scIva* riga;
        QString conto, centro, competenza;
        bool operator==(const Chiave&) const = default;
    };
    struct Voce {
        scControP* cp;
        scControPCDCComp* voce;
    };
    struct HashChiave {
        std::size_t operator()(const Chiave& k) const noexcept;
    };
    std::unordered_map<Chiave, Voce, HashChiave> m_voci;

    QHash<QString, std::vector<double>> m_percentualiSconto;
    // The discount levels' values of a row by its price, quantity and discount text, worked out once for the rows
    // that repeat them (an article quoted in several sizes, a quantity repeated).
    struct ValoriSconto {
        std::vector<double> perPercentuale; // by the index of percentualiSconto
        double livello1 = 0;
    };
    struct ChiaveSconto {
        quint64 unitario, quantita; // the doubles' bits
        QString sconto;
        bool operator==(const ChiaveSconto&) const = default;
    };
    struct HashChiaveSconto {
        std::size_t operator()(const ChiaveSconto& k) const noexcept;
    };
    std::unordered_map<ChiaveSconto, ValoriSconto, HashChiaveSconto> m_valoriSconto;
};

} // namespace totals
