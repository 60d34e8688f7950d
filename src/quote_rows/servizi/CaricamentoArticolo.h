#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "ArticoloRiga.h"
#include "DecodificheRiga.h"
#include "MessaggiServizio.h"
#include "PrezziScontiRiga.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// The questions the row's work asks whoever typed into the row: whether a level article takes the promotion its
// levels run on the quote's list, and the code chosen in the lookup list of a code that does not exist.
class DomandeRiga : public RicercaCodiciRiga {
public:
    // "Si" to `domanda`.
    virtual bool AccettaPromozione(const QString& domanda) = 0;
};

// What loading an article into a row asks of whoever shows the row: its questions, and the messages of each step
// in their order.
class DomandeArticoloRiga : public DomandeRiga {
public:
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) = 0;
};

// What the article's loading reads of the quote besides the article's header and the pricing.
struct QuotaCaricamento {
    bool regimeMargine = false;  // the quote is under the VAT margin scheme
    QString scontoCliente;       // the customer's discount, as a manual row takes it
    QString listino;             // the list whose promotions a level article may take
    QVariant dataRif;            // the date those promotions run at
    QString quantitaPredefinita; // the quantity proposed for a row with both its levels
};

// The loading of a row's article on the row model, from the article's record to the priced row: every step the
// rows window runs between the article's code and the row it shows, with the questions they ask going to
// `domande` in their order. The caller shows the row once the loading is done.
class CaricamentoArticolo {
public:
    CaricamentoArticolo(const ArticoloRiga& articolo, const PrezziQuota& prezzi, QuotaCaricamento quota,
                        DomandeArticoloRiga& domande)
        : m_articolo(articolo), m_prezzi(prezzi), m_quota(std::move(quota)), m_domande(domande),
          m_decodifiche(m_quota.regimeMargine, domande) {}

    // An article with its code: what the row's work remembers of it and the agents' base commissions. Typed
    // (`digitato`), also the row filled from the article, its VAT code and unit decoded, the promotion question
    // for a level article, the price, discounts and amounts, the revenue account with its cost-centre rule and
    // the agents' commissions.
    void Codificato(RigaPreventivo& riga, const ArticoloLetto& letto, bool digitato,
                    RicalcolatiRiga& ricalcolati) const;
    // A row without article: what the row's work remembers of it and the agents' base commissions. Typed, also a
    // manual row with the header's VAT code and account and the customer's discount alone, its VAT code and unit
    // decoded, its total discount worked out and no unit price nor total, the revenue account and the commissions.
    void Manuale(RigaPreventivo& riga, bool digitato, RicalcolatiRiga& ricalcolati) const;

    // The row priced by the levels a composite barcode named, once the row shows them: the list price, the
    // discounts from scratch, the proposed quantity and the total from the unit price. A step that fails leaves the
    // row as it was before it and the next one still runs; a failed price search is reported.
    void PrezzaDaiLivelli(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const;
    // The question whether the level article takes the promotion its levels run on the quote's list: taken, the
    // row is in promotion and leaves out the customer's discount.
    void Promozione(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const;

    const DecodificheRiga& Decodifiche() const { return m_decodifiche; }

private:
    void RiempiDaArticolo(RigaPreventivo& riga, const ArticoloLetto& letto, RicalcolatiRiga& ricalcolati) const;
    void RiempiManuale(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const;
    // The row's VAT code and unit decoded; the VAT code's warning shown at once.
    void IvaEUm(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const;
    void Provvigioni(RigaPreventivo& riga, bool digitato) const;
    // What the pricing reads of the article the row now remembers.
    static void SegueArticolo(RigaPreventivo& riga);
    // One step of PrezzaDaiLivelli on a copy of the row, its messages shown; the row, and what it must show again,
    // take the copy's once it is done.
    void
    PassoSuUnaCopia(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati,
                    const std::function<void(RigaPreventivo&, util::MessaggiServizio&, RicalcolatiRiga&)>& passo) const;

    const ArticoloRiga& m_articolo;
    const PrezziQuota& m_prezzi;
    QuotaCaricamento m_quota;
    DomandeArticoloRiga& m_domande;
    DecodificheRiga m_decodifiche;
};

} // namespace quote_rows
