#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

#include "AbilitazioniTestata.h"
#include "TestoColonnaTestata.h"

class QLabel;
class QLineEdit;

namespace util {
class CodiciInesistenti;
}

// The decoding of the header's codes, one box at a time: which decoder each code box has, as tables, the rules
// that need nothing but the values, and the decoders that write the description and columns into the boxes.
namespace quote_header {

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

// What the header's decoders need of the header window: its boxes and labels by design index, the codes that did
// not decode, the opening of a coded address's group, the focus and the customer's own commissions.
class FinestraDecodifiche {
public:
    virtual ~FinestraDecodifiche() = default;
    virtual QLineEdit* CasellaDecodifica(int indice) const = 0;
    virtual QLabel* EtichettaDecodifica(int indice) const = 0;
    virtual util::CodiciInesistenti& Inesistenti() = 0;
    virtual void ApriGruppo(GruppoTestata gruppo, bool aperto) = 0;
    virtual void FuocoSu(int indice) = 0;
    // The customer's commission for the first or the second agent, as decoded with the customer.
    virtual QString ProvvigioneCliente(bool secondo) const = 0;
};

// The decoders of the header's code boxes. A code decoded shows its description; a code not found shows the
// decoder's mark, turns its box to the error colour and is remembered until mended or cleared; a blank one is
// valid. `modifica` says the code was changed, so its columns are taken again.
class DecodificheTestata {
public:
    explicit DecodificheTestata(FinestraDecodifiche& finestra) : m_f(finestra) {}

    // The box's decoder from the tables above; false when the box has none of them. `fuoco` puts the user on a
    // coded address's first box when its code was cleared.
    bool Decodifica(int indice, bool modifica, bool fuoco = false);
    // One code decoded by `campo` through the shared decoder, its description on `descrizione`; `colonne` in:
    // the columns to read, out: their values. False for a code not found.
    bool DecodificaCampo(int indice, const QString& campo, QWidget* descrizione, const QVariant& contesto = QVariant(),
                         QVariant* colonne = nullptr, const QString& filtro = QString());

private:
    void Semplice(const DecodificaSemplice& d, bool modifica);
    void Agente(const DecodificaAgente& d, bool modifica);
    void Indirizzo(const IndirizzoCodificato& d, bool modifica, bool fuoco);
    void Scrivi(int indice, const QString& testo);

    FinestraDecodifiche& m_f;
};

} // namespace quote_header
