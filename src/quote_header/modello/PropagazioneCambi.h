#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <utility>

#include "MessaggiServizio.h"

class Avanzamento;
class GestRecordset;

namespace quote_header {

// The header values the carrying of its changes into the stored rows works from: as they stand now and as they
// were when the quote was loaded or last saved (the "base" ones).
struct ValoriCambiTestata {
    qint16 anno = 0; // the quote's key, read by the steps alone (ChiaveCambi)
    qint32 numero = 0;
    bool ivaVuota = true; // the VAT code's box is blank
    QString iva, ivaBase;
    QString scontoCli, scontoCliBase;
    QString scontoPag, scontoPagBase;
    QString scoPagSuDett, scoPagSuDettBase; // the hidden "S"/"N" box behind the check box
    bool scontoPagSuRighe = false;          // its check box is ticked
    QString tipoProvv1, tipoProvv2;
    QString percProvv1, percProvv1Base;
    QString percProvv2, percProvv2Base;
    QString cambio, cambioBase, moneta, monOper; // the rate as its box shows it, now and as last saved
    int numDecMon = 0;
    int numDecMonGes = 0;
    QString spesa, spesaBase;
    QString segno, segnoBase;
    bool cassaPrevCliente = false;  // the customer is subject to the pension fund
    bool spesaClienteAutom = false; // the customer's charge expense is added by itself
};

// What the carrying of header changes needs of the header window.
class TestataCambiata {
public:
    virtual ~TestataCambiata() = default;
    // The values without the key.
    virtual ValoriCambiTestata ValoriCambi() const = 0;
    // The quote's year and number; throws the conversion's error on a value out of range.
    virtual std::pair<qint16, qint32> ChiaveCambi() const = 0;
};

// A question to the user, with its two buttons; the answer is the number of the button pressed (1 or 2).
struct DomandaCambi {
    QString testo;
    QString primo;
    QString secondo;
};

// The user's answers on carrying the header changes of a stored quote's save into its rows.
struct RisposteCambi {
    bool iva = false;
    bool scontoCli = false;
    bool scontoPag = false;
    int provv1 = 0; // 0 not asked, 1 every row ("&Tutte"), 2 the rows with the old commission
    int provv2 = 0;
};

// Brings the stored rows and expense rows of a quote into line with its changed header, on the primary
// connection inside the save's transaction. It shows nothing: the questions go to `chiedi`, the errors come back
// as messages, and a step that answers false has stopped the save, which the caller rolls back.
class PropagazioneCambi {
public:
    using Chiedi = std::function<int(const DomandaCambi&)>;

    explicit PropagazioneCambi(const TestataCambiata& testata) : m_testata(testata) {}

    // Before the write: which changes reach the rows, asked in their order, each only when it applies.
    void ChiediAggiornamenti(const Chiedi& chiedi);
    RisposteCambi risposte;

    // The steps of the save; each answers false to stop the save's chain; the flags are only ever set to true.
    bool AggiornaIva(bool& pbModifDett, bool& pbAggPiede, util::MessaggiServizio& messaggi) const;
    bool AggiornaScontoCliente(bool& pbModifDett, bool& pbAggPiede, util::MessaggiServizio& messaggi) const;
    bool AggiornaProvvigioni(bool& pbModifDett, util::MessaggiServizio& messaggi) const;
    bool AggiornaSpesePagamento(bool& pbModifDett, bool& pbAggPiede) const;
    bool AggiornaSpesaCliente(bool& pbModifDett, bool& pbAggPiede, util::MessaggiServizio& messaggi) const;
    // The exchange rate differs, as a number, from the one last saved.
    bool CambioCambiato() const;
    // A new exchange rate changes only the Lire and Euro equivalents of the article and manual rows, and of the
    // level rows when the company manages levels; totals in the quote's currency, and so the footer, stay as they
    // are. Each pass is shown on `avanzamento`.
    bool AggiornaCambio(bool& pbModifDett, Avanzamento& avanzamento, util::MessaggiServizio& messaggi) const;
    // After the first save of a new quote: its standard expenses and the customer's.
    bool AggiungiSpeseStandard(bool& pbAggPiede, util::MessaggiServizio& messaggi) const;

private:
    ValoriCambiTestata valoriConChiave() const;
    void aggiornaProvvigione(const ValoriCambiTestata& v, bool secondo, int quali) const;
    void ricalcolaRiga(GestRecordset& rs, const QString& h, const ValoriCambiTestata& v, bool clienteUguale,
                       bool soggettaPagamento, const QSet<QString>& articoliConLivelli) const;

    const TestataCambiata& m_testata;
};

} // namespace quote_header
