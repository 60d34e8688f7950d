// Hand-over to the rows window and back.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>

#include "Confronti.h"
#include "BlocchiAbbandonati.h"
#include "BloccoDocumenti.h"
#include "CopiaLavoro.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::GestDettaglio(bool pbDupl, int piModo) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return;
    auto& g = shell::globali();
    auto casella = [this](int indice) { return txt(indice) ? txt(indice)->text() : QString(); };
    auto fine = [this] {
        olPosDett = -1;
        if (!m_mbInChiusura)
            m_timCtrlSch->start();
    };
    // 1. A new quote, or unsaved changes, are saved first; the save of a new quote opens the rows by itself.
    if (InVar()) {
        const int statoPrima = ctrl->StatoPagina();
        ButtonComando(QStringLiteral("Salva"));
        if (statoPrima == 2 || InVar())
            return;
    }
    // 2.
    if (miInDett > 0)
        return;
    // 3.
    if (!pbDupl) {
        if (!RecuperaBlocco()) {
            fine();
            return;
        }
        QString alias = QStringLiteral("Standard");
        if (!documents::ApriCopiaLavoro(
                g.gsTipoDoc, g.gsDescDoc, ggUtil().ValoreInteger(txt(CampoTestata::Anno), false, true),
                ggUtil().ValoreLong(txt(CampoTestata::NumRif), false, true), g.gsTipoDoc, 0, alias, false)) {
            fine();
            return;
        }
    }
    // 4.
    QWidget* finestra = shell::finestre().Crea(QStringLiteral("frmPrvDett"));
    auto* dettaglio = dynamic_cast<FinestraDettaglioPreventivo*>(finestra);
    auto* lancio = dynamic_cast<::FinestraLanciabile*>(finestra);
    auto* modo = dynamic_cast<::FinestraLetturaScrittura*>(finestra);
    if (!dettaglio || !lancio || !modo) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        shell::frmMsgCom::msgCom(QStringLiteral("Finestra dei dettagli non disponibile"));
        shell::SbloccaDocumento(nullptr, true);
        fine();
        return;
    }
    ContestoDettaglio& c = dettaglio->Contesto();
    lancio->osKeySec = osKeySec;
    lancio->osParam = osParam;
    c.oiAggTest = 0;
    c.oiGestDupl = piModo;
    c.osAnno = casella(CampoTestata::Anno);
    c.osNumRif = casella(CampoTestata::NumRif);
    c.osDataRif = casella(CampoTestata::DataRif);
    c.osFattDocum = casella(CampoTestata::FattDocumento);
    c.osLabFattDocum =
        lab(EtichettaTestata::DescFattDocumento) ? lab(EtichettaTestata::DescFattDocumento)->text() : QString();
    c.osNumDoc = casella(CampoTestata::NumDoc);
    c.osDataDoc = casella(CampoTestata::DataDoc);
    c.osIntest = casella(CampoTestata::Intestatario);
    c.osIntTipo = casella(CampoTestata::Tipo);
    c.osIntRagSoc = casella(CampoTestata::RagSocCliVista);
    c.osIntRagSoc2 = casella(CampoTestata::RagSocCli2Vista);
    c.osRiferimClie = casella(CampoTestata::RifCli);
    c.osCategoria = msCategoria;
    c.osGruppoMer = msGruppoMer;
    c.osMastroMer = msMastroMer;
    c.osContoMer = msContoMer;
    c.osQualeImporto = msQualeImporto;
    c.osTabSconti = msTabSconti;
    c.osListino = casella(CampoTestata::Listino);
    c.osListIvato = msListIvato;
    c.osListSconto = msListSconto;
    c.osListModSconto = msListModSconto;
    c.obCercaListBase = m_imp.mbCercaListBase && !util::StessoCodice(casella(CampoTestata::Listino), m_imp.msListBase);
    c.osListBase = m_imp.msListBase;
    c.osListBaseIvato = m_imp.msListBaseIvato;
    c.osMoneta = casella(CampoTestata::Moneta);
    c.osCambio = casella(CampoTestata::Cambio);
    c.osScontoClie = casella(CampoTestata::ScontoCli);
    c.osScontoPag = casella(CampoTestata::ScontoPag);
    c.obScontoPagInDet =
        che(CasellaTestata::ScoPagSuDett) && che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked;
    c.osMagazzino = casella(CampoTestata::MagazzProv);
    c.osStato = casella(CampoTestata::Stato);
    c.osDataCons = casella(CampoTestata::DataCons);
    c.osLingua = casella(CampoTestata::Lingua);
    c.oiRidPercAgenti = m_imp.miRidPercAgenti;
    c.osIvaTest = casella(CampoTestata::Iva);
    c.osPrzIvato = casella(CampoTestata::PrezziIvati);
    c.oiNumDecMon = miNumDecMon;
    c.osNumDecMon = msNumDecMon;
    c.osNumDecMonPers = msNumDecMonPers;
    c.oiNumDecMonGes = miNumDecMonGes;
    c.osNumDecMonGes = msNumDecMonGes;
    c.osNumDecMonGesPers = msNumDecMonGesPers;
    c.osMonOper = msMonOper;
    c.osNumDecQta = m_imp.msNumDecQta;
    c.osEstrProv = casella(CampoTestata::TipoProvv);
    c.osEstrProv2 = casella(CampoTestata::TipoProvv2);
    c.odPercProvv1 = ggUtil().ValoreDouble(QVariant(casella(CampoTestata::PercProvv1)));
    c.odPercProvv2 = ggUtil().ValoreDouble(QVariant(casella(CampoTestata::PercProvv2)));
    c.osDoveStampoDesLung = msDoveStampoDesLung;
    c.osRegimeMargine = msRegimeMargine;
    // 5. The zone discount of the customer, read by the rows' price search.
    odZonaSconto = 0;
    odZonaScontoLire = 0;
    osZona = casella(CampoTestata::DescPers1);
    if (util::StessoCodice(g.gsScoZona, QStringLiteral("S")) && !ggUtil().EVuoto(QVariant(osZona))) {
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        q.prepare(QStringLiteral("SELECT Sconto, ScontoLire FROM Zona WHERE Zona = ?"));
        q.addBindValue(osZona.trimmed());
        if (q.exec() && q.next()) {
            odZonaSconto = ggUtil().ValoreDouble(q.value(0));
            odZonaScontoLire = ggUtil().ValoreDouble(q.value(1));
        }
    }
    c.osSoggRitAcc = ggUtil().ValoreDouble(QVariant(casella(CampoTestata::PercRitAcc))) > 0 ? QStringLiteral("S")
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
    // 6.
    miInDett = 1;
    shell::finestre().Registra(finestra);
    lancio->Carica();
    if (lancio->oiLoadOk() != 1) {
        // the window told why; the quote is not left locked behind a window that never opened
        shell::finestre().Scarica(finestra);
        shell::SbloccaDocumento(nullptr, true);
        miInDett = -1;
        fine();
        return;
    }
    // 7.
    modo->oiAbilRW(
        (util::StessoCodice(casella(CampoTestata::Stato), QStringLiteral("E")) || ctrl->ModoLetturaScrittura() == 0)
            ? 0
            : oiAbilRW());
    dettaglio->ImpostaNoRaeeAutom(false);
    // 8.
    m_frmPrvDett = finestra;
    setEnabled(false);
    finestra->show();
    finestra->activateWindow();
}

bool frmPrvTest::RecuperaBlocco() {
    const documents::EsitoRecupero esito = documents::RecuperaBloccoAbbandonato(
        shell::globali().gsDescDoc, ggUtil().ValoreInteger(txt(CampoTestata::Anno), false, true),
        ggUtil().ValoreLong(txt(CampoTestata::NumRif), false, true));
    if (esito == documents::EsitoRecupero::Riportate) {
        mbAggPiede = true;
        MostraDett();
    }
    return esito != documents::EsitoRecupero::Annullato;
}

void frmPrvTest::ConservaDimensioniRighe(const DimensioniFinestra& dimensioni) {
    olFormDettWidth = dimensioni.larghezza;
    olFormDettHeight = dimensioni.altezza;
    olFormDettLeft = dimensioni.sinistra;
    olFormDettTop = dimensioni.alto;
}

void frmPrvTest::DopoGestDettaglio(bool pbAgg, bool pbOk) {
    // 1.
    setEnabled(true);
    show();
    activateWindow();
    olPosDett = -1;
    m_frmPrvDett = nullptr;
    // 2.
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
    // 3.
    mbAggPiede = false;
    // 4.
    QApplication::restoreOverrideCursor();
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
    miInDett = -1;
}

} // namespace quote_header
