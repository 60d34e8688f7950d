// Hand-over to the rows window and back.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <tuple>

#include "AperturaDettaglio.h"
#include "BloccoDocumenti.h"
#include "Confronti.h"
#include "ContestoRighe.h"
#include "FinestraDettaglioPreventivo.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PaginaSchedaTestata.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// A box's text; empty for a box the window lacks.
QString Casella(const frmPrvTest& f, int indice) {
    return f.txt(indice) ? f.txt(indice)->text() : QString();
}

// The quote shown, its key read as the working copy reads it.
ChiavePreventivo ChiaveMostrata(const frmPrvTest& f) {
    return {ggUtil().ValoreInteger(f.txt(CampoTestata::Anno), false, true),
            ggUtil().ValoreLong(f.txt(CampoTestata::NumRif), false, true)};
}

int ChiediConMessaggio(const DomandaApertura& domanda) {
    const QStringList& p = domanda.pulsanti;
    return shell::frmMsgCom::msgCom(domanda.testo, p.value(0), p.value(1),
                                    p.size() > 2 ? QVariant(p.value(2)) : QVariant());
}

} // namespace

void frmPrvTest::GestDettaglio(bool pbDupl, int piModo) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return;
    // A new quote, or unsaved changes, are saved first; the save of a new quote opens the rows by itself.
    if (InVar()) {
        const int statoPrima = ctrl->StatoPagina();
        ButtonComando(QStringLiteral("Salva"));
        if (statoPrima == 2 || InVar())
            return;
    }
    // a child window is already open
    if (miInDett > 0)
        return;
    // a duplicated quote has its working copy already
    if (!pbDupl && !apriCopiaDiLavoro()) {
        fineGestDettaglio();
        return;
    }
    QWidget* finestra = shell::finestre().Crea(QStringLiteral("frmPrvDett"));
    auto* dettaglio = dynamic_cast<FinestraDettaglioPreventivo*>(finestra);
    auto* lancio = dynamic_cast<::FinestraLanciabile*>(finestra);
    auto* modo = dynamic_cast<::FinestraLetturaScrittura*>(finestra);
    if (!dettaglio || !lancio || !modo) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        shell::frmMsgCom::msgCom(QStringLiteral("Finestra dei dettagli non disponibile"));
        shell::SbloccaDocumento(nullptr, true);
        fineGestDettaglio();
        return;
    }
    lancio->osKeySec = osKeySec;
    lancio->osParam = osParam;
    ContestoDettaglio& c = dettaglio->Contesto();
    c = ContestoRighe(TestataDaiCampi(), testiPerRighe(), decodifichePerRighe(), m_imp);
    c.oiGestDupl = piModo;
    leggiScontoZona();
    // The window loads here.
    miInDett = 1;
    shell::finestre().Registra(finestra);
    lancio->Carica();
    if (lancio->oiLoadOk() != 1) {
        // the window told why; the quote is not left locked behind a window that never opened
        shell::finestre().Scarica(finestra);
        shell::SbloccaDocumento(nullptr, true);
        miInDett = -1;
        fineGestDettaglio();
        return;
    }
    // A processed quote, or a page in read-only mode, opens its rows read-only.
    modo->oiAbilRW(AperturaDettaglio::Abilitazione(Casella(*this, CampoTestata::Stato),
                                                   ctrl->ModoLetturaScrittura() != 0, oiAbilRW()));
    dettaglio->ImpostaNoRaeeAutom(false);
    // The header waits, disabled, until the rows window hands back.
    m_frmPrvDett = finestra;
    setEnabled(false);
    finestra->show();
    finestra->activateWindow();
}

// A "Dettaglio" that opens no window: no row chosen, the header's timer going again.
void frmPrvTest::fineGestDettaglio() {
    olPosDett = -1;
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
}

// The quote's working copy for the rows window, after the rows of an abandoned lock are dealt with. False when the
// user gave up or the copy could not be made (already told).
bool frmPrvTest::apriCopiaDiLavoro() {
    if (!RecuperaBlocco())
        return false;
    util::MessaggiServizio messaggi;
    const bool aperta = AperturaDettaglio(ChiaveMostrata(*this), ChiediConMessaggio).ApriCopiaDiLavoro(messaggi);
    util::MostraMessaggi(messaggi);
    return aperta;
}

// What the header shows of the quote beyond its model, as its boxes show it.
TestiTestataRighe frmPrvTest::testiPerRighe() const {
    TestiTestataRighe t;
    t.anno = Casella(*this, CampoTestata::Anno);
    t.numRif = Casella(*this, CampoTestata::NumRif);
    t.dataRif = Casella(*this, CampoTestata::DataRif);
    t.dataDoc = Casella(*this, CampoTestata::DataDoc);
    t.dataCons = Casella(*this, CampoTestata::DataCons);
    t.cambio = Casella(*this, CampoTestata::Cambio);
    t.ragSocVista = Casella(*this, CampoTestata::RagSocCliVista);
    t.ragSoc2Vista = Casella(*this, CampoTestata::RagSocCli2Vista);
    t.rifCli = Casella(*this, CampoTestata::RifCli);
    const QLabel* documento = lab(EtichettaTestata::DescFattDocumento);
    t.descFattDocumento = documento ? documento->text() : QString();
    return t;
}

// What the decoders keep of the customer, the document type, the price list and the currency.
DecodificheTestataRighe frmPrvTest::decodifichePerRighe() const {
    DecodificheTestataRighe d;
    d.categoria = msCategoria;
    d.gruppoMer = msGruppoMer;
    d.mastroMer = msMastroMer;
    d.contoMer = msContoMer;
    d.conaseSocio = msConaseSocio;
    d.qualeImporto = msQualeImporto;
    d.tabSconti = msTabSconti;
    d.listIvato = msListIvato;
    d.listSconto = msListSconto;
    d.listModSconto = msListModSconto;
    d.numDecMon = miNumDecMon;
    d.numDecMonTesto = msNumDecMon;
    d.numDecMonPers = msNumDecMonPers;
    d.numDecMonGes = miNumDecMonGes;
    d.numDecMonGesTesto = msNumDecMonGes;
    d.numDecMonGesPers = msNumDecMonGesPers;
    d.monOper = msMonOper;
    d.doveStampoDesLung = msDoveStampoDesLung;
    d.regimeMargine = msRegimeMargine;
    return d;
}

// The zone discount of the customer, read by the rows' price search.
void frmPrvTest::leggiScontoZona() {
    osZona = Casella(*this, CampoTestata::DescPers1);
    std::tie(odZonaSconto, odZonaScontoLire) = AperturaDettaglio::ScontoZona(osZona);
}

bool frmPrvTest::RecuperaBlocco() {
    util::MessaggiServizio messaggi;
    const auto esito = AperturaDettaglio(ChiaveMostrata(*this), ChiediConMessaggio).RecuperaBlocco(messaggi);
    util::MostraMessaggi(messaggi);
    if (esito == AperturaDettaglio::Recupero::Riportate) {
        mbAggPiede = true;
        MostraDett();
    }
    return esito != AperturaDettaglio::Recupero::Annullato;
}

void frmPrvTest::ConservaDimensioniRighe(const DimensioniFinestra& dimensioni) {
    olFormDettWidth = dimensioni.larghezza;
    olFormDettHeight = dimensioni.altezza;
    olFormDettLeft = dimensioni.sinistra;
    olFormDettTop = dimensioni.alto;
}

void frmPrvTest::DopoGestDettaglio(bool pbAgg, bool pbOk) {
    // the header back in front, no row chosen
    setEnabled(true);
    show();
    activateWindow();
    olPosDett = -1;
    m_frmPrvDett = nullptr;
    // rows confirmed: the footer stored again when they changed, the lock released and the grid shown anew
    if (pbOk) {
        if (pbAgg || mbAggPiede) {
            // the header as stored now (another workstation may have changed it meanwhile), so that the save
            // that follows writes the new totals alone
            if (PaginaSchedaTestata* ctrl = Scheda())
                ctrl->EseguiComandoPagina(QStringLiteral("Aggiorna"));
            if (AggPiede(false))
                ButtonComando(QStringLiteral("Salva"));
        }
        mbAggPiede = false;
        shell::SbloccaDocumento(nullptr, true);
        MostraDett();
        MostraPdcDicIntenti(true, true);
    }
    mbAggPiede = false;
    // the header takes commands again
    QApplication::restoreOverrideCursor();
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
    miInDett = -1;
}

} // namespace quote_header
