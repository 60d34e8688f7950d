/*
 * Keeps the price, quantity, amount and discounts of level cells consistent with each other. The
 * window's text boxes and labels are themselves the working state: methods read them, compute and
 * write back, while the discount details and modes persist between runs in m_membri and memoria. A
 * discount run goes from ElaboraSconti to CalcScontoTot and MostraScontoTot, which stores the
 * equivalent percentage in a label and, on request, reprices the cells through CalcPrezzo.
 * UnitScont and TotScont read that label, so it must be up to date before any price is calculated.
 * CercaPrezzo finds a cell's price, either from a cell that shares it or from the price list.
 */
#include "PrezziLivelli.h"

#include <QWidget>

#include "AritmeticaImporti.h"
#include "ArticoliRoutine.h"
#include "Confronti.h"
#include "ContrattiFinestre.h"
#include "ControlliLivelli.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PrezziScontiRiga.h"
#include "PrezzoListinoRiga.h"
#include "RigaLivello.h"
#include "ScontiRiga.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace levels {

PrezziLivelli::PrezziLivelli(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli)
    : m_righe(righe), m_membri(membri), m_controlli(controlli) {}

PrezziLivelli::~PrezziLivelli() = default;

// Asks the rows window on each call instead of keeping a copy here, so each calculation works with
// the values the window gives at that moment.
const ValoriRigheLivelli& PrezziLivelli::Righe() const {
    return m_righe.ValoriLivelli();
}

QString PrezziLivelli::Testo(int indiceTxt) {
    return UtilGenerali::TestoControllo(m_controlli.txt(indiceTxt));
}

void PrezziLivelli::Scrivi(int indiceTxt, const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(m_controlli.txt(indiceTxt), testo);
}

// Decides where the article discount comes from: in a promotion the price list's mode and discount
// give way to mode "P", and SbiancaSconti empties the discount boxes.
bool PrezziLivelli::Promozione() const {
    return util::UgualeA(m_membri.osPromozione, QStringLiteral("S"));
}

// Unit prices use oiNumDecMonGes decimals, while amounts in CalcDaUnitario use oiNumDecMon; the
// two settings are not interchangeable. A zero price is written through the "0" format.
QString PrezziLivelli::FormattaPrezzo(double prezzo) const {
    return ggUtil().MascheraNumero(prezzo, Righe().oiNumDecMonGes, QString(), false, QStringLiteral("#,##0"), 0,
                                   QString(), QStringLiteral("0"));
}

QString PrezziLivelli::TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The sharing rule is derived from osFlagLivLis on each call. CercaPrezzo compares it with
// PerCombinazione: a lower rule means that several cells can have the same price.
int PrezziLivelli::Regola() const {
    return RegolaPrezzi(Righe().osFlagLivLis);
}

// ---- discounts --------------------------------------------------------------------------------------------

void PrezziLivelli::AzzMemSconti(bool pbNorec) {
    // Puts the discount memory back to its starting state: the article part from the price list or
    // the promotion, the quantity and table parts empty with mode "N". With pbNorec the discounts
    // are then worked out again from that state, without touching the prices.
    if (!Promozione()) {
        memoria.osArtLisModSconto = Righe().osListModSconto;
        memoria.osArtLisSconto = Righe().osListSconto;
    } else {
        memoria.osArtLisModSconto = QStringLiteral("P");
        memoria.osArtLisSconto.clear();
    }
    memoria.osScontoQta.clear();
    memoria.osModScontoQta = QStringLiteral("N");
    memoria.osScontoTab.clear();
    memoria.osModScontoTab = QStringLiteral("N");
    if (pbNorec)
        ElaboraSconti(false, true);
}

// Puts the stored discount details back into the boxes, or blanks in a promotion. Only the boxes
// change: the details in m_membri stay, so they can be shown again later.
void PrezziLivelli::SbiancaSconti() {
    const bool promozione = Promozione();
    const auto& m = m_membri;
    Scrivi(CampoLivelli::ScontoArt, promozione ? QString() : m.osDetScontoArt);
    Scrivi(CampoLivelli::ScontoCli, promozione ? QString() : m.osDetScontoClie);
    Scrivi(CampoLivelli::ScontoQta, promozione ? QString() : m.osDetScontoQta);
    Scrivi(CampoLivelli::ScontoTab, promozione ? QString() : m.osDetScontoTab);
    Scrivi(CampoLivelli::ScontoTot, promozione ? QString() : m.osDetScontoTot);
    if (SbiancaMostraTotale())
        MostraScontoTot(false);
}

// Shows the stored details as they are, promotion or not, and refreshes the equivalent percentage
// without recalculating prices.
void PrezziLivelli::MostraScontiDet() {
    Scrivi(CampoLivelli::ScontoCli, m_membri.osDetScontoClie);
    Scrivi(CampoLivelli::ScontoTab, m_membri.osDetScontoTab);
    Scrivi(CampoLivelli::ScontoArt, m_membri.osDetScontoArt);
    Scrivi(CampoLivelli::ScontoQta, m_membri.osDetScontoQta);
    Scrivi(CampoLivelli::ScontoTot, m_membri.osDetScontoTot);
    MostraScontoTot(false);
}

void PrezziLivelli::ElaboraSconti(bool pbAggPrezzi, bool pbRicalcSconti) {
    // Has to come before the request is built, because the discounts below are read from the
    // boxes, and this step resets them to the stored details.
    if (pbRicalcSconti)
        SbiancaSconti();
    const double qta = QtaTot();
    const auto& r = Righe();
    auto& m = m_membri;
    quote_rows::RegolePrezziRiga regole;
    regole.decimaliPrezzo = r.oiNumDecMonGes;
    regole.moneta = r.osMoneta;
    regole.scontoCliente = m.osDetScontoClie;
    regole.modoListinoTestata = r.osListModSconto;
    regole.scontoListinoTestata = r.osListSconto;
    regole.conto = r.osIntest;
    regole.tipoConto = r.osIntTipo;
    regole.categoria = r.osCategoria;
    // From here the request is filled from three sources: the header values, the boxes as they now
    // stand and the memory of the previous run.
    regole.tabSconti = r.osTabSconti;
    // a level row keeps the article discount it was given
    regole.scontoArticoloDalListino = false;
    quote_rows::RigaPreventivo riga;
    riga.articolo = Testo(CampoLivelli::Articolo);
    riga.quantita = qta;
    riga.sconti.cliente = Testo(CampoLivelli::ScontoCli);
    riga.sconti.articolo = Testo(CampoLivelli::ScontoArt);
    riga.sconti.quantita = Testo(CampoLivelli::ScontoQta);
    riga.sconti.tabella = Testo(CampoLivelli::ScontoTab);
    // Filled by position, and several neighbours are of the same kind, so two swapped entries
    // could compile unnoticed. The order has to follow the fields of the target structure, which
    // are read back by name after the run.
    riga.memoriaSconti = {memoria.odQtaPrezzo,       memoria.osModScontoQta, m.osDetScontoQta,
                          memoria.odTabPrezzo,       memoria.osModScontoTab, m.osDetScontoTab,
                          memoria.osArtLisModSconto, memoria.osArtLisSconto, m.odPercRidProvv,
                          m.odPercRidProvvQta};
    const quote_rows::PrezziScontiRiga prezzi(regole);
    documents::RichiestaScontiRiga richiesta =
        prezzi.RichiestaSconti(riga, m.osDetScontoArt, r.osArtGruppo, r.osArtSottoGru, pbRicalcSconti);
    richiesta.campi.prezzo = Testo(CampoLivelli::PrezzoUnitario); // the unit price as the box shows it
    const documents::EsitoScontiRiga esito = prezzi.ElaboraSconti(richiesta, riga, nullptr).sconti;
    util::MostraMessaggi(esito.messaggi);
    // A box is rewritten only when its text differs, so one that already shows the result is left
    // alone.
    const auto mostra = [&](int indiceTxt, const QString& testo) {
        if (Testo(indiceTxt) != testo)
            Scrivi(indiceTxt, testo);
    };
    mostra(CampoLivelli::ScontoCli, esito.campi.cliente);
    mostra(CampoLivelli::ScontoArt, esito.campi.articolo);
    mostra(CampoLivelli::ScontoQta, esito.campi.quantita);
    mostra(CampoLivelli::ScontoTab, esito.campi.tabella);
    mostra(CampoLivelli::PrezzoUnitario, esito.campi.prezzo);
    // The outcome is stored back where memoriaSconti was filled from, so the next run starts from
    // this one's modes, prices and details.
    memoria.odQtaPrezzo = esito.memoria.prezzoQta;
    memoria.osModScontoQta = esito.memoria.modoQta;
    m.osDetScontoQta = esito.memoria.scontoQta;
    memoria.odTabPrezzo = esito.memoria.prezzoTab;
    memoria.osModScontoTab = esito.memoria.modoTab;
    m.osDetScontoTab = esito.memoria.scontoTab;
    memoria.osArtLisModSconto = esito.memoria.modoListino;
    memoria.osArtLisSconto = esito.memoria.scontoListino;
    m.odPercRidProvv = esito.memoria.ridProvvTab;
    m.odPercRidProvvQta = esito.memoria.ridProvvQta;
    // Comes last because the total is joined from the four discount boxes just written.
    CalcScontoTot(pbAggPrezzi);
}

// Converts the price of the default cell to match osPrzIvato: VAT is added when the flag is set
// and taken out otherwise. At 22%, 100 becomes 122, or 122 becomes 100. Nothing records that the
// conversion was done, so a second call converts the already converted price; call it once per
// change of the flag.
void PrezziLivelli::IvaPrezzo() {
    const auto& r = Righe();
    const double prezzo = ggUtil().ValoreDouble(TestoPrezzo(Cella{}));
    const double nuovo = util::FlagSi(r.osPrzIvato)
                             ? util::AggiungiIva(prezzo, m_membri.odPercIva, r.oiNumDecMonGes, QStringLiteral("A"))
                             : util::ScorporaIva(prezzo, m_membri.odPercIva, r.oiNumDecMonGes);
    ImpostaPrezzo(Cella{}, FormattaPrezzo(nuovo));
    // Starting from the unit price makes the amount follow the converted price, even when that
    // price is zero.
    CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
}

// The stored quantity discount must be cleared before ElaboraSconti: its reset copies the stored
// details into the boxes, and the old discount would otherwise come back as input.
void PrezziLivelli::ScontiDaCapo() {
    memoria.osScontoQta.clear();
    m_membri.osDetScontoQta.clear();
    memoria.osModScontoQta = QStringLiteral("N");
    ElaboraSconti(true, true);
}

// The discounts are worked out again only when the search reports a result; otherwise boxes and
// prices stay as they are.
void PrezziLivelli::RiprendiScontoQuantita(bool pbAggPrezzi, bool pbRicalcSconti) {
    if (CercaScontoQuantita())
        ElaboraSconti(pbAggPrezzi, pbRicalcSconti);
}

bool PrezziLivelli::CercaScontoQuantita() {
    const ValoriRigheLivelli& v = Righe();
    util::MessaggiServizio messaggi;
    const bool trovato = documents::CercaScontoQta(
        Testo(CampoLivelli::Articolo), QtaTot(), Testo(CampoLivelli::Moneta), memoria.odQtaPrezzo,
        memoria.osModScontoQta, m_membri.osDetScontoQta, Testo(CampoLivelli::ScontoQta), v.osIntTipo, v.osIntest,
        v.osCategoria, v.osArtGruppo, v.osArtSottoGru, v.osTabSconti, m_membri.odPercRidProvvQta, messaggi);
    util::MostraMessaggi(messaggi);
    return trovato;
}

// With miQtaTotAbil at 0 the discount rules see a quantity of zero, whatever the cells hold.
double PrezziLivelli::QtaTot() {
    return miQtaTotAbil == 0 ? 0.0 : SommaQta();
}

// Joins the four discounts in the order article, customer, quantity, table, then lets
// MostraScontoTot turn the joined text into one percentage.
void PrezziLivelli::CalcScontoTot(bool pbAggPrezzo) {
    Scrivi(CampoLivelli::ScontoTot,
           util::UnisciSconti({Testo(CampoLivelli::ScontoArt), Testo(CampoLivelli::ScontoCli),
                               Testo(CampoLivelli::ScontoQta), Testo(CampoLivelli::ScontoTab)}));
    MostraScontoTot(pbAggPrezzo);
}

void PrezziLivelli::MostraScontoTot(bool pbAggPrezzo) {
    bool errore = false;
    const double percentuale = util::ScontoEquivalente(Testo(CampoLivelli::ScontoTot), errore, 0, 6);
    // Written before the repricing below, since UnitScont and TotScont take the percentage from
    // this label and not from the discount text.
    UtilGenerali::ImpostaTestoControllo(m_controlli.lab(DatoLivelli::ScontoEquivalente), TestoNumero(percentuale));
    const auto& g = shell::globali();
    // An invalid discount is reported and coloured, but does not stop the method: the repricing
    // still runs if it was asked for. The next valid discount restores the normal background.
    if (errore) {
        m_controlli.MostraMessaggio(QStringLiteral("Sconto non valido"));
        UtilGenerali::ImpostaColoreSfondo(m_controlli.txt(CampoLivelli::ScontoTot), g.glColoreErrore);
    } else {
        UtilGenerali::ImpostaColoreSfondo(m_controlli.txt(CampoLivelli::ScontoTot), g.glColoreSfondo);
    }
    if (!pbAggPrezzo)
        return;
    // The default cell goes first, then the others. Cells with a price get a new amount from it;
    // cells without one are worked from their amount.
    CalcPrezzo(util::BaseCalcolo::PrezzoSeDato);
    for (const Cella& cella : AltreCelle())
        CalcPrezzo(util::BaseCalcolo::PrezzoSeDato, cella);
}

// ---- unit price and amount --------------------------------------------------------------------------------

double PrezziLivelli::UnitScont(Cella cella) {
    // Net unit price of the cell: its price with the equivalent percentage from the label applied.
    const UtilGenerali& u = ggUtil();
    const double prezzo = u.ValoreDouble(TestoPrezzo(cella));
    return util::ApplicaSconto(prezzo, u.ValoreDouble(m_controlli.lab(DatoLivelli::ScontoEquivalente)),
                               Righe().oiNumDecMonGes, shell::globali().gbArrUnitIntermedio);
}

// The reverse of UnitScont: takes a net value back to the price before discount.
double PrezziLivelli::TotScont(double pdValue) {
    return util::TogliSconto(pdValue, ggUtil().ValoreDouble(m_controlli.lab(DatoLivelli::ScontoEquivalente)), 0, false);
}

void PrezziLivelli::CalcPrezzo(util::BaseCalcolo piBaseCalc, Cella cella) {
    const double prezzo = ggUtil().ValoreDouble(TestoPrezzo(cella));
    // PrezzoUnitario always starts from the price and Totale always from the amount. Any other
    // basis, such as PrezzoSeDato, starts from the price if it is not zero and from the amount if
    // it is.
    if (piBaseCalc != util::BaseCalcolo::Totale && (piBaseCalc == util::BaseCalcolo::PrezzoUnitario || prezzo != 0))
        CalcDaUnitario(cella);
    else
        CalcDaTotale(true, cella);
    DopoCalcPrezzo();
}

// The quantity decides what is derived. With a net price of 9 and quantity 3 the amount becomes
// 27; with no quantity but an amount of 27, the quantity becomes 27 / 9 = 3. If quantity and
// amount are both zero, or the net price is zero with no quantity, nothing changes.
void PrezziLivelli::CalcDaUnitario(Cella cella) {
    const UtilGenerali& u = ggUtil();
    const double qta = u.ValoreDouble(TestoQta(cella));
    const double importo = u.ValoreDouble(TestoImporto(cella));
    const double netto = UnitScont(cella);
    if (qta != 0)
        ImpostaImporto(cella, u.MascheraNumero(qta * netto, Righe().oiNumDecMon, QString(), false,
                                               QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
    else if (importo != 0 && netto != 0)
        ImpostaQtaCalcolata(cella, importo / netto, false);
}

void PrezziLivelli::CalcDaTotale(bool, Cella cella) {
    const UtilGenerali& u = ggUtil();
    const double qta = u.ValoreDouble(TestoQta(cella));
    const double importo = u.ValoreDouble(TestoImporto(cella));
    // The amount is net, so amount / quantity is a net unit price, and TotScont turns it into the
    // price before discount that the box holds. Amount 27 over quantity 3 gives 9 net.
    if (qta != 0) {
        ImpostaPrezzo(cella, FormattaPrezzo(TotScont(importo / qta)));
        return;
    }
    // Without a quantity, it is derived from amount and net price. The net price is tested as well
    // as the price, because a full discount makes it zero and the division impossible.
    const double netto = UnitScont(cella);
    if (u.ValoreDouble(TestoPrezzo(cella)) != 0 && netto != 0)
        ImpostaQtaCalcolata(cella, importo / netto, true);
}

// ---- price lookup -----------------------------------------------------------------------------------------

int PrezziLivelli::CercaPrezzo(Cella cella, QVariant& pvPrezzo, bool pbSoloSconti, bool pbNoPrz) {
    const auto& r = Righe();
    // Only refreshes the article discount memory: pvPrezzo is left as the caller passed it.
    if (pbSoloSconti) {
        if (!Promozione()) {
            memoria.osArtLisModSconto = r.osListModSconto;
            memoria.osArtLisSconto = r.osListSconto;
        } else {
            memoria.osArtLisModSconto = QStringLiteral("P");
        }
        return 0;
    }
    const UtilGenerali& u = ggUtil();
    double condiviso = 0;
    // A price already present in a cell that shares it wins over the price list. Only this path
    // answers 1; the list search answers 0 whether or not it finds a price, so callers must look
    // at pvPrezzo for the result. pbNoPrz skips the shared price and forces the search.
    if (Regola() < RegolaPrezzo::PerCombinazione && !pbNoPrz && LeggiPrezzo(cella, condiviso)) {
        pvPrezzo = condiviso;
        return 1;
    }
    QString livello1, livello2;
    LivelliCella(cella, livello1, livello2);
    // A combination lacking either level has no price to look up: the answer is a blank, which
    // differs from a price of zero.
    if (u.EVuoto(QVariant(livello1)) || u.EVuoto(QVariant(livello2))) {
        pvPrezzo = QString();
        return 0;
    }
    quote_rows::TestataPrezzoRiga testata;
    testata.tipoImporto = r.osQualeImporto;
    testata.tipoConto = r.osIntTipo;
    testata.conto = Testo(CampoLivelli::Intest);
    testata.annoMag = m_membri.oiAnnoMag;
    testata.listino = r.osListino;
    testata.listinoIvato = r.osListIvato;
    testata.listinoBase = r.osListBase;
    testata.listinoBaseIvato = r.osListBaseIvato;
    testata.cercaListinoBase = r.obCercaListBase;
    testata.documentoIvato = r.osPrzIvato;
    testata.dataRif = r.osDataRif;
    testata.moneta = r.osMoneta;
    testata.decimali = r.oiNumDecMonGes;
    testata.schemaLivelli = r.osFlagLivLis;
    quote_rows::ChiaviPrezzoRiga chiavi;
    chiavi.articolo = Testo(CampoLivelli::Articolo);
    chiavi.unitaMisura = UnitaMisura();
    chiavi.fattoreConv = FattoreConversione();
    chiavi.aliquotaIva = m_membri.odPercIva;
    chiavi.livello1 = livello1;
    chiavi.livello2 = livello2;
    const quote_rows::EsitoPrezzoListino esito = quote_rows::CercaPrezzoListino(chiavi, testata);
    util::MostraMessaggi(esito.messaggi);
    // a failed search (reported) gives a blank price
    pvPrezzo = esito.riuscita ? QVariant(esito.prezzo) : QVariant(QString());
    // The notice depends on two things: whether the price found is promotional and whether the
    // discount memory is already in promotion mode "P".
    if (AvvisaPromozione()) {
        const QString avviso = quote_rows::AvvisoPromozioneRiga(
            esito.Promozione(), util::UgualeA(memoria.osArtLisModSconto, QStringLiteral("P")));
        if (!avviso.isEmpty())
            shell::frmMsgCom::msgCom(avviso);
    }
    return 0;
}

// ---- availability -----------------------------------------------------------------------------------------

void PrezziLivelli::MostraDispGiac() {
    auto& c = m_controlli;
    QWidget* avviso = c.label1(DidascaliaLivelli::GiacenzaNegativa);
    // Without a warehouse year or with levels still missing there is nothing to look up, so the
    // old figures and the warning are cleared instead of being left from the previous combination.
    if (m_membri.oiAnnoMag == 0 || LivelliIncompleti()) {
        UtilGenerali::ImpostaTestoControllo(c.lab(DatoLivelli::Disponibilita), QString());
        UtilGenerali::ImpostaTestoControllo(c.lab(DatoLivelli::Giacenza), QString());
        if (avviso)
            avviso->setHidden(true);
        return;
    }
    double disponibilita = 0;
    double giacenza = 0;
    util::ProgressiviArticolo(Testo(CampoLivelli::Articolo), m_membri.oiAnnoMag, Righe().osMagazzino,
                              Testo(CampoLivelli::Livello1), Testo(CampoLivelli::Livello2), &disponibilita, &giacenza);
    UtilGenerali::ImpostaTestoControllo(c.lab(DatoLivelli::Disponibilita), TestoNumero(disponibilita));
    UtilGenerali::ImpostaTestoControllo(c.lab(DatoLivelli::Giacenza), TestoNumero(giacenza));
    const QString segnala = Righe().osSegnalGiac;
    // The warning needs stock strictly below zero and the setting at "S" or "B": stock of -3 with
    // "S" shows it, stock of 0 does not.
    const bool avvisa =
        giacenza < 0 && (util::UgualeA(segnala, QStringLiteral("S")) || util::UgualeA(segnala, QStringLiteral("B")));
    if (avviso)
        avviso->setHidden(!avvisa);
}

} // namespace levels
