/*
 * Loads an article, or a manual row, into the row model and prices it. Both paths first replace
 * what the row remembers of its article, because the price settings are built from that memory,
 * and fill, decode and price the row only when the code was typed. Commissions come last, since
 * their reductions are taken from the row as pricing left it. A third path prices a row from its
 * levels, running each step on a copy so that a fault undoes that step alone.
 */
#include "CaricamentoArticolo.h"

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "LivelliRiga.h"
#include "PrezzoListinoRiga.h"
#include "UtilGenerali.h"

namespace quote_rows {

// Sets the deposit flag from the remembered article, so it has to run after ricordato is replaced
// and before pricing.
void CaricamentoArticolo::SegueArticolo(RigaPreventivo& riga) {
    riga.cauzione = util::UgualeA(riga.ricordato.cauzione, QStringLiteral("S"));
}

void CaricamentoArticolo::Codificato(RigaPreventivo& riga, const ArticoloLetto& letto, bool digitato,
                                     RicalcolatiRiga& ricalcolati) const {
    m_articolo.Ricorda(riga, letto, digitato);
    SegueArticolo(riga);
    if (digitato)
        RiempiDaArticolo(riga, letto, ricalcolati);
    riga.ricordato.segnalazione = letto.segnalazione;
    Provvigioni(riga, digitato);
}

void CaricamentoArticolo::Manuale(RigaPreventivo& riga, bool digitato, RicalcolatiRiga& ricalcolati) const {
    ArticoloRiga::RicordaManuale(riga);
    if (digitato)
        RiempiManuale(riga, ricalcolati);
    Provvigioni(riga, digitato);
}

void CaricamentoArticolo::RiempiDaArticolo(RigaPreventivo& riga, const ArticoloLetto& letto,
                                           RicalcolatiRiga& ricalcolati) const {
    m_articolo.RiempiRigaDigitata(riga, letto);
    // the VAT rate the price search reads
    IvaEUm(riga, ricalcolati);
    const bool articoloLivelli = m_articolo.ConLivelli(letto);
    // Asked before pricing, so that the search below starts from a row with the promotion flag set
    // and the customer's discount cleared.
    if (articoloLivelli)
        Promozione(riga, ricalcolati);
    util::MessaggiServizio messaggi;
    m_prezzi.Prezzi(riga.ricordato)
        .PrezzaArticolo(riga, articoloLivelli, m_prezzi.Testata(riga.ricordato), messaggi, ricalcolati);
    m_articolo.RiempiDopoIlPrezzo(riga, letto, RiduzioniProvvigione::DellaRiga(riga));
    m_domande.MostraMessaggi(messaggi);
}

void CaricamentoArticolo::RiempiManuale(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const {
    m_articolo.RiempiRigaManuale(riga, m_quota.scontoCliente, ricalcolati);
    SegueArticolo(riga);
    IvaEUm(riga, ricalcolati);
    util::MessaggiServizio messaggi;
    // Runs while the price and total are still in the row, so it must stay ahead of the resets
    // below.
    m_prezzi.Prezzi(riga.ricordato).CalcolaScontoTotale(riga, true, messaggi, ricalcolati);
    m_domande.MostraMessaggi(messaggi);
    // the Lire and Euro values stay those of the total worked out above
    riga.prezzoUnitario.reset();
    riga.importo.reset();
}

// The VAT warnings have their own list and are shown before the unit is decoded, so they reach the
// user ahead of the pricing messages.
void CaricamentoArticolo::IvaEUm(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const {
    util::MessaggiServizio avvisi;
    m_decodifiche.Iva(riga, avvisi, ricalcolati);
    m_domande.MostraMessaggi(avvisi);
    m_decodifiche.Um(riga);
}

void CaricamentoArticolo::Promozione(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const {
    // No question is asked unless the levels run a promotion; a refusal leaves the row as it was.
    if (!LivelliInPromozione(riga.articolo, m_quota.listino, m_quota.dataRif))
        return;
    if (!m_domande.AccettaPromozione(DomandaLivelliInPromozione()))
        return;
    riga.promozione = true;
    ricalcolati.promozione = true;
    riga.sconti.cliente.clear();
}

void CaricamentoArticolo::Provvigioni(RigaPreventivo& riga, bool digitato) const {
    // The agents' commissions of a typed row: none, the header's, or the article's (set above); then the base
    // commissions of the agents not paid by article.
    if (digitato) {
        m_decodifiche.ContoRicavi(riga, true);
        m_articolo.ProvvigioniDaTestata(riga, RiduzioniProvvigione::DellaRiga(riga));
    }
    m_articolo.ProvvigioniBase(riga.ricordato);
}

void CaricamentoArticolo::PassoSuUnaCopia(
    RigaPreventivo& riga, RicalcolatiRiga& ricalcolati,
    const std::function<void(RigaPreventivo&, util::MessaggiServizio&, RicalcolatiRiga&)>& passo) const {
    RigaPreventivo copia = riga;
    RicalcolatiRiga ricalcolatiCopia = ricalcolati;
    util::MessaggiServizio messaggi;
    passo(copia, messaggi, ricalcolatiCopia);
    // Shown before the row is replaced: if the step or this call throws, riga and ricalcolati keep
    // their old values.
    m_domande.MostraMessaggi(messaggi);
    riga = copia;
    ricalcolati = ricalcolatiCopia;
}

void CaricamentoArticolo::PrezzaDaiLivelli(RigaPreventivo& riga, RicalcolatiRiga& ricalcolati) const {
    // Built once, outside the try blocks: a failure here goes to the caller and no step runs.
    const PrezziScontiRiga prezzi = m_prezzi.Prezzi(riga.ricordato);
    const TestataPrezzoRiga testata = m_prezzi.Testata(riga.ricordato);
    try {
        PassoSuUnaCopia(riga, ricalcolati,
                        [&](RigaPreventivo& copia, util::MessaggiServizio& messaggi, RicalcolatiRiga& r) {
                            if (prezzi.Prezzabile(copia))
                                prezzi.CercaListino(copia, testata, messaggi, r);
                        });
    } catch (...) {
        // Whatever the price search throws becomes a message, and the steps below run with the
        // price the row already had.
        m_domande.MostraMessaggi({util::RiquadroErroreCorrente()});
    }
    // The order matters: each step starts from the row the previous one left, so the amounts see
    // the new discounts and quantity.
    const std::function<void(RigaPreventivo&, util::MessaggiServizio&, RicalcolatiRiga&)> passi[] = {
        [&](RigaPreventivo& copia, util::MessaggiServizio& messaggi, RicalcolatiRiga& r) {
            prezzi.Sconti(copia, {true, true, false, true}, testata, messaggi, r);
        },
        [&](RigaPreventivo& copia, util::MessaggiServizio&, RicalcolatiRiga&) {
            // A quantity of 0 counts as given and stays; only a blank one takes the proposal.
            if (copia.quantita)
                return;
            if (const auto qta = LivelliRiga::QuantitaProposta(QString(), copia.livello1, copia.livello2,
                                                               m_quota.quantitaPredefinita))
                copia.quantita = ggUtil().ValoreDouble(QVariant(*qta));
        },
        [&](RigaPreventivo& copia, util::MessaggiServizio&, RicalcolatiRiga& r) {
            prezzi.Importi(copia, util::BaseCalcolo::PrezzoUnitario, r);
        },
    };
    for (const auto& passo : passi) {
        try {
            // Only ErroreEsecuzione is swallowed; another exception leaves the method, with the
            // steps already done kept in the row.
            PassoSuUnaCopia(riga, ricalcolati, passo);
        } catch (const ErroreEsecuzione&) {
            // the step's fault leaves its part undone; the next steps still run
        }
    }
}

} // namespace quote_rows
