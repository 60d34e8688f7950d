#pragma once

#include <QString>
#include <QVariant>

#include "RigaInModifica.h"

// What the row's work reads of a customer's quote of 20/05/2024 on the demo company: a customer (kind 3) with a 5 %
// discount, the sales account 40-01-0001 by default, prices in Euro with two decimals on `listino`.
struct QuotaDiProva {
    QString listino = QStringLiteral("01");
    QString conto;                // the quote's addressee, when the price search needs it
    bool gestioneLivelli = false; // the company keeps size/colour levels
    bool regimeMargine = false;   // the quote is under the VAT margin scheme
    bool memorizzata = false;     // the row is already stored
};

inline quote_rows::LavoroRiga LavoroRigaDiProva(const QuotaDiProva& q) {
    quote_rows::TestataArticoloRiga t;
    t.tipoIntestatario = QStringLiteral("3");
    t.contoVenditePredefinito = QStringLiteral("40-01-0001");
    t.conListino = true;
    t.gestioneLivelli = q.gestioneLivelli;
    quote_rows::RegolePrezziRiga r;
    r.moneta = QStringLiteral("Euro");
    r.scontoCliente = QStringLiteral("5");
    r.tipoConto = QStringLiteral("3");
    r.decimaliQuantita = 2;
    r.gestioneLivelli = q.gestioneLivelli;
    quote_rows::TestataPrezzoRiga p;
    p.tipoImporto = QStringLiteral("V");
    p.tipoConto = QStringLiteral("3");
    p.conto = q.conto;
    p.annoMag = 2024;
    p.listino = q.listino;
    p.listinoIvato = QStringLiteral("N");
    p.documentoIvato = QStringLiteral("N");
    p.dataRif = QStringLiteral("20/05/2024");
    p.moneta = QStringLiteral("Euro");
    p.decimali = 2;
    return {quote_rows::ArticoloRiga(t),
            quote_rows::PrezziQuota(r, p, [] { return 0.0; }),
            {q.regimeMargine, QStringLiteral("5"), q.listino, QVariant(), QString()},
            0,
            q.memorizzata};
}
