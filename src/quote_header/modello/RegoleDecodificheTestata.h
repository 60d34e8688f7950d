#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "AbilitazioniTestata.h"

// The rules of the header's code boxes that need nothing but the values: which decoder each code box has, as
// tables, and what a decoded code writes.
namespace quote_header {

// A column value of a decoded code as a box shows it: numbers with the decimal comma, so that the page reads them
// back alike; any other value as its text; an empty column (NULL) blank.
QString TestoColonnaTestata(const QVariant& valore);

// The commission an agent's box takes when the agent's code is decoded, by where the agent's commissions come from
// (`tipo`): "C" the customer's own commission for that agent, "G" the agent's own, any other none; a blank agent none.
QString ProvvigioneAgente(const QString& tipo, const QString& agente, const QString& provvCliente,
                          const QString& provvAgente);

// The addresses a delivery code is looked up among: those of the quote's customer account `conto`, of its kind
// `tipo` when the document type names one.
QVariant ContestoIndirizzo(const QString& tipo, const QString& conto);

// A code whose decoding is its description on a label and, when the code was changed, columns copied into boxes.
struct DecodificaSemplice {
    int indice = 0;    // the code box
    QString campo;     // the lookup field it decodes by
    int etichetta = 0; // the label of its description
    QStringList colonne;
    QList<int> destinazioni; // the box each column fills
    bool soloPieni = false;  // a blank column leaves its box as it was
};

// An agent's code: its name label, the label of its own commission, the commission box and the box of where the
// commission comes from.
struct DecodificaAgente {
    int indice = 0;
    int etichettaProvv = 0;
    int casellaProvv = 0;
    int tipoProvv = 0;
    bool secondo = false;
};

// A coded address: the code fills the visible boxes (the description the first, the columns the last ones); a
// blank code shows the free text stored in their hidden twins (`memorizzati`), with the group open to typing.
struct IndirizzoCodificato {
    int indice = 0;
    QString campo;
    QStringList colonne;
    QList<int> visibili;
    QList<int> memorizzati;
    GruppoTestata gruppo = GruppoTestata::Destinazione;
    bool delCliente = false; // looked up among the addresses of the quote's customer
};

// The decoder of a code box, nothing for a box without one of these kinds.
const DecodificaSemplice* DecodificaDelCampo(int indice);
const DecodificaAgente* AgenteDelCampo(int indice);
const IndirizzoCodificato* IndirizzoDelCampo(int indice);

// What a coded address writes, in order, and whether its group is open to typing. A blank code opens the group
// and, when the code was changed (`modifica`), shows the stored free texts (`memorizzati`, one per visible box). A
// code fills the last visible boxes with its decoded `colonne` and, only when changed, clears the stored free text:
// a quote that is merely shown stays unchanged.
struct ScrittureIndirizzo {
    QList<std::pair<int, QString>> testi;
    bool aperto = false;
};
ScrittureIndirizzo TestoLibero(const IndirizzoCodificato& indirizzo, bool codiceVuoto, bool modifica,
                               const QStringList& memorizzati, const QVariantList& colonne);

} // namespace quote_header
