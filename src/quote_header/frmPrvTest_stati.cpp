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

void Abilita(QWidget* w, bool abilitato) {
    if (w)
        w->setEnabled(abilitato);
}

const QString kRaggruppamenti = QStringLiteral("SNOC");
const QString kEvasioni = QStringLiteral("NSE");

} // namespace

void frmPrvTest::AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) {
    (void)pbStatoNonVuoto;
    // The header strip, and the date box that lies in it, lock on a quote with a state.
    Abilita(m_picMain, pbStatoEmpty);
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->ImpostaControlloData(pbStatoEmpty ? txt(CampoTestata::DataRif) : txt(CampoTestata::Pagamento));
    // the pages of the price list and of the notes, the one shown
    Abilita(PicPagine(1), m_miPaginaCorrente == 1 && pbStatoEmpty);
    Abilita(PicPagine(4), m_miPaginaCorrente == 4 && pbStatoEmpty);
    // a processed quote: its customer page locked whole
    if (txt(CampoTestata::Stato)->text().trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0) {
        Abilita(PicPagine(0), false);
        return;
    }
    // otherwise the customer's boxes and codes that a state locks
    for (int i : {CampoTestata::IndirizzoVista, CampoTestata::LocalitaVista, CampoTestata::PartIvaVista,
                  CampoTestata::TelefonoVista})
        Abilita(txt(i), pbStatoEmpty);
    Abilita(PicPagine(0), m_miPaginaCorrente == 0);
    AbilListino(false, pbStatoEmpty);
    Abilita(txt(CampoTestata::Iva), pbStatoEmpty);
    Abilita(m_comHlp.value(CampoTestata::Iva), pbStatoEmpty);
    Abilita(txt(CampoTestata::MagazzProv), pbStatoEmpty);
    Abilita(che(CasellaTestata::ConsTotale), pbStatoEmpty);
    Abilita(txt(CampoTestata::DataCons), pbStatoEmpty);
}

// Only a document type whose amounts come from the price lists lets the list be chosen.
void frmPrvTest::AbilListino(bool pbModifica, bool pbStatoVuoto) {
    if (msQualeImporto.trimmed().compare(QLatin1String("L"), Qt::CaseInsensitive) == 0) {
        Abilita(txt(CampoTestata::Listino), pbStatoVuoto);
        Abilita(m_comHlp.value(CampoTestata::Listino), pbStatoVuoto);
        return;
    }
    Abilita(txt(CampoTestata::Listino), false);
    Abilita(m_comHlp.value(CampoTestata::Listino), false);
    msMonetaListino.clear();
    if (pbModifica) {
        txt(CampoTestata::Listino)->clear();
        lab(EtichettaTestata::DescListino)->clear();
    }
}

void frmPrvTest::AbilCliente(bool pbAbil) {
    for (int i : {CampoTestata::RagSocCliVista, CampoTestata::RagSocCli2Vista, CampoTestata::IndirizzoVista,
                  CampoTestata::LocalitaVista, CampoTestata::PartIvaVista, CampoTestata::TelefonoVista})
        Abilita(txt(i), pbAbil);
}

void frmPrvTest::AbilDestin(bool pbAbil) {
    for (int i : {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
                  CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
                  CampoTestata::StatoSpedVista})
        Abilita(txt(i), pbAbil);
}

void frmPrvTest::AbilVettore(bool pbAbil) {
    for (int i : {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
                  CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista})
        Abilita(txt(i), pbAbil);
}

void frmPrvTest::AbilResi(bool pbAbil) {
    Abilita(txt(CampoTestata::DescResaVista), pbAbil);
}

void frmPrvTest::AbilTrasporto(bool pbAbil) {
    Abilita(txt(CampoTestata::DescTrasportoVista), pbAbil);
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
    for (auto it = m_codiciInesistenti.begin(); it != m_codiciInesistenti.end();) {
        QLineEdit* box = txt(it.key());
        const QString codice = box ? box->text().trimmed() : QString();
        if (codice.isEmpty() || codice.compare(it.value(), Qt::CaseInsensitive) != 0) {
            it = m_codiciInesistenti.erase(it); // mended or cleared since
            continue;
        }
        QString campo = label1(it.key()) ? label1(it.key())->text() : QString();
        campo = campo.trimmed();
        if (campo.endsWith(QLatin1Char(':')))
            campo.chop(1);
        const QString messaggio = QStringLiteral("Codice %1 inesistente nel campo %2: correggerlo o cancellarlo "
                                                 "prima di salvare")
                                      .arg(codice, campo);
        MessaggioStato(messaggio, box);
        shell::frmMsgCom::msgCom(messaggio);
        ValiditaCampi::SegnaErrore(box);
        ggUtil().MettiFuoco(box);
        return false;
    }
    return CambioEListinoValidi();
}

} // namespace quote_header
