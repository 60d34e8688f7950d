// The header window's field events: entering and leaving a box (their checks are UscitaCampoTestata's), its
// lookup keys, and what that handling needs of the window's boxes.
#include <QLabel>
#include <QLineEdit>

#include "ColoriWindows.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "LegameTestata.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

TestataPreventivo frmPrvTest::TestataDaiCampi() const {
    return LeggiTestata(*this);
}

void frmPrvTest::CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) {
    ScriviTestata(*this, testata, prima);
}

void frmPrvTest::MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) {
    MostraValiditaTestata(*this, validita, campo);
}

bool frmPrvTest::inErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

void frmPrvTest::MessaggioStato(const QString& testo, QWidget* causa) {
    Pannello(QStringLiteral("Messaggio"))->setText(testo);
    m_causaMessaggio = causa ? causa : this;
}

void frmPrvTest::TogliMessaggioStato() {
    Pannello(QStringLiteral("Messaggio"))->clear();
    m_causaMessaggio = nullptr;
}

void frmPrvTest::MessaggioSuperato(int indice) {
    const QWidget* causa = m_causaMessaggio.data();
    if (causa && causa != this && causa != txt(indice) && ValiditaCampi::InErrore(causa))
        return;
    TogliMessaggioStato();
}

// Only the user's typing counts: the page controller finds the changes by comparing the fields with the record.
void frmPrvTest::txt_Change(int indice) {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->SegnalaModifica(txt(indice));
}

void frmPrvTest::txt_GotFocus(int indice) {
    m_uscitaCampo.Entra(indice, m_mbComandoInCorso);
}

void frmPrvTest::txt_LostFocus(int indice) {
    // A command already ran the leave-field handling of its box.
    if (m_miTxtAttivo < 0)
        m_uscitaCampo.Lascia(indice, m_msComandoInCorso);
}

void frmPrvTest::VerificaCambiati(int piIndex) {
    m_uscitaCampo.VerificaCambiati(piIndex);
}

// The lookup keys: F2 to F5 without shift, F11 and F12 with any.
void frmPrvTest::txt_KeyUp(int indice, int& codiceTasto, int stato) {
    if (!TastoDiRicerca(codiceTasto, stato))
        return;
    if (indice == CampoTestata::Cambio) {
        MostraCambioMoneta(false); // the rate box opens no list: the rate is read again
        return;
    }
    const std::optional<RicercaCampoTestata> r = m_uscitaCampo.Ricerca(indice);
    if (!r)
        return;
    QWidget* descrizione = r->suEtichetta ? static_cast<QWidget*>(lab(r->indiceDescrizione))
                                          : static_cast<QWidget*>(txt(r->indiceDescrizione));
    int scelto = 0;
    util::PreparaHelpRicerca(r->campo, txt(indice), descrizione, codiceTasto, r->opzione, scelto, r->prefisso, 0,
                             r->filtro);
}

// ---- what entering and leaving a box needs of the window (FinestraUscitaCampoTestata) ----

bool frmPrvTest::HaCampo(int indice) const {
    return txt(indice) != nullptr;
}

QString frmPrvTest::TestoCampo(int indice) const {
    const QLineEdit* box = txt(indice);
    return box ? box->text() : QString();
}

void frmPrvTest::ScriviCampo(int indice, const QString& testo) {
    impostaTesto(indice, testo);
}

bool frmPrvTest::CampoAbilitato(int indice) const {
    const QLineEdit* box = txt(indice);
    return box && box->isEnabled();
}

bool frmPrvTest::CampoInErrore(int indice) const {
    return inErrore(indice);
}

bool frmPrvTest::CampoVuoto(int indice) const {
    return ggUtil().EVuoto(txt(indice));
}

int frmPrvTest::GemelloNascosto(int indice) const {
    return indice >= 0 && indice < m_miTxtNascosto.size() ? m_miTxtNascosto[indice] : 0;
}

void frmPrvTest::MessaggioCampo(const QString& testo, int indice) {
    MessaggioStato(testo, txt(indice));
}

// The box's hint on the status bar; a hint of several lines (the key fields') goes on the panel's one line.
void frmPrvTest::MostraSuggerimento(int indice) {
    QLineEdit* box = txt(indice);
    PaginaSchedaTestata* ctrl = Scheda();
    QString suggerimento = box->toolTip();
    if (suggerimento.isEmpty() && ctrl) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            suggerimento = ctrl->CampiPagina(nome).didascalia();
    }
    Pannello(QStringLiteral("DescrCampo"))->setText(SuggerimentoSuUnaRiga(suggerimento));
}

void frmPrvTest::Avviso(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

void frmPrvTest::SelezionaCampo(int indice, bool evidenzia) {
    QLineEdit* box = txt(indice);
    box->selectAll();
    if (evidenzia)
        util::EvidenziaCampo(box, true);
}

void frmPrvTest::TogliEvidenza(int indice) {
    util::TogliEvidenzaCampo(txt(indice), false);
}

// The quote date as the shown quote was stored.
QDate frmPrvTest::DataMemorizzata() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ggUtil().ValoreData(ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("DataRif")));
}

// The customer's account without its dashes; another box in the page controller's editing form.
void frmPrvTest::FormaDiModifica(int indice) {
    QLineEdit* box = txt(indice);
    if (indice == CampoTestata::Intestatario) {
        box->setText(ggUtil().FormattaControllo(box, QStringLiteral("Conto")));
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
        return;
    }
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl)
        return;
    try {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            ctrl->CampoPresoFuocoScheda(nome);
    } catch (const ErroreEsecuzione&) {
        // a field the controller cannot put into its editing form is shown as it is
        ggUtil().MostraValore(box, 10, QString(), QVariant(), ColoriWindows::SfondoFinestra);
    }
}

void frmPrvTest::FormaDiVisualizzazione(int indice) {
    PaginaSchedaTestata* ctrl = Scheda();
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

bool frmPrvTest::DataValida(int indice, QString& messaggio) {
    shell::ControllaCampo(*txt(indice), -2, shell::ModoControllo::Colore, std::nullopt, &messaggio, false);
    return messaggio.trimmed().isEmpty();
}

QString frmPrvTest::ContoSenzaTrattini(int indice) const {
    return ggUtil().FormattaControllo(txt(indice), QStringLiteral("Conto"));
}

// The quote typed in the number box: the page looks it up as when its key is left.
void frmPrvTest::CercaNumeroDigitato() {
    PaginaSchedaTestata* ctrl = Scheda();
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("S")));
    ctrl->VerificaUscitaCampo(0, 0);
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("N")));
}

void frmPrvTest::Comando(const QString& chiave) {
    ButtonComando(chiave);
}

} // namespace quote_header
