// The header window's work after each operation of its page controller, and the change snapshot.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ComandiTestata.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "ParametriDitta.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

bool Uguali(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void Abilita(QToolBar* barra, const char* parola, bool abilita) {
    if (QAction* a = barra->findChild<QAction*>(QString::fromLatin1(parola)))
        a->setEnabled(abilita);
}

// The window's copies of a quote: labels emptied, twins cleared (a label the layout lacks is passed over).
void Svuota(QLabel* etichetta) {
    if (etichetta)
        etichetta->clear();
}

void Nascondi(QWidget* controllo) {
    if (controllo)
        controllo->hide();
}

} // namespace

// Keeps the window in step with what the controller did: toolbar and tab order on a state change, the quote
// decoded when shown, the window's copies cleared with the page, the first save of a new quote completed, the
// save of a stored quote ended, the lock of a deletion released, a duplicate prepared, a failed insert retried.
QVariant frmPrvTest::PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return 0;
    switch (piOper) {
    case OperScheda::CambioStato:
        mostraStato();
        dopoCambioStato(pvArray.value(0).toInt());
        break;
    case OperScheda::Spostamento:
        TogliMessaggioStato(); // the messages were about the quote shown before
        dopoSpostamento();
        break;
    case OperScheda::Pulizia:
        TogliMessaggioStato();
        dopoPulizia(pvArray.value(1).toBool());
        break;
    case OperScheda::Salvataggio:
        if (!ggUtil().EVuoto(pvRit))
            m_mbComandoInCorso = false;
        else if (pvArray.value(0).toBool())
            TogliMessaggioStato(); // a quote written has nothing left to mend
        if (ctrl->StatoPagina() == StatoScheda::Memorizzato)
            m_salvataggio.DopoSalvataggioMemorizzato(pvRit, pvArray);
        else if (ggUtil().EVuoto(pvRit) && pvArray.value(0).toBool())
            m_salvataggio.DopoPrimoSalvataggio(); // only a quote really written gets its standard expenses
        break;
    case OperScheda::Cancellazione:
        DopoCancellazione(pvArray.value(0).toBool());
        break;
    case OperScheda::Duplicazione:
        DopoDuplicazione(pvRit, pvArray);
        break;
    case OperScheda::Scrittura:
        m_salvataggio.DopoScrittura(pvRit, pvArray);
        break;
    default:
        break;
    }
    return 0;
}

void frmPrvTest::mostraStato() {
    PaginaSchedaTestata* ctrl = Scheda();
    m_lblTipOpe->setText(DescrizioneStatoPagina(ctrl ? ctrl->StatoPagina() : 0));
}

// Toolbar, currency, read/write mode and rows grid of the page state; a processed quote can be neither saved
// nor deleted. Run on every quote shown too, since browsing between stored quotes keeps the state.
void frmPrvTest::sistemaComandi(int stato) {
    PaginaSchedaTestata* ctrl = Scheda();
    const ComandiStato comandi = ComandiDelloStato(stato);
    Abilita(m_barra, "Dettaglio", comandi.dettaglio);
    Abilita(m_barra, "Spese", comandi.spese);
    Abilita(m_barra, "Stampa", comandi.stampa);
    const bool moneta = comandi.moneta;
    txt(CampoTestata::Moneta)->setEnabled(moneta);
    if (QToolButton* aiuto = m_comHlp.value(CampoTestata::Moneta))
        aiuto->setEnabled(moneta);
    che(CasellaTestata::PrezziIvati)->setEnabled(moneta);
    // a quote with a description belongs to the login named by "VarPrvDesc": the others only read it
    const QString& proprietario = m_imp.msVarPrvDesc;
    const bool altrui = !proprietario.trimmed().isEmpty() &&
                        proprietario.compare(shell::globali().gsLogin, Qt::CaseInsensitive) != 0 &&
                        !ggUtil().EVuoto(txt(CampoTestata::Descrizione));
    ctrl->ModoLetturaScrittura(oiAbilRW() == 0 || altrui ? 0 : 1);
    if (Uguali(txt(CampoTestata::Stato)->text(), "E")) {
        Abilita(m_barra, "Salva", false);
        Abilita(m_barra, "Cancella", false);
    }
    m_dbgDett->setEnabled(ctrl->StatoPagina() == StatoScheda::Memorizzato);
}

void frmPrvTest::dopoCambioStato(int stato) {
    sistemaComandi(stato);
    const Impostazioni& s = m_imp;
    const bool ordinePersonale = s.mbOrdIns && s.miOrdInsTxt.size() >= 2;
    if (stato != StatoScheda::Inserimento) {
        // the designed tab order comes back
        if (!ordinePersonale)
            return;
        for (int i = 0; i < s.miOrdInsTxt.size(); ++i) {
            const int posizione = s.miOrdInsSeq.value(i);
            if (QWidget* box = CampoTxt(s.miOrdInsTxt.value(posizione), false))
                box->setProperty("TabIndex", s.miOrdInsTabOrig.value(posizione));
        }
        for (int i = 1; i < m_catenaTab.size(); ++i)
            if (m_catenaTab.at(i - 1) && m_catenaTab.at(i))
                QWidget::setTabOrder(m_catenaTab.at(i - 1), m_catenaTab.at(i));
        return;
    }
    if (s.miGestFoldIns >= 0)
        TasPagine()->setCurrentIndex(s.miGestFoldIns);
    if (!s.mbOrdIns) {
        ggUtil().MettiFuoco(Scheda()->ControlloNumero());
        return;
    }
    if (ordinePersonale) {
        // the personal insert order: its boxes first, in list order
        if (m_catenaTab.isEmpty())
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
                m_catenaTab << w;
        QWidget* precedente = nullptr;
        for (int i = 0; i < s.miOrdInsTxt.size(); ++i) {
            QWidget* box = CampoTxt(s.miOrdInsTxt.at(i), false);
            if (!box)
                continue;
            box->setProperty("TabIndex", i);
            if (precedente)
                QWidget::setTabOrder(precedente, box);
            precedente = box;
        }
        m_mbComandoInCorso = false;
    }
    QApplication::processEvents();
    if (!s.miOrdInsTxt.isEmpty())
        ggUtil().MettiFuoco(CampoTxt(s.miOrdInsTxt.first(), false));
}

// A quote moved into the fields: decoded, shown, locked by its state, snapshotted.
void frmPrvTest::dopoSpostamento() {
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl->StatoPagina();
    if (stato == StatoScheda::Memorizzato) {
        MostraTutto();
    } else if (stato == StatoScheda::Inserimento) {
        MostraScad(true);
        MostraIva(true);
    }
    AggNonText();
    SetLabBackColor();
    if (stato != StatoScheda::Memorizzato)
        Nascondi(lab(EtichettaTestata::TotMonetaDitta));
    if (QLabel* cambio = lab(EtichettaTestata::DataCambio))
        cambio->setVisible(stato == StatoScheda::Inserimento);
    const bool senzaStato = ggUtil().EVuoto(txt(CampoTestata::Stato));
    AbilDisabVariaz(senzaStato, !senzaStato);
    sistemaComandi(stato);
    if (!Uguali(txt(CampoTestata::Stato)->text(), "E")) {
        const QWidget* attivo = QApplication::focusWidget();
        const QString nome = attivo ? attivo->objectName() : QString();
        if (nome.compare(QLatin1String("PicDett"), Qt::CaseInsensitive) == 0 && senzaStato) {
            ggUtil().MettiFuoco(txt(CampoTestata::DataRif));
        } else if (nome.compare(QLatin1String("PicDett"), Qt::CaseInsensitive) == 0 ||
                   nome.compare(QLatin1String("TasPagine"), Qt::CaseInsensitive) == 0) {
            const int campo =
                PrimoCampoDellaPagina(TasPagine()->currentIndex(), txt(CampoTestata::Listino)->isEnabled());
            if (campo >= 0)
                ggUtil().MettiFuoco(txt(campo));
        }
    } else {
        TasPagine()->setFocus(Qt::OtherFocusReason);
    }
    SalDatiBase(false);
    if (stato == StatoScheda::Memorizzato)
        MostraDett();
    if (stato == StatoScheda::Memorizzato && TasPagine()->currentIndex() == 5)
        MostraDocDestin();
}

// The page emptied: number and year as a new search wants them, and every copy the window keeps of the quote
// that was shown cleared.
void frmPrvTest::dopoPulizia(bool perNuovo) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!Uguali(ctrl->ovLeggiPar(QStringLiteral("InMuovi")).toString(), "S")) {
        if (ctrl->StatoPagina() == StatoScheda::Ricerca)
            txt(CampoTestata::NumRif)->clear();
        txt(CampoTestata::Anno)->setText(QString::number(m_miAnnoMag));
    }
    AbilDisabVariaz(true, true);
    if (ctrl->StatoPagina() != StatoScheda::Duplicazione) {
        svuotaCopieDellaFinestra();
        SvuotaDett();
    }
    SalDatiBase(false);
    if (perNuovo)
        DecodDefault();
}

void frmPrvTest::svuotaCopieDellaFinestra() {
    Svuota(lab(EtichettaTestata::DescFattDocumento));
    for (int i = 70; i <= 75; ++i)
        if (QLineEdit* box = txt(i))
            box->clear();
    Nascondi(lab(EtichettaTestata::PagamentiScaduti));
    Svuota(lab(EtichettaTestata::Stato));
    Nascondi(m_labNoteCliente);
    SetLabBackColor();
    for (int i : {EtichettaTestata::TotMonetaDitta, EtichettaTestata::DescListino, EtichettaTestata::DescPagamento,
                  EtichettaTestata::DescBanca, EtichettaTestata::DescIva, EtichettaTestata::DescMagazzProv,
                  EtichettaTestata::DescMoneta, EtichettaTestata::DataCambio, EtichettaTestata::DescAgente1,
                  EtichettaTestata::ProvvAgente1, EtichettaTestata::DescAgente2, EtichettaTestata::ProvvAgente2,
                  EtichettaTestata::DicIntentiEsenzione})
        Svuota(lab(i));
    for (int i : {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::RagSocVettVista,
                  CampoTestata::DescResaVista, CampoTestata::DescTrasportoVista, CampoTestata::IndirizzoSpedVista,
                  CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
                  CampoTestata::StatoSpedVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
                  CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista})
        if (QLineEdit* box = txt(i))
            box->clear();
    for (int i : {EtichettaTestata::GiorniScaduti, EtichettaTestata::NumeroScadenze, EtichettaTestata::ScadutoLire,
                  EtichettaTestata::ScadutoEuro, EtichettaTestata::ClienteARischio, EtichettaTestata::Rischio,
                  EtichettaTestata::Fido, EtichettaTestata::DescContratto, EtichettaTestata::DescDicIntenti})
        Svuota(lab(i));
    if (QLabel* dichiarazione = label1(DidascaliaTestata::PdcDicIntenti))
        UtilGenerali::ImpostaColoreSfondo(dichiarazione, m_mlColoreDicIntenti);
    for (int i :
         {EtichettaTestata::DicIntentiFatture, EtichettaTestata::DicIntentiDdt, EtichettaTestata::DicIntentiOrdini,
          EtichettaTestata::DicIntentiImporto, EtichettaTestata::DicIntentiResiduo})
        Svuota(lab(i));
    if (che(CasellaTestata::AddebitoBolli))
        che(CasellaTestata::AddebitoBolli)->setCheckState(Qt::Unchecked);
    if (che(CasellaTestata::AddebitoSpese))
        che(CasellaTestata::AddebitoSpese)->setCheckState(Qt::Unchecked);
    if (che(CasellaTestata::RaggrRicevute))
        che(CasellaTestata::RaggrRicevute)->setCheckState(Qt::PartiallyChecked);
    msRegimeMargine.clear();
    AggNonText();
    // the attributes the decoders keep of the document type, the customer and the price list: a new quote
    // starts from none of them, as in a window just opened
    for (QString* valore :
         {&msMagCausale, &msTabSconti, &msSegno, &msListinoDoc, &msPrezzoDDT, &msPagamentoDoc, &msSpesa, &msListinoCli,
          &msRagOrd, &msProvv1Cli, &msProvv2Cli, &msPagamentoCli, &msPagamento2Cli, &msConaseSocio, &msMonetaListino})
        valore->clear();
    // nor inherits the last customer's pension-fund flag, which would add its expense to a quote without one
    mbCassaPrevCli = false;
    msQualeImporto = QStringLiteral("L");
    Nascondi(lab(EtichettaTestata::ContoChiuso));
    mlGgScadCli = 0;
    m_mbIvatoNonCongruente = false;
    m_msCeeMoneta.clear();
    // with no code shown, the free-text boxes of the customer and the addresses are open again
    AbilCliente(true);
    AbilDestin(true);
    AbilVettore(true);
    AbilResi(true);
    AbilTrasporto(true);
    for (int i : {EtichettaTestata::GiorniScaduti, EtichettaTestata::NumeroScadenze, EtichettaTestata::ScadutoLire,
                  EtichettaTestata::ScadutoEuro, EtichettaTestata::FidoCliente})
        Svuota(lab(i));
    if (QLineEdit* nota = txt(CampoTestata::NotaCliente))
        nota->clear();
    m_mbDocDestinFatto = false;
    if (m_dbgDestin)
        m_dbgDestin->hide();
    if (QLabel* nessuno = findChild<QLabel*>(QStringLiteral("labDest")))
        nessuno->show();
}

} // namespace quote_header
