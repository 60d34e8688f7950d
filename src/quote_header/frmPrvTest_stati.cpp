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
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// "S" ticks a check box, "N" clears it, anything else leaves it grey.
Qt::CheckState StatoCasella(const QString& valore) {
    if (valore.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        return Qt::Checked;
    if (valore.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

const QString kRaggruppamenti = QStringLiteral("SNOC");
const QString kEvasioni = QStringLiteral("NSE");

} // namespace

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

// The check boxes, the combo boxes and the state label from their stored twins; the combo handlers stay quiet
// meanwhile.
void frmPrvTest::AggNonText() {
    const bool guardia = m_miTxtAttivo < 1;
    if (guardia)
        m_miTxtAttivo = 1;
    const QString stato = txt(CampoTestata::Stato)->text().trimmed().toUpper();
    lab(EtichettaTestata::Stato)
        ->setText(stato == QLatin1String("E")   ? QStringLiteral("Evaso")
                  : stato == QLatin1String("P") ? QStringLiteral("Parz. Evaso")
                                                : QString());
    // each check box over its hidden box of the same index
    for (int i : {CasellaTestata::PrezziIvati, CasellaTestata::PrevAperto, CasellaTestata::ConsTotale,
                  CasellaTestata::IvaSosp, CasellaTestata::ScoPagSuDett})
        che(i)->setCheckState(StatoCasella(txt(i)->text()));
    ggUtil().SelezionaComboDaTesto(cob(SceltaTestata::PrezzoOrd), txt(CampoTestata::PrezzoOrd), true, true);
    const QString raggruppa = txt(CampoTestata::RagOrd)->text().trimmed().toUpper();
    cob(SceltaTestata::RagOrd)->setCurrentIndex(raggruppa.size() == 1 ? kRaggruppamenti.indexOf(raggruppa) : -1);
    // the commission kinds: the entry whose first letter is the code
    for (int i : {SceltaTestata::TipoProvv, SceltaTestata::TipoProvv2}) {
        const QString codice = txt(i)->text().trimmed();
        int voce = -1;
        for (int v = 0; v < cob(i)->count() && codice.size() == 1; ++v)
            if (cob(i)->itemText(v).startsWith(codice, Qt::CaseInsensitive))
                voce = v;
        cob(i)->setCurrentIndex(voce);
    }
    che(CasellaTestata::StampoNota)->setCheckState(StatoCasella(txt(CampoTestata::StampoNota)->text()));
    const QString evasione = txt(CampoTestata::EvasioneNota)->text().trimmed().toUpper();
    cob(SceltaTestata::EvasioneNota)->setCurrentIndex(evasione.size() == 1 ? kEvasioni.indexOf(evasione) : -1);
    if (guardia)
        m_miTxtAttivo = -1;
    MostraRitAcc();
}

// A combo box's choice goes into its stored twin.
void frmPrvTest::Cob_Click(int indice) {
    if (m_miTxtAttivo >= 0)
        return;
    QComboBox* c = cob(indice);
    QLineEdit* gemello = txt(indice);
    if (!c || !gemello)
        return;
    const int voce = c->currentIndex();
    switch (indice) {
    case SceltaTestata::PrezzoOrd:
        gemello->setText(voce >= 0 ? c->itemData(voce).toString() : QString());
        break;
    case SceltaTestata::RagOrd:
        if (voce >= 0)
            gemello->setText(kRaggruppamenti.mid(c->itemData(voce).toInt(), 1));
        break;
    case SceltaTestata::TipoProvv:
        gemello->setText(c->currentText().left(1));
        MostraAgente(CampoTestata::Agente1, EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1, true);
        break;
    case SceltaTestata::TipoProvv2:
        gemello->setText(c->currentText().left(1));
        MostraAgente(CampoTestata::Agente2, EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2, true);
        break;
    case SceltaTestata::EvasioneNota:
        if (voce >= 0)
            gemello->setText(kEvasioni.mid(voce, 1));
        break;
    default:
        break;
    }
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
    MostraTrasporto(true, false);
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
    ggUtil().MettiFuoco(box);
    return false;
}

} // namespace quote_header
