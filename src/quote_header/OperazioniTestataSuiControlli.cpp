#include "OperazioniTestataSuiControlli.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "AbilitazioniSuiControlli.h"
#include "ApriRigheSpese.h"
#include "AspettoTestata.h"
#include "CancellazionePreventivo.h"
#include "CaricamentoTestata.h"
#include "ComandiNeiControlli.h"
#include "ContrattiFinestre.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "DuplicazioneNellaFinestra.h"
#include "GestPaginaScheda.h"
#include "MessaggioTestata.h"
#include "MessaggiServizio.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "ScadenzeTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "VistaTestataDecodificata.h"
#include "frmMsgCom.h"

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

// The header window as the deletion of its quote reaches it: the lock's recovery, the question and the messages in
// its own boxes, and the page controller's transaction.
class CancellazioneDellaTestata : public FinestraCancellazione {
public:
    CancellazioneDellaTestata(PaginaSuRichiesta& pagina, ApriRigheSpese& righe) : m_pagina(pagina), m_righe(righe) {}
    bool RecuperaBlocco() override { return m_righe.RecuperaBlocco(); }
    bool ConfermaCancellazione(const QString& domanda) override {
        return shell::frmMsgCom::msgCom(domanda, QStringLiteral("&Ok"), QStringLiteral("Annulla")) != 2;
    }
    void Mostra(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    void Clessidra(bool accesa) override { shell::Clessidra(accesa); }
    bool TransazioneDelController() const override {
        const PaginaSchedaTestata* ctrl = m_pagina.Scheda();
        return !ctrl || ctrl->TransInterna();
    }
    void TransazioneDelController(bool propria) override {
        if (PaginaSchedaTestata* ctrl = m_pagina.Scheda())
            ctrl->TransInterna(propria);
    }

private:
    PaginaSuRichiesta& m_pagina;
    ApriRigheSpese& m_righe;
};

} // namespace

int OperazioniSuiControlli::StatoPagina() {
    return m_c.pagina.Stato();
}

QWidget* OperazioniSuiControlli::CampoTxt(int indice, bool appo) {
    return appo ? nullptr : m_ui.caselle.value(indice);
}

int OperazioniSuiControlli::AnnoMag() const {
    return m_c.caricamento.AnnoMag();
}

QString OperazioniSuiControlli::Testo(int campo) const {
    return m_ui.Testo(campo);
}

void OperazioniSuiControlli::ScriviCasella(int campo, const QString& testo) {
    m_ui.ScriviTesto(campo, testo);
}

bool OperazioniSuiControlli::CampoAbilitato(int indice) const {
    return m_ui.Abilitato(indice);
}

void OperazioniSuiControlli::TogliMessaggioStato() {
    m_c.messaggio.TogliMessaggioStato();
}

// ---- the page controller ----

void OperazioniSuiControlli::ChiediInserimento() {
    if (PaginaSchedaTestata* ctrl = m_c.pagina.Scheda())
        ctrl->PassaAInserimento();
}

void OperazioniSuiControlli::ModoScrittura(bool scrivibile) {
    if (PaginaSchedaTestata* ctrl = m_c.pagina.Scheda())
        ctrl->ModoLetturaScrittura(scrivibile ? 1 : 0);
}

bool OperazioniSuiControlli::InMovimento() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    return ctrl && Uguali(ctrl->ovLeggiPar(QStringLiteral("InMuovi")).toString(), "S");
}

void OperazioniSuiControlli::FuocoSulNumero() {
    if (PaginaSchedaTestata* ctrl = m_c.pagina.Scheda())
        ggFinestre().MettiFuoco(ctrl->ControlloNumero());
}

// ---- the deletion ----

// The quote deleted is the stored one, with its stored key and state, whatever the boxes show.
bool OperazioniSuiControlli::PrimaDiCancellare() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl || ctrl->HandleDati().isEmpty())
        return false;
    const auto memorizzato = [ctrl](const char* colonna) {
        return ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QString::fromLatin1(colonna));
    };
    const UtilGenerali& u = ggUtil();
    CancellazioneDellaTestata finestra(m_c.pagina, m_c.righe);
    return CancellazionePreventivo(finestra).Prima(
        {u.ValoreInteger(memorizzato("Anno")), u.ValoreLong(memorizzato("NumRif"))}, memorizzato("Stato").toString(),
        m_ui.lab.value(EtichettaTestata::Stato)->text());
}

void OperazioniSuiControlli::DopoCancellazione(bool cancellato) {
    CancellazioneDellaTestata finestra(m_c.pagina, m_c.righe);
    CancellazionePreventivo(finestra).Dopo(cancellato);
}

// ---- the duplication ----

void OperazioniSuiControlli::IniziaSecondaFaseDuplicazione() {
    m_c.duplicazione.IniziaSecondaFase();
}

void OperazioniSuiControlli::DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) {
    m_c.duplicazione.DopoDuplicazione(pvRit, pvArray);
}

// ---- the toolbar, the pages and the focus ----

void OperazioniSuiControlli::ComandoConcluso() {
    m_c.comandi.Concluso();
}

void OperazioniSuiControlli::MostraTipoOperazione(const QString& testo) {
    m_ui.lblTipOpe->setText(testo);
}

void OperazioniSuiControlli::AbilitaComando(const QString& parola, bool abilitato) {
    if (QAction* a = m_ui.barra->findChild<QAction*>(parola))
        a->setEnabled(abilitato);
}

void OperazioniSuiControlli::AbilitaMoneta(bool abilitata) {
    m_ui.txt(CampoTestata::Moneta)->setEnabled(abilitata);
    if (QToolButton* aiuto = m_ui.comHlp.value(CampoTestata::Moneta))
        aiuto->setEnabled(abilitata);
    m_ui.che.value(CasellaTestata::PrezziIvati)->setEnabled(abilitata);
}

void OperazioniSuiControlli::AbilitaGrigliaRighe(bool abilitata) {
    m_ui.dbgDett->setEnabled(abilitata);
}

int OperazioniSuiControlli::PaginaMostrata() const {
    return m_ui.tasPagine->currentIndex();
}

void OperazioniSuiControlli::MostraPagina(int pagina) {
    m_ui.tasPagine->setCurrentIndex(pagina);
}

void OperazioniSuiControlli::FuocoSullePagine() {
    m_ui.tasPagine->setFocus(Qt::OtherFocusReason);
}

void OperazioniSuiControlli::MettiFuocoSu(int campo) {
    ggFinestre().MettiFuoco(m_ui.txt(campo));
}

QString OperazioniSuiControlli::NomeControlloAttivo() const {
    const QWidget* attivo = QApplication::focusWidget();
    return attivo ? attivo->objectName() : QString();
}

// ---- the quote shown or cleared ----

int OperazioniSuiControlli::AbilitazioneTestata() const {
    return m_c.lettura.oiAbilRW();
}

// The page controller gave the footer's captions back their stored figures: shown in the currency's decimals,
// with the company currency's total that follows from them.
void OperazioniSuiControlli::MostraPiedeMemorizzato() {
    m_c.piede.AggTotali(false);
}

void OperazioniSuiControlli::MostraTutto() {
    m_c.vista.MostraTutto();
}

void OperazioniSuiControlli::MostraNuovo() {
    m_c.scadenze.MostraScad(true);
    m_c.decodifiche.Decodifica(CampoTestata::Iva, true);
}

void OperazioniSuiControlli::MostraCodificatiEColori() {
    m_decisioni.aggNonText();
    m_c.piede.SetLabBackColor(m_c.caricamento.ColoreStato());
}

// The total in the company's currency belongs to a stored quote, the rate's date to a new one.
void OperazioniSuiControlli::MostraEtichetteDelloStato(int stato) {
    if (stato != StatoScheda::Memorizzato)
        Nascondi(m_ui.lab.value(EtichettaTestata::TotMonetaDitta));
    if (QLabel* cambio = m_ui.lab.value(EtichettaTestata::DataCambio))
        cambio->setVisible(stato == StatoScheda::Inserimento);
}

void OperazioniSuiControlli::AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) {
    (void)pbStatoNonVuoto;
    // The date box lies in the header strip, which a quote with a state locks.
    if (PaginaSchedaTestata* ctrl = m_c.pagina.Scheda())
        ctrl->ImpostaControlloData(pbStatoEmpty ? m_ui.txt(CampoTestata::DataRif) : m_ui.txt(CampoTestata::Pagamento));
    m_c.abilitazioni.PerStato(pbStatoEmpty, m_c.comandi.PaginaCorrente());
}

// Every copy the window keeps of the quote that was shown, and its rows grid, cleared.
void OperazioniSuiControlli::SvuotaCopie() {
    const CopieTestata& copie = OperazioniPaginaTestata::CopieDaSvuotare();
    for (int i : copie.etichette)
        Svuota(m_ui.lab.value(i));
    for (int i : copie.caselle)
        if (QLineEdit* box = m_ui.txt(i))
            box->clear();
    for (int i : copie.nascoste)
        Nascondi(m_ui.lab.value(i));
    Nascondi(m_ui.labNoteCliente);
    m_c.piede.SetLabBackColor(m_c.caricamento.ColoreStato());
    // the customer's charges, shown from its account only
    for (const auto& [casella, stato] : {std::pair{CasellaTestata::AddebitoBolli, Qt::Unchecked},
                                         std::pair{CasellaTestata::AddebitoSpese, Qt::Unchecked},
                                         std::pair{CasellaTestata::RaggrRicevute, Qt::PartiallyChecked}})
        if (QCheckBox* spunta = m_ui.che.value(casella))
            spunta->setCheckState(stato);
    // with no code shown, the free-text boxes of the customer and the addresses are open again
    m_c.abilitazioni.ApriGruppi();
    if (m_ui.dbgDestin)
        m_ui.dbgDestin->hide();
    if (QLabel* nessuno = m_ui.labDest)
        nessuno->show();
    m_decisioni.svuotaValori();
}

} // namespace quote_header
