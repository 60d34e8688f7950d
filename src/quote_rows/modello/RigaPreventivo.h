#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

#include "ScontiRiga.h"

namespace quote_rows {

// The fields of a quote row that carry a value the row's work checks or computes.
enum class CampoRigaPreventivo {
    Articolo,
    Livello1,
    Livello2,
    Quantita,
    Colli,
    PrezzoUnitario,
    ScontoCliente,
    ScontoArticolo,
    ScontoQuantita,
    ScontoTabella,
    ScontoTotale,
    Importo,
    CodiceIva,
    UnitaMisura,
    FattoreConv,
    ContoRicavi,
    CentroDiCosto,
    Provvigione1,
    Provvigione2,
    BeneUsato,
    DataConsegna,
};

// Which fields of a row are in error, each with the reason shown to the user. A field not named is valid.
class ValiditaRiga {
public:
    void Segna(CampoRigaPreventivo campo, const QString& motivo) { m_errori.insert(campo, motivo); }
    void Pulisci(CampoRigaPreventivo campo) { m_errori.remove(campo); }
    bool InErrore(CampoRigaPreventivo campo) const { return m_errori.contains(campo); }
    // The reason the field is in error; empty when it is valid.
    QString Motivo(CampoRigaPreventivo campo) const { return m_errori.value(campo); }
    bool Valida() const { return m_errori.isEmpty(); }
    // The fields in error.
    QList<CampoRigaPreventivo> Campi() const { return m_errori.keys(); }

private:
    QMap<CampoRigaPreventivo, QString> m_errori;
};

// A row's discounts: the four sources and their total as cascade texts ("10+5"), the total's equivalent
// percentage, and whether the payment discount joins them in the row.
struct ScontiRigaPreventivo {
    QString cliente;
    QString articolo;
    QString quantita;
    QString tabella;
    QString totale;
    double percentuale = 0;
    bool conScontoPagamento = false;
};

// What the row's other work (price search, discounts, units, levels, stock, RAEE row, notes) reads of the article
// last loaded into the row; a manual row's values when the row has no article.
struct ArticoloRicordato {
    QString settore;                            // "N": the article takes no zone discount
    QString cauzione;                           // "S": a deposit article
    QString provvBase1, provvBase2;             // the agents' base commissions
    QString um, umAcquisti, umVendite;          // the general, purchase and sales units
    QString fattoreAcquisti, fattoreVendite;    // the purchase and sales conversion factors
    QString livGruppo1, livGruppo2, flagLivLis; // level groups and the list's level scheme
    QString gruppo, sottoGruppo, sconto;        // the discount keys and the article's own discount
    QString segnalazione;                       // "S": warn about negative stock
    QString raee;                               // the RAEE companion article
    QString descrizione;                        // as decoded (class suffix included); "" for a manual row
    QVariant desLunga;                          // the long description in the document's language
};

// The descriptions of the row's codes that the row's work decoded, as the labels beside the codes show them: ""
// for a blank code, "** INESISTENTE **" for one that does not exist; none for a code it did not decode.
struct DescrizioniRiga {
    std::optional<QString> iva, um, contoRicavi, centroDiCosto;
};

// What the revenue account's record says of the row once the account is decoded.
struct ContoRicaviLetto {
    QString tipoCompetenza;  // the accrual kind the account proposes
    QString cdcObbligatorio; // "S": the row needs a cost centre
};

// One quote row as typed values, independent of any window: what the row's work (pricing, discounts, amounts)
// reads and writes. A blank figure holds no number; the row's work counts it as 0.
struct RigaPreventivo {
    QString tipoRiga = QStringLiteral("A");
    QString articolo;
    QString descrizione;
    QString unitaMisura;
    std::optional<double> fattoreConv = 1.0; // none when the article gives none
    QString livello1;
    QString livello2;
    std::optional<double> quantita;
    double quantitaEvasa = 0;    // what was processed of a stored row
    QString statoRiga;           // blank while the row is open; a processed or closed row has its state
    std::optional<double> colli; // the packs
    double pezziConfezione = 0;  // the article's pieces per pack; 0 when it gives none
    std::optional<double> prezzoUnitario;
    std::optional<double> importo;
    ScontiRigaPreventivo sconti;
    documents::MemoriaScontiRiga memoriaSconti; // what the discount searches found so far
    bool promozione = false;
    bool cauzione = false; // a deposit article
    QString codiceIva;
    double aliquotaIva = 0;
    QString contoRicavi;
    QString centroDiCosto;
    QString beneUsato;
    QDate dataConsegna;                               // null when blank, or while its box holds no date
    std::optional<double> provvigione1, provvigione2; // the agents' commissions
    QString notaSopra, notaSotto;
    QString stampaNotaSopra = QStringLiteral("N"), stampaNotaSotto = QStringLiteral("N"); // where each prints
    QString descPers1, descPers2; // the first two custom descriptions
    ValiditaRiga validita;
    // What the row's work reads of its article, and the price the last list search found ("" after a failed one).
    ArticoloRicordato ricordato;
    QString prezzoTrovato;
    DescrizioniRiga descrizioni;
    std::optional<ContoRicaviLetto> contoLetto;
};

// What the row's work counts a figure as: a blank figure is 0.
inline double ValoreCifra(const std::optional<double>& cifra) {
    return cifra.value_or(0.0);
}

} // namespace quote_rows
