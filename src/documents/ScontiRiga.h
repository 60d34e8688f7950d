#pragma once

#include <QString>
#include <QVariant>

#include "MessaggiServizio.h"

namespace documents {

// The four discount fields of a row and its unit price field, as the texts the window shows.
struct CampiScontoRiga {
    QString cliente;
    QString articolo;
    QString quantita;
    QString tabella;
    QString prezzo;
    bool operator==(const CampiScontoRiga&) const = default;
};

// What a row remembers of its discount sources between one step and the next: the modes are "N" while the
// source has not been searched yet, the commission reductions -2 while not read.
struct MemoriaScontiRiga {
    double prezzoQta = 0;
    QString modoQta = QStringLiteral("N");
    QString scontoQta;
    double prezzoTab = 0;
    QString modoTab = QStringLiteral("N");
    QString scontoTab;
    QString modoListino = QStringLiteral("N"); // the mode of the discount that came with the list price
    QString scontoListino;
    double ridProvvTab = -2;
    double ridProvvQta = -2;
};

// One run of the row discount step: the fields as shown, the memory, and the row's and document's keys.
struct RichiestaScontiRiga {
    CampiScontoRiga campi;
    MemoriaScontiRiga memoria;
    QString articolo;
    QVariant quantita;
    QString moneta;
    QString scontoArticolo;       // the article's own discount
    QString modoListinoTestata;   // the header's list discount mode, used when the row's mode is "L"
    QString scontoListinoTestata; // and the header's list discount
    QString scontoCliente;
    qint16 decimali = 2; // the price decimals
    QString conto;
    QString tipoConto;
    QString categoria;
    QString artGruppo;
    QString artSottoGru;
    QString tabSconti;
    bool forza = false;           // refill the fields that already hold a value
    bool scegliScontoArt = false; // choose the article discount by the list mode (rows window only)
    bool prezzoCercato = false;   // the row's price search already ran for this step
};

// What the step did: the fields and memory as they are now. When `servePrezzo` is set nothing was done: the row's
// price search must run first (the list discount and its mode come with the price); the caller stores its mode and
// discount in memoria.modoListino / scontoListino, sets `prezzoCercato` and asks again.
struct EsitoScontiRiga {
    bool servePrezzo = false;
    CampiScontoRiga campi;
    MemoriaScontiRiga memoria;
    util::MessaggiServizio messaggi; // the searches' errors, for the caller to show
};

// The article discount field by the list discount mode (the header's list discount and mode when the row's mode
// is "L"): "0" / "N" the article's own discount, "M" both joined in one cascade, "S" the list discount, any other
// mode (promotions "P", "Q" among them) blank.
QString ScontoArticoloDaListino(const QString& scontoArticolo, const QString& modoListino, const QString& scontoListino,
                                const QString& modoListinoTestata, const QString& scontoListinoTestata);

// Fills the four discount fields of a row (customer, article, quantity, table) and possibly its unit price from the
// list, quantity and table discounts, applying the rules by which one replaces another. A source is searched only
// while its mode is "N" and the memory keeps what was found. Without `forza`, fields that hold a value are kept
// (the quantity discount field is always refilled). The searches' errors come back in the answer's `messaggi`.
EsitoScontiRiga ElaboraScontiRiga(const RichiestaScontiRiga& richiesta);

} // namespace documents
