#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "ArticoloRiga.h"
#include "CaricamentoArticolo.h"
#include "DecodificheRiga.h"
#include "MessaggiServizio.h"
#include "PrezziScontiRiga.h"
#include "RicalcolatiRiga.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// How a typed article code is looked up: among the articles' barcodes before their codes, and, when neither has
// it, as a composite barcode whose first `lunghezzaArticolo` characters name the article and the rest its levels.
struct RicercaArticolo {
    int codiceBarre = 0; // the barcode search mode; 0 for none
    bool codiceBarreLivelli = false;
    int lunghezzaArticolo = 0;
};

// The levels a composite barcode named, with their descriptions.
struct LivelliCodiceBarre {
    QString livello1, descrizione1, livello2, descrizione2;
};

// The article a typed code names: its record, its description, and the levels a composite barcode named.
struct ArticoloDelCodice {
    ArticoloLetto letto;
    QString descrizione;
    std::optional<LivelliCodiceBarre> livelli;
};

// What the row's work reads of its quote for one step: the article's loading with the header it reads, the
// pricing, the divisor of the article's pieces per pack, whether the row is already stored (its quantity may
// then not fall to what was processed), and how a typed article code is looked up.
struct LavoroRiga {
    ArticoloRiga articolo;
    PrezziQuota prezzi;
    QuotaCaricamento caricamento;
    double divisorePezziConfezione = 0;
    bool memorizzata = false;
    RicercaArticolo ricerca = {};
};

// The article `codice` names, looked up as `ricerca` says (inactive articles left out where the user asks so); a
// code that names none goes to the lookup list through `domande`, and the code chosen there is read as an
// article's code. Nothing when no article is found. Database faults are thrown.
std::optional<ArticoloDelCodice> TrovaArticolo(const ArticoloRiga& articolo, const QString& codice,
                                               const RicercaArticolo& ricerca, RicercaCodiciRiga& domande);

// What a step on the row under edit tells its caller: the messages for the user in the order they came, the fields
// whose value changed, each field refused with its reason, what it worked out that the row shows again even
// unchanged, and what the step found out about the article.
struct EsitoPasso {
    util::MessaggiServizio messaggi;
    QList<CampoRigaPreventivo> cambiati;
    QMap<CampoRigaPreventivo, QString> rifiuti;
    RicalcolatiRiga ricalcolati;
    bool articoloALivelli = false; // the article's quantities and prices are on its level rows
    bool rigaRaee = false;         // the article brings a RAEE companion row
    // The article a typed code loaded, and its pieces per pack as the row shows them ("" for a manual row).
    std::optional<ArticoloDelCodice> articolo;
    QString pezziConfezione;

    bool Accettato() const { return rifiuti.isEmpty(); }
    bool Cambiato(CampoRigaPreventivo campo) const { return cambiati.contains(campo); }
};

// The reason a code of the row that does not exist is refused with: its unit, VAT code, revenue account or cost
// centre; blank for any other field.
QString MotivoCodiceInesistente(CampoRigaPreventivo campo);

// The fields whose value differs between two states of a row (texts, figures).
QList<CampoRigaPreventivo> CampiCambiati(const RigaPreventivo& prima, const RigaPreventivo& dopo);

// The row being edited, independent of any window: the row's values, its validity with the reason of each field in
// error, and what the row's work remembers between its steps and from one row to the next (the article last
// loaded, what the discount searches found, the price the last list search found, the decoded descriptions).
// A text typed into one of its fields runs the row's work on it and answers what changed.
class RigaInModifica {
public:
    RigaInModifica();

    // The row as it stands, and its validity with the reasons.
    const RigaPreventivo& Riga() const { return m_riga; }
    const ValiditaRiga& Validita() const { return m_riga.validita; }

    // A row whose values were set from outside the row's work (a row shown, a row read back from its boxes): its
    // values are taken, what the row's work remembers is kept, and a field in error keeps its reason when it was
    // in error before too.
    void Prendi(const RigaPreventivo& riga);
    // A row that a step of the row's work left: taken whole, what it remembers included.
    void Aggiorna(const RigaPreventivo& riga);
    // `riga` completed with what the row's work remembers.
    void Completa(RigaPreventivo& riga) const;
    // One field's verdict recorded: in error with `motivo`, or valid.
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString());

    // What the row's work remembers.
    ArticoloRicordato& Ricordato() { return m_riga.ricordato; }
    const ArticoloRicordato& Ricordato() const { return m_riga.ricordato; }
    documents::MemoriaScontiRiga& MemoriaSconti() { return m_riga.memoriaSconti; }
    const documents::MemoriaScontiRiga& MemoriaSconti() const { return m_riga.memoriaSconti; }
    const QString& PrezzoTrovato() const { return m_riga.prezzoTrovato; }
    // The descriptions of the row's codes as the row's work last decoded them.
    const DescrizioniRiga& Descrizioni() const { return m_descrizioni; }

    // A text typed into a field of the row, and the row's work it sets off: the article loaded and priced; a
    // quantity, unit price or total bringing the others into agreement; a discount working out the total discount;
    // packs moving the quantity; a unit, VAT code, revenue account or cost centre decoded. A text that is no number,
    // a code that does not exist, a quantity a stored row may not take are refused with their reason: the field
    // keeps the text and is in error, and nothing else changes (a discount that is no discount puts the total
    // discount in error and counts as none, as the amounts then show). Questions go to `domande`; the messages come
    // back in the answer. A field without a step of its own is a fault (ErroreEsecuzione).
    EsitoPasso Digita(CampoRigaPreventivo campo, const QString& testo, const LavoroRiga& lavoro, DomandeRiga& domande);

private:
    RigaPreventivo m_riga;
    DescrizioniRiga m_descrizioni;
};

} // namespace quote_rows
