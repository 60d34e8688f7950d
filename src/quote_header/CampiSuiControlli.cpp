#include "CampiSuiControlli.h"

#include <QLabel>
#include <QLineEdit>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "ClienteTestata.h"
#include "ColoriWindows.h"
#include "ControlliTestata.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "ListeRicerca.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "RegistrazioneTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "TipiCampo.h"

namespace quote_header {

QLineEdit* CampiSuiControlli::txt(int indice) const {
    return m_ui.txt(indice);
}

QLabel* CampiSuiControlli::pannello(const QString& chiave) const {
    return m_ui.pannelli.value(chiave);
}

// ---- the status bar's message ----

void CampiSuiControlli::MessaggioStato(const QString& testo, QWidget* causa) {
    pannello(QStringLiteral("Messaggio"))->setText(testo);
    m_causaMessaggio = causa ? causa : &m_finestra;
}

void CampiSuiControlli::TogliMessaggioStato() {
    pannello(QStringLiteral("Messaggio"))->clear();
    m_causaMessaggio = nullptr;
}

void CampiSuiControlli::MessaggioCampo(const QString& testo, int indice) {
    MessaggioStato(testo, txt(indice));
}

void CampiSuiControlli::MessaggioSuperato(int indice) {
    const QWidget* causa = m_causaMessaggio.data();
    if (causa && causa != &m_finestra && causa != txt(indice) && ValiditaCampi::InErrore(causa))
        return;
    TogliMessaggioStato();
}

// The box's hint on the status bar; a hint of several lines (the key fields') goes on the panel's one line.
void CampiSuiControlli::MostraSuggerimento(int indice) {
    QLineEdit* box = txt(indice);
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    QString suggerimento = box->toolTip();
    if (suggerimento.isEmpty() && ctrl) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            suggerimento = ctrl->CampiPagina(nome).didascalia();
    }
    pannello(QStringLiteral("DescrCampo"))->setText(SuggerimentoSuUnaRiga(suggerimento));
}

void CampiSuiControlli::Avviso(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

// ---- the boxes ----

bool CampiSuiControlli::HaCampo(int indice) const {
    return txt(indice) != nullptr;
}

QString CampiSuiControlli::TestoCampo(int indice) const {
    return m_ui.Testo(indice);
}

void CampiSuiControlli::ScriviCampo(int indice, const QString& testo) {
    m_ui.ScriviTesto(indice, testo);
}

bool CampiSuiControlli::CampoAbilitato(int indice) const {
    const QLineEdit* box = txt(indice);
    return box && box->isEnabled();
}

bool CampiSuiControlli::CampoInErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

bool CampiSuiControlli::CampoVuoto(int indice) const {
    return ggUtil().EVuoto(txt(indice));
}

TestataPreventivo CampiSuiControlli::TestataDaiCampi() const {
    return LeggiTestata(m_finestra);
}

void CampiSuiControlli::CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) {
    ScriviTestata(m_finestra, testata, prima);
}

void CampiSuiControlli::MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) {
    MostraValiditaTestata(m_finestra, validita, campo);
}

void CampiSuiControlli::SelezionaCampo(int indice, bool evidenzia) {
    QLineEdit* box = txt(indice);
    box->selectAll();
    if (evidenzia)
        util::EvidenziaCampo(box, true);
}

void CampiSuiControlli::TogliEvidenza(int indice) {
    util::TogliEvidenzaCampo(txt(indice), false);
}

bool CampiSuiControlli::DataValida(int indice, QString& messaggio) {
    shell::ControllaCampo(*txt(indice), TipoValore::Data, shell::ModoControllo::Colore, std::nullopt, &messaggio,
                          false);
    return messaggio.trimmed().isEmpty();
}

QString CampiSuiControlli::ContoSenzaTrattini(int indice) const {
    return ggUtil().FormattaControllo(txt(indice), QStringLiteral("Conto"));
}

void CampiSuiControlli::MostraRitAcc() {
    m_c.piede.MostraRitAcc();
}

void CampiSuiControlli::MostraTotMon() {
    m_c.piede.MostraTotMon();
}

// ---- the page controller's side of a box ----

int CampiSuiControlli::GemelloNascosto(int indice) const {
    return m_c.gemelli.Di(indice);
}

int CampiSuiControlli::StatoPagina() {
    return m_c.pagina.Stato();
}

// The quote date as the shown quote was stored.
QDate CampiSuiControlli::DataMemorizzata() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    return ggUtil().ValoreData(ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("DataRif")));
}

// The customer's account without its dashes; another box in the page controller's editing form.
void CampiSuiControlli::FormaDiModifica(int indice) {
    QLineEdit* box = txt(indice);
    if (indice == CampoTestata::Intestatario) {
        box->setText(ggUtil().FormattaControllo(box, QStringLiteral("Conto")));
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
        return;
    }
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl)
        return;
    try {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            ctrl->CampoPresoFuocoScheda(nome);
    } catch (const ErroreEsecuzione&) {
        // a field the controller cannot put into its editing form is shown as it is
        ggUtil().MostraValore(box, TipiCampo::Testo, QString(), QVariant(), ColoriWindows::SfondoFinestra);
    }
}

void CampiSuiControlli::FormaDiVisualizzazione(int indice) {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl)
        return;
    try {
        const QString nome = ctrl->NomeCampoControllo(txt(indice));
        if (!nome.isEmpty())
            ctrl->CampoPersoFuocoScheda(nome);
    } catch (const ErroreEsecuzione&) {
        // the controller's display form is only a courtesy: the text stays as typed
    }
}

// The quote typed in the number box: the page looks it up as when its key is left.
void CampiSuiControlli::CercaNumeroDigitato() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("S")));
    ctrl->VerificaUscitaCampo();
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("N")));
}

// ---- what the decoders need ----

QLineEdit* CampiSuiControlli::CasellaDecodifica(int indice) const {
    return txt(indice);
}

QLabel* CampiSuiControlli::EtichettaDecodifica(int indice) const {
    return m_ui.lab.value(indice);
}

void CampiSuiControlli::ApriGruppo(GruppoTestata gruppo, bool aperto) {
    m_c.abilitazioni.Gruppo(gruppo, aperto);
}

void CampiSuiControlli::FuocoSu(int indice) {
    ggFinestre().MettiFuoco(txt(indice));
}

QString CampiSuiControlli::ProvvigioneCliente(bool secondo) const {
    return secondo ? m_c.cliente.msProvv2Cli : m_c.cliente.msProvv1Cli;
}

} // namespace quote_header
