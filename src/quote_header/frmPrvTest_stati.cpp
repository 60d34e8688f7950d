// The header window's field states: which groups the user may change by the quote's state and decoded codes,
// the check boxes and combo boxes kept in step with their hidden columns, the defaults of a new quote and the
// test for pending changes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) {
    (void)pbStatoNonVuoto;
    // The date box lies in the header strip, which a quote with a state locks.
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->ImpostaControlloData(pbStatoEmpty ? txt(CampoTestata::DataRif) : txt(CampoTestata::Pagamento));
    StatoAbilitazioni stato;
    stato.statoVuoto = pbStatoEmpty;
    stato.evaso = txt(CampoTestata::Stato)->text().trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    stato.pagina = m_miPaginaCorrente;
    stato.prezziDaListino = prezziDaListino();
    applicaAbilitazioni(AbilitazioniTestata::PerStato(stato));
    if (!stato.evaso && !stato.prezziDaListino)
        msMonetaListino.clear(); // a list that does not price the quote gives it no currency
}

// Only a document type whose amounts come from the price lists lets the list be chosen.
void frmPrvTest::AbilListino(bool pbModifica, bool pbStatoVuoto) {
    const bool daListino = prezziDaListino();
    applicaAbilitazioni(AbilitazioniTestata::Listino(daListino, pbStatoVuoto));
    if (daListino)
        return;
    msMonetaListino.clear();
    if (pbModifica) {
        txt(CampoTestata::Listino)->clear();
        lab(EtichettaTestata::DescListino)->clear();
    }
}

bool frmPrvTest::prezziDaListino() const {
    return msQualeImporto.trimmed().compare(QLatin1String("L"), Qt::CaseInsensitive) == 0;
}

void frmPrvTest::applicaAbilitazioni(const std::vector<Abilitazione>& abilitazioni) {
    for (const Abilitazione& a : abilitazioni) {
        QWidget* w = nullptr;
        switch (a.tipo) {
        case TipoControlloTestata::Striscia:
            w = m_picMain;
            break;
        case TipoControlloTestata::Pagina:
            w = PicPagine(a.indice);
            break;
        case TipoControlloTestata::Casella:
            w = txt(a.indice);
            break;
        case TipoControlloTestata::Aiuto:
            w = m_comHlp.value(a.indice);
            break;
        case TipoControlloTestata::Spunta:
            w = che(a.indice);
            break;
        }
        if (w)
            w->setEnabled(a.abilitato);
    }
}

void frmPrvTest::abilitaGruppo(GruppoTestata gruppo, bool abilitato) {
    for (int i : AbilitazioniTestata::Gruppo(gruppo))
        if (QLineEdit* box = txt(i))
            box->setEnabled(abilitato);
}

void frmPrvTest::AbilCliente(bool pbAbil) {
    abilitaGruppo(GruppoTestata::Cliente, pbAbil);
}

void frmPrvTest::AbilDestin(bool pbAbil) {
    abilitaGruppo(GruppoTestata::Destinazione, pbAbil);
}

void frmPrvTest::AbilVettore(bool pbAbil) {
    abilitaGruppo(GruppoTestata::Vettore, pbAbil);
}

void frmPrvTest::AbilResi(bool pbAbil) {
    abilitaGruppo(GruppoTestata::Resa, pbAbil);
}

void frmPrvTest::AbilTrasporto(bool pbAbil) {
    abilitaGruppo(GruppoTestata::Trasporto, pbAbil);
}

// The check boxes, the combo boxes and the state label from their stored twins; the combo handlers and the
// boxes' leave step stay quiet meanwhile.
void frmPrvTest::AggNonText() {
    const bool guardia = m_miTxtAttivo < 1;
    if (guardia)
        m_miTxtAttivo = 1;
    m_scelte.MostraCodificati();
    if (guardia)
        m_miTxtAttivo = -1;
    MostraRitAcc();
}

QLineEdit* frmPrvTest::CasellaNascosta(int indice) const {
    return txt(indice);
}

QCheckBox* frmPrvTest::CasellaSpunta(int indice) const {
    return che(indice);
}

QComboBox* frmPrvTest::CasellaScelta(int indice) const {
    return cob(indice);
}

void frmPrvTest::MostraTestoStato(const QString& testo) {
    lab(EtichettaTestata::Stato)->setText(testo);
}

void frmPrvTest::ProvvigioneCambiata(int agente, int, int) {
    m_decodifiche.Decodifica(agente, true);
}

// Delete leaves the combo without a choice and its column empty.
void frmPrvTest::cob_KeyDown(int indice, int& KeyCode, int Shift) {
    if (KeyCode != 46 || Shift != 0)
        return;
    if (QComboBox* c = cob(indice))
        c->setCurrentIndex(-1);
    if (QLineEdit* gemello = txt(indice))
        gemello->clear();
}

// The defaults the page controller put into a new quote, decoded.
void frmPrvTest::DecodDefault() {
    MostraFattDoc(true);
    MostraMoneta(true, true, true);
    m_decodifiche.Decodifica(CampoTestata::Trasporto, true, false);
}

// False only for a stored quote shown without unsaved changes.
bool frmPrvTest::InVar() {
    PaginaSchedaTestata* ctrl = Scheda();
    return !(ctrl && ctrl->StatoPagina() == StatoScheda::Memorizzato && ctrl->TestoModifiche(-1).trimmed().isEmpty());
}

bool frmPrvTest::CodiciValidi() {
    const std::optional<CodiceInesistente> errato = m_codiciInesistenti.DaCorreggere([this](int indice) {
        const QLineEdit* box = txt(indice);
        return box ? box->text() : QString();
    });
    if (!errato)
        return CambioEListinoValidi();
    QLineEdit* box = txt(errato->indice);
    const QLabel* didascalia = label1(errato->indice);
    const QString messaggio = CodiciInesistenti::Messaggio(*errato, didascalia ? didascalia->text() : QString());
    MessaggioStato(messaggio, box);
    shell::frmMsgCom::msgCom(messaggio);
    ValiditaCampi::SegnaErrore(box);
    ggFinestre().MettiFuoco(box);
    return false;
}

} // namespace quote_header
