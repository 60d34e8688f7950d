/*
 * Prices one row on the row model: it builds the discount step's request, runs the step with a
 * list price search when it asks for one, and brings quantity, unit price and total into
 * agreement. ApplicaSconti puts the step's result into the row, ScontoTotale then joins the
 * discounts and derives their percentage, and CalcolaImporti relies on that percentage, so a
 * changed discount must pass through the total before the amounts. The quote's rules in m_regole
 * are only read.
 */
#include "PrezziScontiRiga.h"

#include <QVariantList>

#include "AritmeticaImporti.h"
#include "UtilGenerali.h"

namespace quote_rows {

documents::RichiestaScontiRiga PrezziScontiRiga::RichiestaSconti(const RigaPreventivo& riga,
                                                                 const QString& scontoArticolo,
                                                                 const QString& artGruppo, const QString& artSottoGru,
                                                                 bool forza) const {
    documents::RichiestaScontiRiga r;
    // The price travels as the text its field shows; ApplicaSconti turns the step's answer back
    // into a number.
    r.campi = {riga.sconti.cliente, riga.sconti.articolo, riga.sconti.quantita, riga.sconti.tabella,
               TestoPrezzo(riga.prezzoUnitario)};
    r.memoria = riga.memoriaSconti;
    r.articolo = riga.articolo;
    r.quantita = riga.quantita;
    r.moneta = m_regole.moneta;
    r.scontoArticolo = scontoArticolo;
    r.modoListinoTestata = m_regole.modoListinoTestata;
    r.scontoListinoTestata = m_regole.scontoListinoTestata;
    r.scontoCliente = ScontoCliente(riga);
    r.decimali = static_cast<qint16>(m_regole.decimaliPrezzo);
    r.conto = m_regole.conto;
    r.tipoConto = m_regole.tipoConto;
    r.categoria = m_regole.categoria;
    r.artGruppo = artGruppo;
    r.artSottoGru = artSottoGru;
    r.tabSconti = m_regole.tabSconti;
    r.forza = forza;
    r.scegliScontoArt = m_regole.scontoArticoloDalListino;
    return r;
}

QString PrezziScontiRiga::ScontoCliente(const RigaPreventivo& riga) const {
    if (m_regole.promozioneSenzaScontoCliente && riga.promozione)
        return QString();
    return m_regole.scontoCliente;
}

// Both richiesta and riga are copies: the promotion set below serves to work out the customer
// discount and does not reach the caller's row, which changes only through ApplicaSconti.
EsitoScontiPrezzo PrezziScontiRiga::ElaboraSconti(documents::RichiestaScontiRiga richiesta, RigaPreventivo riga,
                                                  const TestataPrezzoRiga* testata) const {
    EsitoScontiPrezzo esito;
    esito.sconti = documents::ElaboraScontiRiga(richiesta);
    if (!esito.sconti.servePrezzo)
        return esito;
    // Without `testata` no search runs, yet the step is still asked again, with the list discount
    // its memory already holds.
    if (testata) {
        esito.prezzo = CercaPrezzoListino(riga, *testata);
        if (esito.prezzo->conSconto) {
            richiesta.memoria.modoListino = esito.prezzo->modoSconto;
            richiesta.memoria.scontoListino = esito.prezzo->scontoListino;
        }
        // The order counts: the promotion is derived from the mode just stored, and ScontoCliente
        // reads the promotion, so an article found in promotion can lose the customer discount the
        // request was built with.
        riga.promozione = ModoPromozione(richiesta.memoria.modoListino);
        richiesta.scontoCliente = ScontoCliente(riga);
    }
    // Tells the step that the search is over, so the second call can go on with whatever list
    // discount the memory holds.
    richiesta.prezzoCercato = true;
    esito.sconti = documents::ElaboraScontiRiga(richiesta);
    return esito;
}

void PrezziScontiRiga::ApplicaSconti(RigaPreventivo& riga, const documents::EsitoScontiRiga& esito) {
    riga.sconti.cliente = esito.campi.cliente;
    riga.sconti.articolo = esito.campi.articolo;
    riga.sconti.quantita = esito.campi.quantita;
    riga.sconti.tabella = esito.campi.tabella;
    riga.prezzoUnitario = ggUtil().ValoreDouble(QVariant(esito.campi.prezzo));
    riga.memoriaSconti = esito.memoria;
}

void PrezziScontiRiga::ScontoTotale(RigaPreventivo& riga) const {
    auto& s = riga.sconti;
    if (riga.cauzione && m_regole.cauzioniSenzaSconti) {
        s.totale.clear();
    } else {
        QVariantList termini{s.articolo, s.cliente, s.quantita, s.tabella};
        if (s.conScontoPagamento && m_regole.scontoPagamentoInRiga)
            termini << m_regole.scontoPagamento;
        s.totale = util::UnisciSconti(termini);
    }
    // Needed after clearing too, or the row would keep the percentage of its former discount.
    TotaleEquivalente(riga);
}

void PrezziScontiRiga::TotaleEquivalente(RigaPreventivo& riga) {
    bool errore = false;
    // Discounts in cascade do not add up: 10 and 5 leave 0.90 × 0.95 = 0.855 of the price,
    // equivalent to 14.5 %. A valid total also clears an error mark left by an earlier one.
    riga.sconti.percentuale = util::ScontoEquivalente(riga.sconti.totale, errore, 0, 6);
    if (errore)
        riga.validita.Segna(CampoRigaPreventivo::ScontoTotale, QStringLiteral("Sconto non valido"));
    else
        riga.validita.Pulisci(CampoRigaPreventivo::ScontoTotale);
}

// With base 0 and no unit price the total leads: quantity 4 and total 100 without discount give a
// unit price of 25. Base 1 stays on the unit price even when it is 0.
ImportoCalcolato PrezziScontiRiga::CalcolaImporti(RigaPreventivo& riga, int base) const {
    if (base != 2 && (base == 1 || riga.prezzoUnitario != 0))
        return DaUnitario(riga);
    return DaTotale(riga);
}

ImportoCalcolato PrezziScontiRiga::DaUnitario(RigaPreventivo& riga) const {
    const double sconto = riga.sconti.percentuale;
    if (riga.quantita != 0) {
        riga.importo = util::ImportoNettoRiga(riga.prezzoUnitario, riga.quantita, sconto, m_regole.arrotondaUnitario,
                                              m_regole.decimaliPrezzo);
        return ImportoCalcolato::Importo;
    }
    // Without a quantity, the total can still give one, provided the net price and the total are
    // both non-zero: price 10 less 50 % is 5, so a total of 20 gives quantity 4.
    if (util::ScontoImporto(riga.prezzoUnitario, sconto, false, 0) != 0 && riga.importo != 0) {
        riga.quantita = QuantitaDaImporto(riga);
        return ImportoCalcolato::Quantita;
    }
    return ImportoCalcolato::Nessuno;
}

ImportoCalcolato PrezziScontiRiga::DaTotale(RigaPreventivo& riga) const {
    const double sconto = riga.sconti.percentuale;
    // A known quantity is kept and the price is worked back before discount: total 90 for 10
    // pieces at 10 % is 9 net each, so the unit price becomes 10.
    if (riga.quantita != 0) {
        riga.prezzoUnitario = util::PrezzoDaImportoNetto(riga.importo, riga.quantita, sconto, false, 0);
        return ImportoCalcolato::PrezzoUnitario;
    }
    // a 100 % discount leaves no net price to divide by: the quantity stays as it is
    if (util::ScontoImporto(riga.prezzoUnitario, sconto, false, 0) != 0) {
        riga.quantita = QuantitaDaImporto(riga);
        return ImportoCalcolato::Quantita;
    }
    return ImportoCalcolato::Nessuno;
}

// Rounding to the quantity decimals can leave price times quantity slightly off the total, which
// is not recomputed: 10 divided by 3 has no exact value in two decimals.
double PrezziScontiRiga::QuantitaDaImporto(const RigaPreventivo& riga) const {
    return ggUtil().Arrotonda(util::QtaDaImportoNetto(riga.prezzoUnitario, riga.importo, riga.sconti.percentuale,
                                                      m_regole.arrotondaUnitario, m_regole.decimaliPrezzo),
                              QStringLiteral("A"), 1, -m_regole.decimaliQuantita);
}

// RichiestaSconti also sends this text to the discount step, so a change of mask alters the step's
// input as well as the display.
QString PrezziScontiRiga::TestoPrezzo(double prezzo) const {
    return ggUtil().MascheraNumero(prezzo, m_regole.decimaliPrezzo, QString(), false, QStringLiteral("#,##0"), 0,
                                   QString(), QStringLiteral("0"));
}

QString PrezziScontiRiga::TestoImporto(double importo) const {
    return ggUtil().MascheraNumero(importo, m_regole.decimaliImporto, QString(), false, QStringLiteral("#,##0"), 0,
                                   QString(), QStringLiteral("0"));
}

QString PrezziScontiRiga::TestoQuantita(double quantita) const {
    return ggUtil().MascheraNumero(quantita, m_regole.decimaliQuantita, QString(), false, QStringLiteral("#,###"), 0,
                                   QString(), QStringLiteral("^"));
}

} // namespace quote_rows
