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
    c.oiAggTest = 0;
    c.oiGestDupl = piModo;
    contestoDocumentoDettaglio(c);
    contestoPrezziDettaglio(c);
    leggiScontoZona();
    contestoImpostazioniDettaglio(c);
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

// The quote the rows belong to: its key, dates, document type and customer.
void frmPrvTest::contestoDocumentoDettaglio(ContestoDettaglio& c) const {
    c.osAnno = Casella(*this, CampoTestata::Anno);
    c.osNumRif = Casella(*this, CampoTestata::NumRif);
    c.osDataRif = Casella(*this, CampoTestata::DataRif);
    c.osFattDocum = Casella(*this, CampoTestata::FattDocumento);
    c.osLabFattDocum =
        lab(EtichettaTestata::DescFattDocumento) ? lab(EtichettaTestata::DescFattDocumento)->text() : QString();
    c.osNumDoc = Casella(*this, CampoTestata::NumDoc);
    c.osDataDoc = Casella(*this, CampoTestata::DataDoc);
    c.osIntest = Casella(*this, CampoTestata::Intestatario);
    c.osIntTipo = Casella(*this, CampoTestata::Tipo);
    c.osIntRagSoc = Casella(*this, CampoTestata::RagSocCliVista);
    c.osIntRagSoc2 = Casella(*this, CampoTestata::RagSocCli2Vista);
    c.osRiferimClie = Casella(*this, CampoTestata::RifCli);
    c.osCategoria = msCategoria;
    c.osGruppoMer = msGruppoMer;
    c.osMastroMer = msMastroMer;
    c.osContoMer = msContoMer;
}

// What prices the rows: price list, currency, discounts, warehouse, VAT, decimals and the agents' commissions.
void frmPrvTest::contestoPrezziDettaglio(ContestoDettaglio& c) const {
    c.osQualeImporto = msQualeImporto;
    c.osTabSconti = msTabSconti;
    c.osListino = Casella(*this, CampoTestata::Listino);
    c.osListIvato = msListIvato;
    c.osListSconto = msListSconto;
    c.osListModSconto = msListModSconto;
    c.obCercaListBase =
        m_imp.mbCercaListBase && !util::StessoCodice(Casella(*this, CampoTestata::Listino), m_imp.msListBase);
    c.osListBase = m_imp.msListBase;
    c.osListBaseIvato = m_imp.msListBaseIvato;
    c.osMoneta = Casella(*this, CampoTestata::Moneta);
    c.osCambio = Casella(*this, CampoTestata::Cambio);
    c.osScontoClie = Casella(*this, CampoTestata::ScontoCli);
    c.osScontoPag = Casella(*this, CampoTestata::ScontoPag);
    c.obScontoPagInDet =
        che(CasellaTestata::ScoPagSuDett) && che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked;
    c.osMagazzino = Casella(*this, CampoTestata::MagazzProv);
    c.osStato = Casella(*this, CampoTestata::Stato);
    c.osDataCons = Casella(*this, CampoTestata::DataCons);
    c.osLingua = Casella(*this, CampoTestata::Lingua);
    c.oiRidPercAgenti = m_imp.miRidPercAgenti;
    c.osIvaTest = Casella(*this, CampoTestata::Iva);
    c.osPrzIvato = Casella(*this, CampoTestata::PrezziIvati);
    c.oiNumDecMon = miNumDecMon;
    c.osNumDecMon = msNumDecMon;
    c.osNumDecMonPers = msNumDecMonPers;
    c.oiNumDecMonGes = miNumDecMonGes;
    c.osNumDecMonGes = msNumDecMonGes;
    c.osNumDecMonGesPers = msNumDecMonGesPers;
    c.osMonOper = msMonOper;
    c.osNumDecQta = m_imp.msNumDecQta;
    c.osEstrProv = Casella(*this, CampoTestata::TipoProvv);
    c.osEstrProv2 = Casella(*this, CampoTestata::TipoProvv2);
    c.odPercProvv1 = ggUtil().ValoreDouble(QVariant(Casella(*this, CampoTestata::PercProvv1)));
    c.odPercProvv2 = ggUtil().ValoreDouble(QVariant(Casella(*this, CampoTestata::PercProvv2)));
    c.osDoveStampoDesLung = msDoveStampoDesLung;
    c.osRegimeMargine = msRegimeMargine;
}

// The zone discount of the customer, read by the rows' price search.
void frmPrvTest::leggiScontoZona() {
    osZona = Casella(*this, CampoTestata::DescPers1);
    std::tie(odZonaSconto, odZonaScontoLire) = AperturaDettaglio::ScontoZona(osZona);
}

// The company's settings the rows window works by.
void frmPrvTest::contestoImpostazioniDettaglio(ContestoDettaglio& c) const {
    c.osSoggRitAcc = ggUtil().ValoreDouble(QVariant(Casella(*this, CampoTestata::PercRitAcc))) > 0
                         ? QStringLiteral("S")
                         : QStringLiteral("N");
    c.osCauzAttNoSconti = m_imp.msCauzAttNoSconti;
    c.osConaseSocio = msConaseSocio;
    c.osMagaNoGiac = m_imp.msMagaNoGiac;
    c.osDettOrdIns = m_imp.msDettOrdIns;
    c.osDettOrdInsTab = m_imp.msDettOrdInsTab;
    c.osDettOrdCol = m_imp.msDettOrdCol;
    c.obLivGestTab = m_imp.mbLivGestTab;
    c.obLivelliInsGest = m_imp.mbLivelliInsGest;
    c.obCodBarLostFocusSalva = m_imp.mbCodBarLostFocusSalva;
    c.oiPosPicLiv = m_imp.miPosPicLiv;
    c.osLiv1VertOriz = m_imp.msLiv1VertOriz;
    c.oiCodBarLunArt = m_imp.miCodBarLunArt;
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
