#pragma once

#include <QString>

#include "RigaInModifica.h"
#include "RigheRaee.h"

namespace quote_rows {

// A RAEE companion row entered on the row under edit, with no window in between: its article, quantity and unit
// price typed into the row model as the user types them (each text's work: the article loaded, the amounts), no
// discounts and no commissions on the row, the base list's price searched with the row's own keys. The quote, the
// row shown and the commands stay the owner's (the rows window, or a stand-in).
class RaeeSullaRiga : public FinestraRaee {
public:
    explicit RaeeSullaRiga(RigaInModifica& riga) : m_riga(riga) {}

    // `campo` is a box's design index (Campo); the row takes every text as typed, so that nothing needs emptying
    // first.
    void DigitaCampo(int campo, const QString& testo, bool svuotaPrima) override;
    void TogliScontiEProvvigioni() override;
    RigaPrezzoRaee PrezzoDaCercare() const override;
    void ScontoListinoTrovato(const QString& sconto, const QString& modo) override;
    void RicalcolaImporti() override;

protected:
    // What the row's work reads of the quote.
    virtual LavoroRiga Lavoro() const = 0;
    // A text typed into field `campo` of the row under edit (RigaInModifica::Digita), with the owner's answers to
    // its questions; its messages shown.
    virtual void DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo) = 0;
    // After a change the row under edit takes from outside its typing, what changed shown (`prima`: the row as it
    // stood first; `ricalcolati`: what the change worked out that the row shows again).
    virtual void RigaCambiata(const RigaPreventivo& prima, const RicalcolatiRiga& ricalcolati) {
        (void)prima;
        (void)ricalcolati;
    }

    RigaInModifica& m_riga;
};

} // namespace quote_rows
