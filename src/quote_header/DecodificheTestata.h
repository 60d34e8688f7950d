#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

#include "RegoleDecodificheTestata.h"

class QLabel;
class QLineEdit;

namespace util {
class CodiciInesistenti;
}

// The decoding of the header's codes, one box at a time: the decoders that write the description and columns into
// the boxes, by the tables and rules of RegoleDecodificheTestata.h.
namespace quote_header {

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
    void ScontoProposto();

    FinestraDecodifiche& m_f;
};

} // namespace quote_header
