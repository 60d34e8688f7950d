#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "RicalcolatiRiga.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// What the article's loading reads of the quote's header and of the company's settings.
struct TestataArticoloRiga {
    QString tipoIntestatario;               // "2" a supplier, "3" a customer
    bool socio = false;                     // a member customer ...
    bool ricavoSoci = false;                // ... of a company that keeps the members' revenue apart
    QString ivaTestata;                     // the header's VAT code, which the row takes before the article's
    QString gruppoMer, mastroMer, contoMer; // the header's revenue account, taken before the article's
    QString contoAcquistiPredefinito;       // the account of a row with none, for a supplier ...
    QString contoVenditePredefinito;        // ... and for anyone else
    QString lingua;                         // the document's language, for the long description
    QString estrProv1, estrProv2;           // how each agent is paid: "A" by article, "N" not at all
    double percProvv1 = 0, percProvv2 = 0;  // the header's commissions
    int ridPercAgenti = 0;                  // the decimals of a reduced commission
    bool cauzioniSenzaSconti = false;       // a deposit article takes no payment discount
    QString doveStampoDesLunga;             // "3" the long description goes to the note above, "4" below
    bool classiInDescrizione = false;       // the class attributes follow the description
    bool conListino = false;                // the quote has a price list
    bool gestioneLivelli = false;           // the company keeps level rows (sizes, colours)
};

// An article as its record gives it, with the texts as the row shows them: what the row takes and what the
// row's other work reads later (units, level groups, discount keys, RAEE and deposit codes).
struct ArticoloLetto {
    QString articolo;
    QString settore;
    QString um, umAcquisti, fattoreAcquisti, umVendite, fattoreVendite;
    QString livGruppo1, livGruppo2, flagLivLis;
    QString iva;
    QString sconto, gruppo, sottoGruppo;
    QString pezziPerConf;
    QString raee, cauzione, segnalazione;
    QString tempoConsegna, classeAttr2, classeAttr4;
    QVariant classeAttr1;
    QVariant provvigione;
    QVariant desLunga;                            // in the document's language when it has one
    QString gruppoConto, mastroConto, contoConto; // the revenue account of the quote's addressee
    QString gruppoMerVen, mastroMerVen, contoMerVen;

    bool ConGruppiLivelli() const;
};

// The company keeps sizes and colours ("S") and the article last loaded into the row has a level group.
bool ArticoloConLivelli(const ArticoloRicordato& articolo);

// How far the row's discounts reduce an agent's commission: the reductions the discount searches found.
struct RiduzioniProvvigione {
    double tabella = -2;
    double quantita = -2;
    QString modoQuantita;

    // The reductions the row's discount memory holds.
    static RiduzioniProvvigione DellaRiga(const RigaPreventivo& riga);
};

// The loading of an article into a quote row, on the row model: the article's record read (the columns of
// the quote's addressee, the long description in the document's language), the row filled before it is priced
// (type, unit and factor, VAT code, the payment discount of a deposit article) and after (the commissions of
// the agents paid by article, the revenue account, the long description's note, the custom descriptions).
class ArticoloRiga {
public:
    explicit ArticoloRiga(TestataArticoloRiga testata) : m_testata(std::move(testata)) {}

    // The article's columns asked of the decoder, in the order DaColonne reads them.
    QStringList Colonne() const;
    // A value of the article as the row's boxes show it: numbers with the decimal comma, Null as "".
    static QString TestoValore(const QVariant& valore);
    // The decoder's answer as the article; the long description in the document's language when it has one.
    ArticoloLetto DaColonne(const QVariant& colonne) const;
    // Reads article `codice` from its record, asking nothing (an inactive article included): false when there is
    // none. `descrizione` receives the article's description. Database faults are thrown.
    bool Leggi(const QString& codice, ArticoloLetto& articolo, QString& descrizione) const;
    // The description followed by the article's class attributes, where the company shows them.
    QString DescrizioneConClassi(const QString& descrizione, const ArticoloLetto& articolo) const;

    // What the row's work remembers of the article: units and factors, level groups and scheme, discount keys,
    // the RAEE and deposit codes, the long description, the base commissions of the agents paid by article. The
    // list discount's mode: none for a shown row of a quote without a price list, by level for a level article.
    void Ricorda(RigaPreventivo& riga, const ArticoloLetto& articolo, bool digitato) const;
    // What the row's work remembers of a row without article: no level groups, factors 1, no long description,
    // no list discount, the quantity and table discounts not searched.
    static void RicordaManuale(RigaPreventivo& riga);
    // A typed row without article: manual, without promotion, its units those it shows, the header's VAT code,
    // the account of a row without article, the customer's discount `scontoCliente` alone.
    void RiempiRigaManuale(RigaPreventivo& riga, const QString& scontoCliente, RicalcolatiRiga& ricalcolati) const;
    // The pieces per pack as the row shows them: the article's, divided by `divisore` unless that is 0.
    static QString PezziConfezione(const ArticoloLetto& articolo, double divisore);
    // An article under level management with level groups: its quantities and amounts are on its level rows.
    bool ConLivelli(const ArticoloLetto& articolo) const;

    // The typed row filled from the article before its price is searched.
    void RiempiPrimaDelPrezzo(RigaPreventivo& riga, const ArticoloLetto& articolo) const;
    // RiempiPrimaDelPrezzo as a typed article fills the rows window's row: a level article leaves its quantity,
    // packs, price and total to its level rows, and the unit and factor the article gives are valid.
    void RiempiRigaDigitata(RigaPreventivo& riga, const ArticoloLetto& articolo) const;
    // The levels a composite barcode named: the row's level codes, valid.
    static void LivelliDelCodice(RigaPreventivo& riga, const QString& livello1, const QString& livello2);
    // The priced row completed from the article: the commissions of the agents paid by article (reduced by the
    // row's total discount), the revenue account, the long description's note, the custom descriptions.
    void RiempiDopoIlPrezzo(RigaPreventivo& riga, const ArticoloLetto& articolo,
                            const RiduzioniProvvigione& riduzioni) const;
    // The commissions of the agents not paid by article: none, or the header's reduced by the total discount.
    void ProvvigioniDaTestata(RigaPreventivo& riga, const RiduzioniProvvigione& riduzioni) const;
    // The base commissions of the agents not paid by article: none, or the header's.
    void ProvvigioniBase(ArticoloRicordato& ricordato) const;

    // The account of a row whose article names none: the header's, else the default one of the addressee.
    QString ContoSenzaArticolo() const;
    bool Fornitore() const;
    bool Cliente() const;

    const TestataArticoloRiga& Testata() const { return m_testata; }

private:
    QString ContoDaArticolo(const ArticoloLetto& articolo) const;
    std::optional<double> Provvigione(const QString& sconto, const QVariant& base,
                                      const RiduzioniProvvigione& riduzioni) const;

    TestataArticoloRiga m_testata;
};

} // namespace quote_rows
