/*
 * Prices a quote row: it finds the list price, gathers the discounts, joins them into a total, and
 * works out amount, price or quantity and the commissions. Sconti drives the chain: it builds a
 * request from the row, runs the discount step, writes the outcome back and goes on to the total,
 * the amounts and the commissions. The steps share the row's memoriaSconti, which carries modes
 * and discounts from one call to the next. PrezziQuota prepares the rules and the header data for
 * each article.
 */
#include "PrezziScontiRiga.h"

#include <QVariantList>

#include "AritmeticaImporti.h"
#include "CifreNeiCampi.h"
#include "Confronti.h"
#include "LetturaNumeri.h"
#include "RitenuteProvvigioni.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// The unit price as the discount step takes and gives it back: a text, blank for a blank price.
QString TestoPrezzoSconti(const std::optional<double>& prezzo) {
    return prezzo ? UtilGenerali::TestoNumero(*prezzo) : QString();
}

// The quantity as the searches take it: a blank quantity searches every quantity bracket where 0 would search only
// those from 0.
QVariant QuantitaCercata(const std::optional<double>& quantita) {
    return quantita ? QVariant(*quantita) : QVariant(QString());
}

} // namespace

// Builds the discount step's input from the row's present fields and memory plus the rules. The
// row is only read, so fields to be blanked must be blanked before this call, as Sconti does.
documents::RichiestaScontiRiga PrezziScontiRiga::RichiestaSconti(const RigaPreventivo& riga,
                                                                 const QString& scontoArticolo,
                                                                 const QString& artGruppo, const QString& artSottoGru,
                                                                 bool forza) const {
    documents::RichiestaScontiRiga r;
    r.campi = {riga.sconti.cliente, riga.sconti.articolo, riga.sconti.quantita, riga.sconti.tabella,
               TestoPrezzoSconti(riga.prezzoUnitario)};
    r.memoria = riga.memoriaSconti;
    r.articolo = riga.articolo;
    r.quantita = QuantitaCercata(riga.quantita);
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

// An empty text means no customer discount. It depends on riga.promozione, so it must be asked
// again whenever the promotion changes.
QString PrezziScontiRiga::ScontoCliente(const RigaPreventivo& riga) const {
    if (m_regole.promozioneSenzaScontoCliente && riga.promozione)
        return QString();
    return m_regole.scontoCliente;
}

// Runs the discount step once and, if that asks for a price, a second time with prezzoCercato set.
// Request and row are taken by value, so the caller's row stays as it was until the outcome is
// applied. The second outcome replaces the first one whole, its messages included.
EsitoScontiPrezzo PrezziScontiRiga::ElaboraSconti(documents::RichiestaScontiRiga richiesta, RigaPreventivo riga,
                                                  const TestataPrezzoRiga* testata) const {
    EsitoScontiPrezzo esito;
    esito.sconti = documents::ElaboraScontiRiga(richiesta);
    if (!esito.sconti.servePrezzo)
        return esito;
    // Without header data no list search is made and esito.prezzo stays empty, which tells the
    // caller there is no price to apply.
    if (testata) {
        esito.prezzo = CercaPrezzoListino(riga, *testata);
        if (esito.prezzo->conSconto) {
            richiesta.memoria.modoListino = esito.prezzo->modoSconto;
            richiesta.memoria.scontoListino = esito.prezzo->scontoListino;
        }
        // The list mode just found can turn the promotion on or off, and with it the customer
        // discount, so both are settled before the second run.
        riga.promozione = ModoPromozione(richiesta.memoria.modoListino);
        richiesta.scontoCliente = ScontoCliente(riga);
    }
    richiesta.prezzoCercato = true;
    esito.sconti = documents::ElaboraScontiRiga(richiesta);
    return esito;
}

void PrezziScontiRiga::ApplicaSconti(RigaPreventivo& riga, const documents::EsitoScontiRiga& esito) {
    riga.sconti.cliente = esito.campi.cliente;
    riga.sconti.articolo = esito.campi.articolo;
    riga.sconti.quantita = esito.campi.quantita;
    riga.sconti.tabella = esito.campi.tabella;
    // the price the step was given comes back as it was: the row keeps its own number
    if (esito.campi.prezzo != TestoPrezzoSconti(riga.prezzoUnitario))
        riga.prezzoUnitario = UtilGenerali::LeggiNumero(esito.campi.prezzo);
    // The next RichiestaSconti starts from this memory, so modes and discounts found now carry
    // over.
    riga.memoriaSconti = esito.memoria;
}

// Joins the discounts in a fixed order: article, customer, quantity, table, then payment. The
// payment discount counts only when both the row and the rules ask for it, and a cauzione row may
// be left with no discount at all.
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
    TotaleEquivalente(riga);
}

// The amount formulas use sconti.percentuale, not the text, so this must run after each change of
// the total and before CalcolaImporti. A text that cannot be read marks the field invalid, and a
// good one clears the mark.
void PrezziScontiRiga::TotaleEquivalente(RigaPreventivo& riga) {
    bool errore = false;
    riga.sconti.percentuale = util::ScontoEquivalente(riga.sconti.totale, errore, 0, 6);
    if (errore)
        riga.validita.Segna(CampoRigaPreventivo::ScontoTotale, QStringLiteral("Sconto non valido"));
    else
        riga.validita.Pulisci(CampoRigaPreventivo::ScontoTotale);
}

// Chooses which figures are given and which is worked out. Base Totale starts from the amount and
// PrezzoUnitario from the price, even a price of 0; another base uses the price only if it is not
// 0. With no price or discount, quantity 4 and amount 100, PrezzoSeDato thus goes to DaTotale and
// gives a price of 25.
ImportoCalcolato PrezziScontiRiga::CalcolaImporti(RigaPreventivo& riga, util::BaseCalcolo base) const {
    if (base != util::BaseCalcolo::Totale &&
        (base == util::BaseCalcolo::PrezzoUnitario || ValoreCifra(riga.prezzoUnitario) != 0))
        return DaUnitario(riga);
    return DaTotale(riga);
}

// A quantity gives the amount. Without one, the amount gives the quantity: price 10, no discount
// and amount 50 make 5. The dereference of riga.quantita relies on ValoreCifra giving 0 for a
// blank.
ImportoCalcolato PrezziScontiRiga::DaUnitario(RigaPreventivo& riga) const {
    const double sconto = riga.sconti.percentuale;
    const double prezzo = ValoreCifra(riga.prezzoUnitario);
    if (ValoreCifra(riga.quantita) != 0) {
        riga.importo =
            util::ImportoNettoRiga(prezzo, *riga.quantita, sconto, m_regole.arrotondaUnitario, m_regole.decimaliPrezzo);
        return ImportoCalcolato::Importo;
    }
    // The net price is the divisor for the quantity, so a zero price or a 100 % discount must not
    // get past this test.
    if (util::ScontoImporto(prezzo, sconto, false, 0) != 0 && ValoreCifra(riga.importo) != 0) {
        riga.quantita = QuantitaDaImporto(riga);
        return ImportoCalcolato::Quantita;
    }
    return ImportoCalcolato::Nessuno;
}

// The amount is kept as given. A quantity turns it into a unit price, which leaves here unrounded
// because Importi rounds it; with no quantity, the price turns it into a quantity.
ImportoCalcolato PrezziScontiRiga::DaTotale(RigaPreventivo& riga) const {
    const double sconto = riga.sconti.percentuale;
    if (ValoreCifra(riga.quantita) != 0) {
        riga.prezzoUnitario = util::PrezzoDaImportoNetto(ValoreCifra(riga.importo), *riga.quantita, sconto, false, 0);
        return ImportoCalcolato::PrezzoUnitario;
    }
    // a 100 % discount leaves no net price to divide by: the quantity stays as it is
    if (util::ScontoImporto(ValoreCifra(riga.prezzoUnitario), sconto, false, 0) != 0) {
        riga.quantita = QuantitaDaImporto(riga);
        return ImportoCalcolato::Quantita;
    }
    return ImportoCalcolato::Nessuno;
}

double PrezziScontiRiga::QuantitaDaImporto(const RigaPreventivo& riga) const {
    return ArrotondaQuantita(util::QtaDaImportoNetto(ValoreCifra(riga.prezzoUnitario), ValoreCifra(riga.importo),
                                                     riga.sconti.percentuale, m_regole.arrotondaUnitario,
                                                     m_regole.decimaliPrezzo));
}

double PrezziScontiRiga::ArrotondaPrezzo(double prezzo) const {
    return util::ArrotondaDecimali(prezzo, QStringLiteral("A"), m_regole.decimaliPrezzo);
}

double PrezziScontiRiga::ArrotondaImporto(double importo) const {
    return util::ArrotondaDecimali(importo, QStringLiteral("A"), m_regole.decimaliImporto);
}

double PrezziScontiRiga::ArrotondaQuantita(double quantita) const {
    return util::ArrotondaDecimali(quantita, QStringLiteral("A"), m_regole.decimaliQuantita);
}

// A blank stays blank instead of becoming 0. Fields other than quantity and unit price are rounded
// as amounts.
std::optional<double> PrezziScontiRiga::Arrotondata(CampoRigaPreventivo campo,
                                                    const std::optional<double>& cifra) const {
    if (!cifra)
        return std::nullopt;
    switch (campo) {
    case CampoRigaPreventivo::Quantita:
        return ArrotondaQuantita(*cifra);
    case CampoRigaPreventivo::PrezzoUnitario:
        return ArrotondaPrezzo(*cifra);
    default:
        return ArrotondaImporto(*cifra);
    }
}

namespace {

// Writes up to 15 significant digits with a decimal comma, so 12.5 becomes "12,5". CercaListino
// reads this text back as a number.
QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Tells whether a price search makes sense: the article must not be in error, and under level
// management an article with either level group set needs both levels filled in.
bool PrezziScontiRiga::Prezzabile(const RigaPreventivo& riga) const {
    const UtilGenerali& u = ggUtil();
    if (riga.validita.InErrore(CampoRigaPreventivo::Articolo))
        return false;
    const ArticoloRicordato& a = riga.ricordato;
    const bool livelli =
        m_regole.gestioneLivelli && (!u.EVuoto(QVariant(a.livGruppo1)) || !u.EVuoto(QVariant(a.livGruppo2)));
    return !(livelli && (u.EVuoto(QVariant(riga.livello1)) || u.EVuoto(QVariant(riga.livello2))));
}

void PrezziScontiRiga::DimenticaSconti(documents::MemoriaScontiRiga& memoria, QString& scontoArticolo) {
    scontoArticolo.clear();
    memoria.scontoListino.clear();
    memoria.scontoQta.clear();
    memoria.scontoTab.clear();
    memoria.modoListino = QStringLiteral("N");
    memoria.modoQta = QStringLiteral("N");
    memoria.modoTab = QStringLiteral("N");
    // -2 in ridProvvTab stands for "not looked up": ProvvigioniRidotte searches the table discount
    // again when it finds it.
    memoria.ridProvvTab = -2;
    memoria.ridProvvQta = -2;
}

void PrezziScontiRiga::ApplicaPrezzoTrovato(RigaPreventivo& riga, const EsitoPrezzoListino& esito,
                                            RicalcolatiRiga& ricalcolati) {
    // failed searches (reported) leave the list discount as it was and no price
    if (esito.conSconto) {
        riga.memoriaSconti.scontoListino = esito.scontoListino;
        riga.memoriaSconti.modoListino = esito.modoSconto;
    }
    // An empty text means no price was found, while "0" is a price found to be zero. CercaListino
    // depends on this difference.
    riga.prezzoTrovato = esito.riuscita ? TestoNumero(esito.prezzo) : QString();
    // Derived from the remembered mode, so after a failed search the promotion still agrees with
    // the list discount that was kept.
    riga.promozione = ModoPromozione(riga.memoriaSconti.modoListino);
    ricalcolati.promozione = true;
}

// Gives nothing when the row cannot be priced, and then leaves the row untouched. A search that
// ran and failed gives an outcome with its messages instead.
std::optional<EsitoPrezzoListino> PrezziScontiRiga::CercaPrezzo(RigaPreventivo& riga, const TestataPrezzoRiga& testata,
                                                                RicalcolatiRiga& ricalcolati) const {
    if (!Prezzabile(riga))
        return std::nullopt;
    EsitoPrezzoListino esito = CercaPrezzoListino(riga, testata);
    ApplicaPrezzoTrovato(riga, esito, ricalcolati);
    return esito;
}

void PrezziScontiRiga::CercaListino(RigaPreventivo& riga, const TestataPrezzoRiga& testata,
                                    util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const {
    const std::optional<EsitoPrezzoListino> esito = CercaPrezzo(riga, testata, ricalcolati);
    if (!esito)
        return;
    messaggi << esito->messaggi;
    // A failed search leaves no price: the unit price already typed is kept rather than overwritten by 0.
    if (riga.prezzoTrovato.isEmpty())
        return;
    // Rounding to the price decimals makes the stored price the one the user sees. A found price
    // of 0 does replace the typed one.
    riga.prezzoUnitario = ArrotondaPrezzo(ggUtil().ValoreDouble(QVariant(riga.prezzoTrovato)));
}

void PrezziScontiRiga::SbiancaSconti(RigaPreventivo& riga) const {
    riga.sconti.articolo.clear();
    riga.sconti.quantita.clear();
    riga.sconti.tabella.clear();
    riga.sconti.totale.clear();
    // The customer discount comes from the rules, not from a search, so it is set back to its due
    // value rather than blanked.
    riga.sconti.cliente = ScontoCliente(riga);
}

// Renews the row's discounts, then its total, amounts and commissions. A row that cannot be priced
// is left alone unless the step asks for ricalcolaLivQta; it then goes through the discount step
// without a list search.
void PrezziScontiRiga::Sconti(RigaPreventivo& riga, const PassoSconti& passo, const TestataPrezzoRiga& testata,
                              util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const {
    const bool prezzabile = Prezzabile(riga);
    if (!prezzabile) {
        if (!passo.ricalcolaLivQta)
            return;
        // This goes into the memory before the request is built, so the discount step sees mode
        // "T" and no earlier quantity discount.
        riga.memoriaSconti.modoQta = QStringLiteral("T");
        riga.memoriaSconti.scontoQta.clear();
    }
    if (passo.azzera)
        SbiancaSconti(riga);
    const ArticoloRicordato& a = riga.ricordato;
    documents::RichiestaScontiRiga richiesta =
        RichiestaSconti(riga, a.sconto, a.gruppo, a.sottoGruppo, passo.ricalcola);
    const EsitoScontiPrezzo esito = ElaboraSconti(richiesta, riga, prezzabile ? &testata : nullptr);
    if (esito.prezzo) {
        messaggi << esito.prezzo->messaggi;
        // The found price goes in first because ApplicaSconti replaces the whole memory with the
        // step's outcome; the other way round, the list search would write over that outcome.
        ApplicaPrezzoTrovato(riga, *esito.prezzo, ricalcolati);
    }
    messaggi << esito.sconti.messaggi;
    ApplicaSconti(riga, esito.sconti);
    CalcolaScontoTotale(riga, passo.aggiornaPrezzi, messaggi, ricalcolati);
}

void PrezziScontiRiga::CalcolaScontoTotale(RigaPreventivo& riga, bool aggiornaPrezzo, util::MessaggiServizio& messaggi,
                                           RicalcolatiRiga& ricalcolati) const {
    ScontoTotale(riga);
    SeguitoScontoTotale(riga, aggiornaPrezzo, true, messaggi, ricalcolati);
}

// Carries a total discount through to what depends on it. The percentage is worked out anew from
// the text, so this also holds when ScontoTotale has not just run. The amounts follow only on
// request, starting from the price if there is one.
void PrezziScontiRiga::SeguitoScontoTotale(RigaPreventivo& riga, bool aggiornaPrezzo, bool aggiornaProvvigioni,
                                           util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const {
    TotaleEquivalente(riga);
    ricalcolati.scontoTotale = true;
    if (aggiornaPrezzo)
        Importi(riga, util::BaseCalcolo::PrezzoSeDato, ricalcolati);
    if (aggiornaProvvigioni)
        ProvvigioniRidotte(riga, messaggi);
}

// Works out both commissions from the article's base rates, each reduced by the same total
// discount and the same remembered reductions. A changed total discount therefore needs this step
// again.
void PrezziScontiRiga::ProvvigioniRidotte(RigaPreventivo& riga, util::MessaggiServizio& messaggi) const {
    documents::MemoriaScontiRiga& m = riga.memoriaSconti;
    const ArticoloRicordato& a = riga.ricordato;
    if (m.ridProvvTab == -2) {
        // looked up only for its commission reduction: the remembered table discount stays as it is
        double prezzo = m.prezzoTab;
        QString modo = m.modoTab;
        QString sconto = m.scontoTab;
        documents::CercaScontiTabella(riga.articolo, m_regole.moneta, prezzo, modo, sconto, QString(), m_regole.conto,
                                      m_regole.tipoConto, m_regole.categoria, a.gruppo, a.sottoGruppo,
                                      m_regole.tabSconti, m.ridProvvTab, messaggi);
    }
    const auto ridotta = [&](const QString& base) {
        return CifraDelValore(util::RiduzioneProvvigione(riga.sconti.totale, base, m_regole.ridPercAgenti,
                                                         m.ridProvvTab, m.ridProvvQta, m.modoQta));
    };
    riga.provvigione1 = ridotta(a.provvBase1);
    riga.provvigione2 = ridotta(a.provvBase2);
}

// Works out the missing figure, rounds that one alone and returns which it was. The figures it
// started from keep the digits they were given.
ImportoCalcolato PrezziScontiRiga::Importi(RigaPreventivo& riga, util::BaseCalcolo base,
                                           RicalcolatiRiga& ricalcolati) const {
    // the figure worked out is rounded to the decimals it is shown with, so that the row stores what the user sees
    const ImportoCalcolato calcolato = CalcolaImporti(riga, base);
    switch (calcolato) {
    case ImportoCalcolato::Importo:
        riga.importo = Arrotondata(CampoRigaPreventivo::Importo, riga.importo);
        break;
    case ImportoCalcolato::PrezzoUnitario:
        riga.prezzoUnitario = Arrotondata(CampoRigaPreventivo::PrezzoUnitario, riga.prezzoUnitario);
        break;
    case ImportoCalcolato::Quantita:
        // a quantity of nothing shows blank
        riga.quantita = Arrotondata(CampoRigaPreventivo::Quantita, riga.quantita);
        // The test follows the rounding, so a quantity that rounds to zero goes blank too. An
        // already blank optional does not equal 0.0 and is left as it is.
        if (riga.quantita == 0.0)
            riga.quantita.reset();
        break;
    case ImportoCalcolato::Nessuno:
        break;
    }
    ricalcolati.importi = true;
    ricalcolati.totaleConvertito = riga.importo;
    return calcolato;
}

// Prices a newly chosen article. One with levels goes straight to the discount step, which
// searches the list price only once the levels are filled in; any other gets its list price first,
// then its discounts and its amount.
void PrezziScontiRiga::PrezzaArticolo(RigaPreventivo& riga, bool articoloLivelli, const TestataPrezzoRiga& testata,
                                      util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const {
    if (articoloLivelli) {
        Sconti(riga, {false, true, true, true}, testata, messaggi, ricalcolati);
        return;
    }
    CercaListino(riga, testata, messaggi, ricalcolati);
    // An amount left over would be taken as given when the quantity is blank: 50 from before and a
    // new price of 10 would make up a quantity of 5.
    riga.importo.reset();
    Sconti(riga, {true, true, false, true}, testata, messaggi, ricalcolati);
    // Starting from the unit price even when it is 0 gives an amount of 0, where PrezzoSeDato
    // would try to work back from the amount.
    Importi(riga, util::BaseCalcolo::PrezzoUnitario, ricalcolati);
}

// Searches the quantity discount alone, writing into the row's field and its memory. The total
// discount is not renewed here, so CalcolaScontoTotale has to follow for the amounts and
// commissions to agree.
bool PrezziScontiRiga::ScontoQuantita(RigaPreventivo& riga, util::MessaggiServizio& messaggi) const {
    documents::MemoriaScontiRiga& memoria = riga.memoriaSconti;
    double ridProvv = memoria.ridProvvQta;
    const bool trovato = documents::CercaScontoQta(
        riga.articolo, QuantitaCercata(riga.quantita), m_regole.moneta, memoria.prezzoQta, memoria.modoQta,
        memoria.scontoQta, riga.sconti.quantita, m_regole.tipoConto, m_regole.conto, m_regole.categoria,
        riga.ricordato.gruppo, riga.ricordato.sottoGruppo, m_regole.tabSconti, ridProvv, messaggi);
    // The reduction goes through a local, so a search that finds nothing leaves the remembered one
    // in place.
    if (trovato)
        memoria.ridProvvQta = ridProvv;
    return trovato;
}

// One level group is enough to count as a level article. Prezzabile makes the same test, so the
// two must change together.
bool PrezziQuota::ArticoloConLivelli(const ArticoloRicordato& articolo) const {
    const UtilGenerali& u = ggUtil();
    return m_regole.gestioneLivelli &&
           (!u.EVuoto(QVariant(articolo.livGruppo1)) || !u.EVuoto(QVariant(articolo.livGruppo2)));
}

PrezziScontiRiga PrezziQuota::Prezzi(const ArticoloRicordato& articolo) const {
    // A copy is changed, so the exception for one article does not leak into the rules used for
    // the next.
    RegolePrezziRiga r = m_regole;
    // a level article has no promotion mode of its own: the promotion the user accepted for it leaves out the
    // customer discount, as a list promotion of mode "P" does
    r.promozioneSenzaScontoCliente = ArticoloConLivelli(articolo);
    return PrezziScontiRiga(r);
}

TestataPrezzoRiga PrezziQuota::Testata(const ArticoloRicordato& articolo) const {
    TestataPrezzoRiga t = m_testata;
    // -1 marks an article without levels; otherwise the scheme comes from the article's own
    // flagLivLis.
    t.schemaLivelli =
        ArticoloConLivelli(articolo) ? ggUtil().ValoreInteger(QVariant(articolo.flagLivLis), false, true) : -1;
    // The zone discount is asked for at each call, and only when a source for it is set and the
    // article's settore is not "N". Otherwise the value already in the header data stands.
    if (!util::UgualeA(articolo.settore, QStringLiteral("N")) && m_scontoZona)
        t.scontoZona = m_scontoZona();
    return t;
}

} // namespace quote_rows
