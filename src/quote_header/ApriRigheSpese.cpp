// Hand-over of the quote shown to the rows window and to the expenses window, and back.
#include "ApriRigheSpese.h"

#include <QApplication>
#include <QVariant>

#include "AperturaDettaglio.h"
#include "BloccoDocumenti.h"
#include "ErroreEsecuzione.h"
#include "ControlliTestata.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestPaginaScheda.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClient.h"
#include "MessaggiServizio.h"
#include "RegistroFinestre.h"
#include "StampaDocumenti.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

int ChiediConMessaggio(const DomandaApertura& domanda) {
    const QStringList& p = domanda.pulsanti;
    return shell::frmMsgCom::msgCom(domanda.testo, p.value(0), p.value(1),
                                    p.size() > 2 ? QVariant(p.value(2)) : QVariant());
}

bool StatoEvaso(const QString& stato) {
    return stato.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
}

// Until the expenses window is open and has taken over, any way out (a refusal, a failed load, an error) runs
// `rilascio`: the quote's lock back, the header's controls back, the command ended.
class GuardiaSpese {
public:
    explicit GuardiaSpese(std::function<void()> rilascio) : m_rilascio(std::move(rilascio)) {}
    ~GuardiaSpese() {
        if (m_rilascio)
            m_rilascio();
    }
    GuardiaSpese(const GuardiaSpese&) = delete;
    GuardiaSpese& operator=(const GuardiaSpese&) = delete;
    void Conferma() { m_rilascio = nullptr; }
    void Imposta(std::function<void()> rilascio) { m_rilascio = std::move(rilascio); }

private:
    std::function<void()> m_rilascio;
};

} // namespace

void ApriRigheSpese::GestDettaglio(bool pbDupl, int piModo) {
    FinestraTestataDettaglio& f = m_finestra;
    if (f.StatoPagina() < 0)
        return;
    if (!salvatoPrima())
        return;
    // a child window is already open
    if (f.oiInDett() != FiglioTestata::Nessuno)
        return;
    // a duplicated quote has its working copy already
    if (!pbDupl && !apriCopiaDiLavoro()) {
        fineGestDettaglio();
        return;
    }
    QWidget* finestra = shell::finestre().Crea(QStringLiteral("frmPrvDett"));
    auto* dettaglio = dynamic_cast<FinestraDettaglioPreventivo*>(finestra);
    auto* lancio = dynamic_cast<FinestraLanciabile*>(finestra);
    auto* modo = dynamic_cast<FinestraLetturaScrittura*>(finestra);
    if (!dettaglio || !lancio || !modo) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        shell::frmMsgCom::msgCom(QStringLiteral("Finestra dei dettagli non disponibile"));
        shell::SbloccaDocumento(nullptr, true);
        fineGestDettaglio();
        return;
    }
    caricaRighe(finestra, *dettaglio, *lancio, *modo, piModo);
}

// A new quote, or unsaved changes, are saved first. False when the save failed, or made a new quote: its save
// opens the rows by itself, and it is not printed.
bool ApriRigheSpese::salvatoPrima() {
    FinestraTestataDettaglio& f = m_finestra;
    if (!f.InVar())
        return true;
    const int statoPrima = f.StatoPagina();
    f.ButtonComando(QStringLiteral("Salva"));
    return statoPrima != StatoScheda::Inserimento && !f.InVar();
}

// The wait for the print program runs the event loop, so the window keeps painting until the program has started
// or the time is up.
void ApriRigheSpese::StampaDoc() {
    try {
        if (!salvatoPrima())
            return;
        const auto& g = shell::globali();
        const QString programma = g.gsNomePrg + g.gsParamPrg;
        const QStringList nomi{QStringLiteral("PrnDocProgramma"), QStringLiteral("PrnDocTipoStampa")};
        const QVariantList valori{programma,
                                  static_cast<qint16>(m_finestra.Testo(CampoTestata::DataDoc).isEmpty() ? 1 : 2)};
        const ChiavePreventivo chiave = m_finestra.ChiaveMostrata();
        if (shell::LanciaStampaDoc(QStringLiteral("PrnDoc"), QStringLiteral("SPre"), g.gsNomePrg, g.gsParamPrg, nomi,
                                   valori, true, chiave.anno, chiave.numero, QStringLiteral("SPre"), false) == -1)
            return;
        m_finestra.ButtonComando(QStringLiteral("Ricerca"));
        // the poll asks about the program launched under PrnDoc, the one the request started
        shell::AttendiStampaDoc();
    } catch (const ErroreEsecuzione& e) {
        shell::frmMsgCom::msgCom(QStringLiteral("(StampaDoc) Errore n°") +
                                 QString::number(ggUtil().NumeroErroreSuite(e.numero())) + QStringLiteral(" :") +
                                 e.descrizione());
    }
}

// The rows window given its values and loaded; it shows over the header, which waits disabled until it hands back.
void ApriRigheSpese::caricaRighe(QWidget* finestra, FinestraDettaglioPreventivo& dettaglio, FinestraLanciabile& lancio,
                                 FinestraLetturaScrittura& modo, int piModo) {
    FinestraTestataDettaglio& f = m_finestra;
    lancio.osKeySec = f.Lancio().osKeySec;
    lancio.osParam = f.Lancio().osParam;
    ContestoDettaglio& c = dettaglio.Contesto();
    c = ContestoRighe(f.TestataDaiCampi(), f.TestiPerRighe(), f.DecodifichePerRighe(), f.impostazioni());
    c.oiGestDupl = piModo;
    leggiScontoZona();
    // The window loads here.
    f.FiglioAperto(FiglioTestata::Righe);
    shell::finestre().Registra(finestra);
    lancio.Carica();
    if (lancio.oiLoadOk() != 1) {
        // the window told why; the quote is not left locked behind a window that never opened
        shell::finestre().Scarica(finestra);
        shell::SbloccaDocumento(nullptr, true);
        f.FiglioAperto(FiglioTestata::Nessuno);
        fineGestDettaglio();
        return;
    }
    // A processed quote, or a page in read-only mode, opens its rows read-only.
    modo.oiAbilRW(abilitazioneFiglio());
    dettaglio.ImpostaNoRaeeAutom(false);
    m_righe = finestra;
    f.AbilitaTestata(false);
    finestra->show();
    finestra->activateWindow();
}

// A "Dettaglio" that opens no window: no row chosen, the header's timer going again.
void ApriRigheSpese::fineGestDettaglio() {
    m_finestra.DimenticaRigaScelta();
    m_finestra.RiprendiComandi();
}

// The quote's working copy for the rows window, after the rows of an abandoned lock are dealt with. False when the
// user gave up or the copy could not be made (already told).
bool ApriRigheSpese::apriCopiaDiLavoro() {
    if (!RecuperaBlocco())
        return false;
    util::MessaggiServizio messaggi;
    const bool aperta = AperturaDettaglio(m_finestra.ChiaveMostrata(), ChiediConMessaggio).ApriCopiaDiLavoro(messaggi);
    util::MostraMessaggi(messaggi);
    return aperta;
}

// The zone discount of the customer, read by the rows' price search.
void ApriRigheSpese::leggiScontoZona() {
    const QString zona = m_finestra.Testo(CampoTestata::DescPers1);
    const auto [sconto, scontoLire] = AperturaDettaglio::ScontoZona(zona);
    m_finestra.ImpostaScontoZona(zona, sconto, scontoLire);
}

bool ApriRigheSpese::RecuperaBlocco() {
    util::MessaggiServizio messaggi;
    const auto esito = AperturaDettaglio(m_finestra.ChiaveMostrata(), ChiediConMessaggio).RecuperaBlocco(messaggi);
    util::MostraMessaggi(messaggi);
    if (esito == AperturaDettaglio::Recupero::Riportate) {
        m_finestra.PiedeDovuto(true);
        m_finestra.MostraDett();
    }
    return esito != AperturaDettaglio::Recupero::Annullato;
}

// A processed quote, or a page in read-only mode, opens its child windows read-only.
int ApriRigheSpese::abilitazioneFiglio() {
    return AperturaDettaglio::Abilitazione(m_finestra.Testo(CampoTestata::Stato), m_finestra.PaginaScrivibile(),
                                           m_finestra.AbilitazioneTestata());
}

void ApriRigheSpese::DopoGestDettaglio(bool pbAgg, bool pbOk) {
    FinestraTestataDettaglio& f = m_finestra;
    // the header back in front, no row chosen
    f.AbilitaTestata(true);
    f.InPrimoPiano(true);
    f.DimenticaRigaScelta();
    m_righe = nullptr;
    // rows confirmed: the footer stored again when they changed, the lock released and the grid shown anew
    if (pbOk) {
        if (pbAgg || f.PiedeDovuto()) {
            // the header as stored now (another workstation may have changed it meanwhile), so that the save
            // that follows writes the new totals alone
            f.RileggiPagina();
            if (f.AggPiede(false))
                f.ButtonComando(QStringLiteral("Salva"));
        }
        f.PiedeDovuto(false);
        shell::SbloccaDocumento(nullptr, true);
        f.MostraDett();
        f.MostraPdcDicIntenti(true, true);
    }
    f.PiedeDovuto(false);
    // the header takes commands again
    QApplication::restoreOverrideCursor();
    f.RiprendiComandi();
    f.FiglioAperto(FiglioTestata::Nessuno);
}

void ApriRigheSpese::GestSpese() {
    FinestraTestataDettaglio& f = m_finestra;
    // A "Spese" that opens no window ends as the window's return would end it.
    GuardiaSpese guardia([&f] { f.RiprendiComandi(); });
    // Nothing is saved on the user's behalf.
    if (f.InVar()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Salvare la testata prima di passare alla gestione Spese"),
                                 QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(),
                                 1, QVariant(), false);
        return;
    }
    // a child window is already open
    if (f.oiInDett() != FiglioTestata::Nessuno)
        return;
    if (!bloccaPerSpese())
        return;
    guardia.Imposta([&f] {
        f.AbilitaTestata(true);
        f.FiglioAperto(FiglioTestata::Nessuno);
        shell::SbloccaDocumento(nullptr, true);
        f.RiprendiComandi();
    });
    QWidget* finestra = shell::finestre().Crea(QStringLiteral("frmSpeseDoc"));
    auto* spese = dynamic_cast<FinestraSpese*>(finestra);
    auto* lancio = dynamic_cast<FinestraLanciabile*>(finestra);
    auto* modo = dynamic_cast<FinestraLetturaScrittura*>(finestra);
    if (!spese || !lancio || !modo) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        return;
    }
    if (apriSpese(finestra, *spese, *lancio, *modo))
        guardia.Conferma();
}

// The expenses window given its values, loaded and shown over the header, which waits disabled; a window that
// failed to load calls nobody back: it goes (false), and the caller's guard gives the header back.
bool ApriRigheSpese::apriSpese(QWidget* finestra, FinestraSpese& spese, FinestraLanciabile& lancio,
                               FinestraLetturaScrittura& modo) {
    FinestraTestataDettaglio& f = m_finestra;
    preparaFinestraSpese(spese, lancio);
    f.FiglioAperto(FiglioTestata::Spese);
    f.AbilitaTestata(false);
    // The window loads and shows here.
    shell::finestre().Registra(finestra);
    spese.TabellaStd(shell::globali().gsTabSpese, QString(), 1, true, false);
    if (lancio.oiLoadOk() != 1) {
        shell::finestre().Scarica(finestra);
        return false;
    }
    spese.ColonnaCorrente(3);
    const FinestraLanciabile& testata = f.Lancio();
    lancio.osKeySec = testata.osKeySec;
    lancio.osKeyLancia = testata.osKeyLancia;
    lancio.osKeySecLancia = testata.osKeySecLancia;
    lancio.osParamLancia = testata.osParamLancia;
    // The list-print dialog and the progress window come with the print engine when the list is printed.
    // A processed quote, or a page in read-only mode, opens its expenses read-only.
    modo.oiAbilRW(abilitazioneFiglio());
    return true;
}

// The quote locked for its expenses, after the rows of an abandoned lock are dealt with. False when the user gave
// up or another holds it (already told).
bool ApriRigheSpese::bloccaPerSpese() {
    const ChiavePreventivo chiave = m_finestra.ChiaveMostrata();
    if (!RecuperaBlocco())
        return false;
    return AperturaDettaglio(chiave, nullptr).BloccaPerSpese();
}

// The quote's values the expenses window works with, and the way back to the header.
void ApriRigheSpese::preparaFinestraSpese(FinestraSpese& spese, FinestraLanciabile& lancio) {
    const FinestraTestataDettaglio& f = m_finestra;
    const auto& g = shell::globali();
    const ParametriLancioMenu parametri = g.ggMenuClient ? g.ggMenuClient->ParametriLancio() : ParametriLancioMenu();
    const DecodificheTestataRighe decodifiche = f.DecodifichePerRighe();
    lancio.osKeySec = f.Lancio().osKeySec;
    spese.ofrmTest = this;
    spese.osCaption = QStringLiteral(" Preventivo");
    lancio.osParam = parametri.osParam;
    spese.osAnnoRif = f.Testo(CampoTestata::Anno);
    spese.osNumRif = f.Testo(CampoTestata::NumRif);
    spese.osIvaTest = f.Testo(CampoTestata::Iva);
    spese.osMoneta = f.Testo(CampoTestata::Moneta);
    spese.osSpesa = decodifiche.spesa;
    spese.oiNumDecMon = decodifiche.numDecMon;
    // amounts with all the currency's decimals, as the header and the rows show them
    spese.osNumDecMon = decodifiche.numDecMonPers;
    spese.osSoggRitAcc = f.TestataDaiCampi().percRitAcc > 0 ? QStringLiteral("S") : QStringLiteral("N");
    spese.osKeyAttivazione = ggUtil().ParametroRiga(parametri.osParam, QStringLiteral("F")).trimmed();
}

void ApriRigheSpese::DopoGestSpese() {
    FinestraTestataDettaglio& f = m_finestra;
    // the header back in front, no row chosen
    f.AbilitaTestata(true);
    f.InPrimoPiano(false);
    f.DimenticaRigaScelta();
    // The lock goes and the header takes commands again whatever the footer does.
    struct Rilascio {
        FinestraTestataDettaglio& testata;
        ~Rilascio() {
            shell::SbloccaDocumento(nullptr, true);
            testata.TogliCursore();
            testata.FiglioAperto(FiglioTestata::Nessuno);
        }
    } rilascio{f};
    // the footer follows the expenses, unless the quote is processed; with the server out of reach (the window said
    // so as it closed) it waits for the rows window's next return
    const auto& g = shell::globali();
    if (g.ggGestConn && g.ggGestConn->ConnessioneInterrotta(g.gsConnPrimaria))
        f.PiedeDovuto(true);
    else if (!StatoEvaso(f.Testo(CampoTestata::Stato)) && f.AggPiede(false))
        f.ButtonComando(QStringLiteral("Salva"));
    // the header takes commands again
    f.RiprendiComandi();
}

} // namespace quote_header
