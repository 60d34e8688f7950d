#pragma once

#include <QString>
#include <array>

#include "ClienteTestata.h"

namespace quote_header {

// What the codes of a stored quote header decode to, read by one query over the header joined to every code
// table. A code whose master row is gone, or a quote not found, reads as empty texts; numbers read with the
// decimal comma.
struct TestataDecodificata {
    bool trovata = false;
    // the document type and what the header keeps of it
    QString descDocumento, magCausale, prezzoDDT, tabSconti, segno, listinoDocumento, doveStampoDesLung;
    QString regimeMargine, pagamentoDocumento;
    QString qualeImporto; // of the document type's stock causal; "L" (from the price lists) when it has none
    // the price list
    QString descListino, listinoIvato, monetaListino, listinoSconto, listinoModSconto;
    // the customer's account, as far as a stored quote shows it: its defaults are not read
    ClienteTestata cliente;
    QString descPagamento, descBanca, descIva, descMagazzProv, descMoneta;
    QString descAgente1, provvAgente1, descAgente2, provvAgente2;
    QString descLingua, descContratto;
    // name, second name, address, CAP, place, province and state of the coded shipping address
    std::array<QString, 7> indSped;
    // name, address, CAP, place and province of the coded carrier
    std::array<QString, 5> vettore;
    QString descResa, descTrasporto;
};

// The stored header `anno`/`numero` decoded on the program's primary connection. The customer's class attribute
// is read from the column the company's class `classe` names, only when the chart of accounts has that column.
// A failed read throws the database's error.
TestataDecodificata LeggiTestataDecodificata(int anno, qlonglong numero, const QString& classe);

} // namespace quote_header
