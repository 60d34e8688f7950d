/*
 * Carries out the header's own work around the page controller's operations. Two tables map an
 * operation code to a step, one for before the operation and one for after it; PersPagPri and
 * PersPagDop look the code up and pass the step the return value, the arguments and the page
 * state. Steps before can refuse through pvRit, while steps after bring the window into line with
 * what happened. The steps hold little state themselves: they drive the window through m_f and
 * leave save checks and snapshots to m_salvataggio. Which commands are open and where the focus
 * goes is worked out from plain values by Comandi and CampoDelFuoco, then applied separately.
 */
#include "OperazioniPaginaTestata.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "ComandiTestata.h"
#include "ControlliTestata.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "ImpostazioniTestata.h"
#include "SalvataggioTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// Only the first text is trimmed, and case is ignored: " e " equals "E".
bool Uguali(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The codes come out in ascending order, since a std::map is walked by key.
template <typename Mappa> std::vector<int> Chiavi(const Mappa& mappa) {
    std::vector<int> chiavi;
    for (const auto& [chiave, passo] : mappa)
        chiavi.push_back(chiave);
    return chiavi;
}

} // namespace

// ---- the tables -------------------------------------------------------------------------------------------

const std::map<int, OperazioniPaginaTestata::Passo>& OperazioniPaginaTestata::passiPrima() {
    // A code missing here simply has no step before it. Salvataggio, Cancellazione, Duplicazione
    // and Scrittura stand in both tables with different steps, so a change to one side does not
    // cover the other.
    static const std::map<int, Passo> passi{
        {OperScheda::RicercaChiave, &OperazioniPaginaTestata::ricercaChiave},
        {OperScheda::Controllo, &OperazioniPaginaTestata::controllo},
        {OperScheda::ControlloNumero, &OperazioniPaginaTestata::controlloNumero},
        {OperScheda::Salvataggio, &OperazioniPaginaTestata::controlloSalvataggio},
        {OperScheda::Cancellazione, &OperazioniPaginaTestata::primaDiCancellare},
        {OperScheda::Scrittura, &OperazioniPaginaTestata::iniziaScrittura},
        {OperScheda::PrimaDiAggiornare, &OperazioniPaginaTestata::primaDiAggiornare},
        {OperScheda::Duplicazione, &OperazioniPaginaTestata::secondaFaseDuplicazione},
    };
    return passi;
}

const std::map<int, OperazioniPaginaTestata::Passo>& OperazioniPaginaTestata::passiDopo() {
    // Built once, at the first call, and shared by all instances: the entries are member pointers,
    // applied to the current object at the call.
    static const std::map<int, Passo> passi{
        {OperScheda::CambioStato, &OperazioniPaginaTestata::cambioStato},
        {OperScheda::Spostamento, &OperazioniPaginaTestata::spostamento},
        {OperScheda::Pulizia, &OperazioniPaginaTestata::pulizia},
        {OperScheda::Salvataggio, &OperazioniPaginaTestata::dopoSalvataggio},
        {OperScheda::SalvataggioConfermato, &OperazioniPaginaTestata::salvataggioConfermato},
        {OperScheda::SalvataggioAnnullato, &OperazioniPaginaTestata::salvataggioAnnullato},
        {OperScheda::Cancellazione, &OperazioniPaginaTestata::dopoCancellazione},
        {OperScheda::Duplicazione, &OperazioniPaginaTestata::dopoDuplicazione},
        {OperScheda::Scrittura, &OperazioniPaginaTestata::dopoScrittura},
    };
    return passi;
}

std::vector<int> OperazioniPaginaTestata::OperazioniPrima() {
    // Derived from the table that dispatches, so the list of codes cannot drift from the steps
    // that exist.
    return Chiavi(passiPrima());
}

std::vector<int> OperazioniPaginaTestata::OperazioniDopo() {
    return Chiavi(passiDopo());
}

QVariant OperazioniPaginaTestata::PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    const int stato = m_f.StatoPagina();
    // A negative page state counts as a search here, so the steps before still run; PersPagDop
    // does nothing in that case.
    ChiamataPagina chiamata{pvRit, pvArray, stato < 0 ? StatoScheda::Ricerca : stato};
    const auto passo = passiPrima().find(piOper);
    if (passo != passiPrima().end())
        (this->*passo->second)(chiamata);
    // An answer left empty becomes 0; otherwise the step's own value goes back. A refused
    // deletion, for example, sets pvRit to 1 and 1 is returned.
    return ggUtil().EVuoto(pvRit) ? QVariant(0) : pvRit;
}

QVariant OperazioniPaginaTestata::PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    const int stato = m_f.StatoPagina();
    if (stato < 0)
        return 0;
    ChiamataPagina chiamata{pvRit, pvArray, stato};
    const auto passo = passiDopo().find(piOper);
    if (passo != passiDopo().end())
        (this->*passo->second)(chiamata);
    // The result is 0 whatever the step did: a step after the operation reports through pvRit and
    // pvArray.
    return 0;
}

// ---- before -----------------------------------------------------------------------------------------------

// A search without a year looks in the stock year; number 0 asks for a new quote (the controller keeps the
// number and year typed).
void OperazioniPaginaTestata::ricercaChiave(ChiamataPagina& c) {
    if (c.stato != StatoScheda::Ricerca)
        return;
    if (m_f.Testo(CampoTestata::Anno).isEmpty())
        m_f.ScriviCasella(CampoTestata::Anno, QString::number(m_f.AnnoMag()));
    // The text is compared, not its value: " 0 " asks for a new quote, "00" does not.
    if (m_f.Testo(CampoTestata::NumRif).trimmed() == QLatin1String("0"))
        m_f.ChiediInserimento();
}

namespace {

void Rifiuto(QVariant& pvRit, const QVariant& esito) {
    // An invalid QVariant means no answer and leaves pvRit as it was found; any valid one, even 0,
    // replaces it.
    if (esito.isValid())
        pvRit = esito;
}

} // namespace

void OperazioniPaginaTestata::controllo(ChiamataPagina& c) {
    Rifiuto(c.pvRit, m_salvataggio.ControlloPrimaDiScrivere(c.pvArray));
}

void OperazioniPaginaTestata::controlloNumero(ChiamataPagina& c) {
    // In the search state the number check is skipped and pvRit stays untouched.
    if (c.stato != StatoScheda::Ricerca)
        Rifiuto(c.pvRit, m_salvataggio.ControlloNumero());
}

void OperazioniPaginaTestata::controlloSalvataggio(ChiamataPagina& c) {
    Rifiuto(c.pvRit, m_salvataggio.ControlloSalvataggio());
}

void OperazioniPaginaTestata::primaDiCancellare(ChiamataPagina& c) {
    if (!m_f.PrimaDiCancellare())
        c.pvRit = 1;
}

void OperazioniPaginaTestata::iniziaScrittura(ChiamataPagina&) {
    m_salvataggio.IniziaScrittura();
}

void OperazioniPaginaTestata::primaDiAggiornare(ChiamataPagina&) {
    m_salvataggio.DomandePrimaDiAggiornare();
}

void OperazioniPaginaTestata::secondaFaseDuplicazione(ChiamataPagina& c) {
    // value() gives an invalid QVariant beyond the end of the list, which reads as 0, so a call
    // without a second argument does not start the second phase.
    if (c.pvArray.value(1).toInt() == 2)
        m_f.IniziaSecondaFaseDuplicazione();
}

// ---- after ------------------------------------------------------------------------------------------------

void OperazioniPaginaTestata::MostraStatoPagina() {
    // The max turns a negative state into 0, so the description is never asked for a negative one.
    m_f.MostraTipoOperazione(DescrizioneStatoPagina(std::max(m_f.StatoPagina(), 0)));
}

void OperazioniPaginaTestata::cambioStato(ChiamataPagina& c) {
    MostraStatoPagina();
    // The state comes from the operation's first argument, not from chiamata's stato. A missing
    // argument reads as 0.
    const int stato = c.pvArray.value(0).toInt();
    SistemaComandi(stato);
    ordineDiTabulazione(stato);
}

// A quote moved into the fields: decoded, shown, locked by its state, snapshotted. The messages were about the
// quote shown before.
void OperazioniPaginaTestata::spostamento(ChiamataPagina& c) {
    m_f.TogliMessaggioStato();
    const int stato = c.stato;
    if (stato == StatoScheda::Memorizzato)
        m_f.MostraTutto();
    else if (stato == StatoScheda::Inserimento)
        m_f.MostraNuovo();
    m_f.MostraCodificatiEColori();
    m_f.MostraEtichetteDelloStato(stato);
    // Exactly one of the two flags is true here: a blank quote state passes true and false, a
    // state such as "E" passes false and true.
    const bool senzaStato = m_f.Testo(CampoTestata::Stato).trimmed().isEmpty();
    m_f.AbilDisabVariaz(senzaStato, !senzaStato);
    SistemaComandi(stato);
    // Must follow the locking above, because the choice of the box asks whether the price list's
    // box is enabled.
    fuocoDopoSpostamento();
    // Taken after the fields have been filled and decoded, so that what the display itself wrote
    // belongs to the snapshot.
    m_salvataggio.SalDatiBase(false);
    // Rows are shown only for a stored quote; the argument tells whether page 5 is the one on
    // view.
    if (stato == StatoScheda::Memorizzato)
        m_f.MostraRighe(m_f.PaginaMostrata() == 5);
}

// The page emptied: number and year as a new search wants them, and every copy the window keeps of the quote
// that was shown cleared.
void OperazioniPaginaTestata::pulizia(ChiamataPagina& c) {
    m_f.TogliMessaggioStato();
    // While the page is moving between quotes, number and year stay as they are. Otherwise the
    // year returns to the stock year in every state, the number is blanked only in a search.
    if (!m_f.InMovimento()) {
        if (m_f.StatoPagina() == StatoScheda::Ricerca)
            m_f.ScriviCasella(CampoTestata::NumRif, QString());
        m_f.ScriviCasella(CampoTestata::Anno, QString::number(m_f.AnnoMag()));
    }
    m_f.AbilDisabVariaz(true, true);
    // A duplication clears the page too, but the window's copies have to outlast it.
    if (m_f.StatoPagina() != StatoScheda::Duplicazione)
        m_f.SvuotaCopie();
    // Follows the clearing, so later comparisons start from the emptied page and not from the
    // quote shown before.
    m_salvataggio.SalDatiBase(false);
    if (c.pvArray.value(1).toBool())
        m_f.DecodDefault();
}

// A refused save ends the command; a quote written has nothing left to mend. Only a quote really written gets
// its standard expenses; both happen inside the save's transaction, which a failure here rolls back.
void OperazioniPaginaTestata::dopoSalvataggio(ChiamataPagina& c) {
    const bool scritto = c.pvArray.value(0).toBool();
    // A non-empty pvRit at this point means the save was refused. With no refusal but nothing
    // written, neither branch runs and the message stays.
    if (!ggUtil().EVuoto(c.pvRit))
        m_f.ComandoConcluso();
    else if (scritto)
        m_f.TogliMessaggioStato();
    // A stored quote passes its result on even when refused or not written, since the callee gets
    // both pvRit and pvArray. In the other states the follow-up of a first save runs only after a
    // write without refusal.
    if (m_f.StatoPagina() == StatoScheda::Memorizzato)
        m_salvataggio.DopoSalvataggioMemorizzato(c.pvRit, c.pvArray);
    else if (ggUtil().EVuoto(c.pvRit) && scritto)
        m_salvataggio.DopoPrimoSalvataggio(c.pvRit);
}

void OperazioniPaginaTestata::salvataggioConfermato(ChiamataPagina&) {
    m_salvataggio.DopoSalvataggioConfermato();
}

void OperazioniPaginaTestata::salvataggioAnnullato(ChiamataPagina&) {
    m_f.MostraPiedeMemorizzato();
}

void OperazioniPaginaTestata::dopoCancellazione(ChiamataPagina& c) {
    m_f.DopoCancellazione(c.pvArray.value(0).toBool());
}

void OperazioniPaginaTestata::dopoDuplicazione(ChiamataPagina& c) {
    m_f.DopoDuplicazione(c.pvRit, c.pvArray);
}

void OperazioniPaginaTestata::dopoScrittura(ChiamataPagina& c) {
    m_salvataggio.DopoScrittura(c.pvRit, c.pvArray);
}

// ---- commands of a state ----------------------------------------------------------------------------------

ComandiPagina OperazioniPaginaTestata::Comandi(const StatoComandi& s) {
    // Works from the values in `s` alone and touches no control, so a rule can be followed or
    // changed without the window.
    const ComandiStato stato = ComandiDelloStato(s.stato);
    ComandiPagina c;
    c.dettaglio = stato.dettaglio;
    c.spese = stato.spese;
    c.stampa = stato.stampa;
    c.moneta = stato.moneta;
    // a quote with a description belongs to the login named by "VarPrvDesc": the others only read it
    const bool altrui = !s.proprietario.trimmed().isEmpty() &&
                        s.proprietario.compare(s.login, Qt::CaseInsensitive) != 0 && !s.descrizione.trimmed().isEmpty();
    // Both conditions must hold. With owner "UFF1", login "UFF2" and a description, the quote is
    // read-only; with the description blank, or for login "uff1", only abilitazione decides, 0
    // meaning read-only. A blank owner restricts nobody.
    c.scrivibile = s.abilitazione != 0 && !altrui;
    // Independent of scrivibile: state "E" withdraws saving and deleting even from a login that
    // may write.
    c.salvaECancella = !Uguali(s.statoPreventivo, "E");
    // Looks at the page's actual state, while the command flags above come from the state passed
    // to SistemaComandi.
    c.griglia = s.statoPagina == StatoScheda::Memorizzato;
    return c;
}

// Run on every quote shown too, since browsing between stored quotes keeps the state.
void OperazioniPaginaTestata::SistemaComandi(int stato) {
    // Everything the rules need is gathered first, then decided in one call, then applied to the
    // controls below.
    StatoComandi s;
    s.stato = stato;
    s.statoPagina = m_f.StatoPagina();
    s.statoPreventivo = m_f.Testo(CampoTestata::Stato);
    s.abilitazione = m_f.AbilitazioneTestata();
    s.proprietario = m_f.impostazioni().msVarPrvDesc;
    s.login = shell::globali().gsLogin;
    s.descrizione = m_f.Testo(CampoTestata::Descrizione);
    const ComandiPagina c = Comandi(s);
    m_f.AbilitaComando(QStringLiteral("Dettaglio"), c.dettaglio);
    m_f.AbilitaComando(QStringLiteral("Spese"), c.spese);
    m_f.AbilitaComando(QStringLiteral("Stampa"), c.stampa);
    m_f.AbilitaMoneta(c.moneta);
    m_f.ModoScrittura(c.scrivibile);
    // Comes after ModoScrittura so that the lock of state "E" has the last word. This branch only
    // switches off; it never enables the two commands.
    if (!c.salvaECancella) {
        m_f.AbilitaComando(QStringLiteral("Salva"), false);
        m_f.AbilitaComando(QStringLiteral("Cancella"), false);
    }
    m_f.AbilitaGrigliaRighe(c.griglia);
}

// ---- the page cleared --------------------------------------------------------------------------------------

const CopieTestata& OperazioniPaginaTestata::CopieDaSvuotare() {
    // Three groups: labels, boxes that only display, and two more labels kept apart from the first
    // group. All come from decodings or calculations about the quote shown, so a new label or box
    // of that kind has to be added here to be emptied with the rest.
    static const CopieTestata copie{
        {EtichettaTestata::DescFattDocumento,
         EtichettaTestata::Stato,
         EtichettaTestata::TotMonetaDitta,
         EtichettaTestata::DescListino,
         EtichettaTestata::DescPagamento,
         EtichettaTestata::DescBanca,
         EtichettaTestata::DescIva,
         EtichettaTestata::DescMagazzProv,
         EtichettaTestata::DescMoneta,
         EtichettaTestata::DataCambio,
         EtichettaTestata::DescAgente1,
         EtichettaTestata::ProvvAgente1,
         EtichettaTestata::DescAgente2,
         EtichettaTestata::ProvvAgente2,
         EtichettaTestata::DicIntentiEsenzione,
         EtichettaTestata::GiorniScaduti,
         EtichettaTestata::NumeroScadenze,
         EtichettaTestata::ScadutoLire,
         EtichettaTestata::ScadutoEuro,
         EtichettaTestata::ClienteARischio,
         EtichettaTestata::Rischio,
         EtichettaTestata::Fido,
         EtichettaTestata::DescContratto,
         EtichettaTestata::DescDicIntenti,
         EtichettaTestata::DicIntentiFatture,
         EtichettaTestata::DicIntentiDdt,
         EtichettaTestata::DicIntentiOrdini,
         EtichettaTestata::DicIntentiImporto,
         EtichettaTestata::DicIntentiResiduo,
         EtichettaTestata::FidoCliente},
        {CampoTestata::RagSocCliVista,    CampoTestata::RagSocCli2Vista,    CampoTestata::IndirizzoVista,
         CampoTestata::LocalitaVista,     CampoTestata::PartIvaVista,       CampoTestata::TelefonoVista,
         CampoTestata::RagSocSpedVista,   CampoTestata::RagSoc2SpedVista,   CampoTestata::RagSocVettVista,
         CampoTestata::DescResaVista,     CampoTestata::DescTrasportoVista, CampoTestata::IndirizzoSpedVista,
         CampoTestata::CAPSpedVista,      CampoTestata::LocalitaSpedVista,  CampoTestata::PrSpedVista,
         CampoTestata::StatoSpedVista,    CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
         CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista,        CampoTestata::NotaCliente},
        {EtichettaTestata::PagamentiScaduti, EtichettaTestata::ContoChiuso},
    };
    return copie;
}

// ---- focus ------------------------------------------------------------------------------------------------

int OperazioniPaginaTestata::CampoDelFuoco(const FuocoDopoSpostamento& f) {
    // Tested first, so a quote in state "E" sends the focus to the pages whatever control was
    // active.
    if (f.evaso)
        return kFuocoSullePagine;
    const bool dalleRighe = f.attivo.compare(QLatin1String("PicDett"), Qt::CaseInsensitive) == 0;
    if (dalleRighe && f.senzaStato)
        return CampoTestata::DataRif;
    // Coming from "PicDett" with a quote state, or from "TasPagine" with or without one, the first
    // box of the shown page is chosen. "PicDett" without a state has already gone to DataRif, and
    // any other control gives -1.
    if (dalleRighe || f.attivo.compare(QLatin1String("TasPagine"), Qt::CaseInsensitive) == 0)
        return PrimoCampoDellaPagina(f.pagina, f.listinoAbilitato);
    return -1;
}

void OperazioniPaginaTestata::fuocoDopoSpostamento() {
    FuocoDopoSpostamento f;
    f.evaso = Uguali(m_f.Testo(CampoTestata::Stato), "E");
    f.senzaStato = m_f.Testo(CampoTestata::Stato).trimmed().isEmpty();
    f.attivo = m_f.NomeControlloAttivo();
    f.pagina = m_f.PaginaMostrata();
    f.listinoAbilitato = m_f.CampoAbilitato(CampoTestata::Listino);
    const int campo = CampoDelFuoco(f);
    // The special value is compared before the test for a box index; -1 matches neither branch and
    // leaves the focus where it is.
    if (campo == kFuocoSullePagine)
        m_f.FuocoSullePagine();
    else if (campo >= 0)
        m_f.MettiFuocoSu(campo);
}

// The insert state takes the personal insert order and its first page and box; the other states the designed
// order back.
void OperazioniPaginaTestata::ordineDiTabulazione(int stato) {
    const ImpostazioniTestata& s = m_f.impostazioni();
    // At least two boxes are needed because the order is built by linking pairs. A list of one
    // changes no order, yet its box still gets the focus below.
    const bool personale = s.mbOrdIns && s.miOrdInsTxt.size() >= 2;
    if (stato != StatoScheda::Inserimento) {
        // Runs on every change to another state, even if the personal order was never applied; the
        // recorded chain is then empty and nothing is relinked.
        if (personale)
            ordineProgettato();
        return;
    }
    // A negative value means no page is set for inserting, and the shown one stays.
    if (s.miGestFoldIns >= 0)
        m_f.MostraPagina(s.miGestFoldIns);
    if (!s.mbOrdIns) {
        m_f.FuocoSulNumero();
        return;
    }
    if (personale) {
        ordinePersonale();
        m_f.ComandoConcluso();
    }
    // Events already queued, such as those of the page switch, are handled first so that they do
    // not take the focus away afterwards. Other handlers can run inside this call.
    QApplication::processEvents();
    if (!s.miOrdInsTxt.isEmpty())
        ggFinestre().MettiFuoco(m_f.CampoTxt(s.miOrdInsTxt.first(), false));
}

void OperazioniPaginaTestata::ordineProgettato() {
    const ImpostazioniTestata& s = m_f.impostazioni();
    for (int i = 0; i < s.miOrdInsTxt.size(); ++i) {
        // miOrdInsSeq gives a position in the two other lists, not a box. With a sequence of 2, 0,
        // 1 the first round treats position 2: box miOrdInsTxt[2] gets back miOrdInsTabOrig[2].
        const int posizione = s.miOrdInsSeq.value(i);
        if (QWidget* box = m_f.CampoTxt(s.miOrdInsTxt.value(posizione), false))
            box->setProperty("TabIndex", s.miOrdInsTabOrig.value(posizione));
    }
    // setTabOrder links one pair at a time, so the chain is rebuilt from front to back: for A, B,
    // C first A to B, then B to C. A pair with a null entry is skipped.
    for (int i = 1; i < m_catenaTab.size(); ++i)
        if (m_catenaTab.at(i - 1) && m_catenaTab.at(i))
            QWidget::setTabOrder(m_catenaTab.at(i - 1), m_catenaTab.at(i));
}

// The personal insert order: its boxes first, in list order; the designed chain is kept the first time.
void OperazioniPaginaTestata::ordinePersonale() {
    const ImpostazioniTestata& s = m_f.impostazioni();
    QWidget* finestra = m_f.FinestraDelFuoco();
    // Recorded only while empty and before any relinking below; a later recording would take the
    // personal order for the designed one. Qt's focus chain is circular, so the walk ends when it
    // comes back to the window.
    if (m_catenaTab.isEmpty() && finestra)
        for (QWidget* w = finestra->nextInFocusChain(); w && w != finestra; w = w->nextInFocusChain())
            m_catenaTab << w;
    QWidget* precedente = nullptr;
    for (int i = 0; i < s.miOrdInsTxt.size(); ++i) {
        QWidget* box = m_f.CampoTxt(s.miOrdInsTxt.at(i), false);
        if (!box)
            continue;
        // The index is the place in the list, so a missing box leaves a gap: with the second of
        // three absent, the others get 0 and 2.
        box->setProperty("TabIndex", i);
        if (precedente)
            QWidget::setTabOrder(precedente, box);
        // Moves on only past boxes that exist, so the next one is linked to the last one found and
        // a missing box does not break the chain.
        precedente = box;
    }
}

} // namespace quote_header
