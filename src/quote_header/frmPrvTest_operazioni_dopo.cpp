// The header window's side of its page controller's call-backs: what a page state enables, the focus, the quote
// shown, and the copies of a quote cleared with the page.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "GestPaginaScheda.h"
#include "PaginaSchedaTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

bool Uguali(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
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

void frmPrvTest::ChiediInserimento() {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->PassaAInserimento(1);
}

void frmPrvTest::ModoScrittura(bool scrivibile) {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->ModoLetturaScrittura(scrivibile ? 1 : 0);
}

bool frmPrvTest::InMovimento() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ctrl && Uguali(ctrl->ovLeggiPar(QStringLiteral("InMuovi")).toString(), "S");
}

void frmPrvTest::FuocoSulNumero() {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ggFinestre().MettiFuoco(ctrl->ControlloNumero());
}

void frmPrvTest::MostraTipoOperazione(const QString& testo) {
    m_ui.lblTipOpe->setText(testo);
}

void frmPrvTest::AbilitaComando(const QString& parola, bool abilitato) {
    if (QAction* a = m_ui.barra->findChild<QAction*>(parola))
        a->setEnabled(abilitato);
}

void frmPrvTest::AbilitaMoneta(bool abilitata) {
    txt(CampoTestata::Moneta)->setEnabled(abilitata);
    if (QToolButton* aiuto = m_ui.comHlp.value(CampoTestata::Moneta))
        aiuto->setEnabled(abilitata);
    che(CasellaTestata::PrezziIvati)->setEnabled(abilitata);
}

void frmPrvTest::AbilitaGrigliaRighe(bool abilitata) {
    m_ui.dbgDett->setEnabled(abilitata);
}

int frmPrvTest::PaginaMostrata() const {
    return m_ui.tasPagine->currentIndex();
}

void frmPrvTest::MostraPagina(int pagina) {
    m_ui.tasPagine->setCurrentIndex(pagina);
}

void frmPrvTest::FuocoSullePagine() {
    m_ui.tasPagine->setFocus(Qt::OtherFocusReason);
}

void frmPrvTest::MettiFuocoSu(int campo) {
    ggFinestre().MettiFuoco(txt(campo));
}

QString frmPrvTest::NomeControlloAttivo() const {
    const QWidget* attivo = QApplication::focusWidget();
    return attivo ? attivo->objectName() : QString();
}

void frmPrvTest::MostraNuovo() {
    MostraScad(true);
    m_decodifiche.Decodifica(CampoTestata::Iva, true);
}

void frmPrvTest::MostraCodificatiEColori() {
    AggNonText();
    SetLabBackColor();
}

// The total in the company's currency belongs to a stored quote, the rate's date to a new one.
void frmPrvTest::MostraEtichetteDelloStato(int stato) {
    if (stato != StatoScheda::Memorizzato)
        Nascondi(lab(EtichettaTestata::TotMonetaDitta));
    if (QLabel* cambio = lab(EtichettaTestata::DataCambio))
        cambio->setVisible(stato == StatoScheda::Inserimento);
}

void frmPrvTest::MostraRighe(bool documenti) {
    MostraDett();
    if (documenti)
        MostraDocDestin();
}

// Every copy the window keeps of the quote that was shown, and its rows grid, cleared.
void frmPrvTest::SvuotaCopie() {
    const CopieTestata& copie = OperazioniPaginaTestata::CopieDaSvuotare();
    for (int i : copie.etichette)
        Svuota(lab(i));
    for (int i : copie.caselle)
        if (QLineEdit* box = txt(i))
            box->clear();
    for (int i : copie.nascoste)
        Nascondi(lab(i));
    Nascondi(m_ui.labNoteCliente);
    SetLabBackColor();
    m_dichiarazione.RipristinaColore();
    // the customer's charges, shown from its account only
    for (const auto& [casella, stato] : {std::pair{CasellaTestata::AddebitoBolli, Qt::Unchecked},
                                         std::pair{CasellaTestata::AddebitoSpese, Qt::Unchecked},
                                         std::pair{CasellaTestata::RaggrRicevute, Qt::PartiallyChecked}})
        if (QCheckBox* spunta = che(casella))
            spunta->setCheckState(stato);
    msRegimeMargine.clear();
    AggNonText();
    // the attributes the decoders keep of the document type, the customer and the price list: a new quote
    // starts from none of them, as in a window just opened
    ClienteRicordato& cliente = Cliente();
    for (QString* valore :
         {&msMagCausale, &msTabSconti, &msSegno, &msListinoDoc, &msPrezzoDDT, &msPagamentoDoc, &cliente.msSpesa,
          &cliente.msListinoCli, &cliente.msRagOrd, &cliente.msProvv1Cli, &cliente.msProvv2Cli, &cliente.msPagamentoCli,
          &cliente.msPagamento2Cli, &cliente.msConaseSocio, &msMonetaListino})
        valore->clear();
    // nor inherits the last customer's pension-fund flag, which would add its expense to a quote without one
    cliente.mbCassaPrevCli = false;
    msQualeImporto = QStringLiteral("L");
    mlGgScadCli = 0;
    m_moneta.Dimentica();
    // with no code shown, the free-text boxes of the customer and the addresses are open again
    for (GruppoTestata gruppo : {GruppoTestata::Cliente, GruppoTestata::Destinazione, GruppoTestata::Vettore,
                                 GruppoTestata::Resa, GruppoTestata::Trasporto})
        abilitaGruppo(gruppo, true);
    m_mbDocDestinFatto = false;
    if (m_ui.dbgDestin)
        m_ui.dbgDestin->hide();
    if (QLabel* nessuno = m_ui.labDest)
        nessuno->show();
    SvuotaDett();
}

} // namespace quote_header
