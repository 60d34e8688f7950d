// Members of the header window whose full work belongs to the field, footer, duplication, print and child-window
// routines still to come. Until then each does what is described of it and nothing more: the ones that decode,
// compute or open another window leave the page as it is, and none invents a result.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "AreaLavoro.h"
#include "BloccoDocumenti.h"
#include "CancellazioneDocumento.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

const int kCaselle[] = {210, 190, 100, 280, 235, 600};

// "S" ticks a check box, "N" clears it, anything else leaves it grey.
Qt::CheckState StatoCasella(const QString& valore) {
    if (valore.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        return Qt::Checked;
    if (valore.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

} // namespace

// Enter-field handling: field hint, focus colour, whole text selected. Quiet while a command runs, except
// for the number and the date.
void frmPrvTest::txt_GotFocus(int indice) {
    if (m_mbComandoInCorso && indice != 10 && indice != 30)
        return;
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    util::EvidenziaCampo(box);
    if (PaginaSchedaTestata* ctrl = Scheda()) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty()) {
            Pannello(QStringLiteral("DescrCampo"))->setText(ctrl->CampiPagina(nome).didascalia());
            ctrl->CampoPresoFuocoScheda(nome);
        }
    }
    box->selectAll();
}

// Leave-field handling: nothing while a command already ran it; a visible twin is copied into its stored box,
// and the customer account into the hidden MagazzDest box.
void frmPrvTest::txt_LostFocus(int indice) {
    if (m_miTxtAttivo >= 0)
        return;
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    util::TogliEvidenzaCampo(box);
    if (PaginaSchedaTestata* ctrl = Scheda()) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            ctrl->CampoPersoFuocoScheda(nome);
    }
    if (indice < m_miTxtNascosto.size() && m_miTxtNascosto[indice] != 0 && box->isEnabled())
        if (QLineEdit* nascosto = txt(m_miTxtNascosto[indice]))
            nascosto->setText(box->text());
    if (indice == 69 && UtilGenerali::ColoreSfondo(box) != shell::globali().glColoreErrore)
        txt(88)->setText(ggUtil().FormattaControllo(box, QStringLiteral("Conto")));
}

// A combo box's choice goes into its stored twin.
void frmPrvTest::Cob_Click(int indice) {
    QComboBox* c = cob(indice);
    QLineEdit* gemello = txt(indice);
    if (!c || !gemello)
        return;
    const int voce = c->currentIndex();
    QString codice;
    switch (indice) {
    case 440:
        codice = voce >= 0 ? c->itemData(voce).toString() : QString();
        break;
    case 450:
        codice = QStringLiteral("SNOC").mid(voce, voce >= 0 ? 1 : 0);
        break;
    case 470:
    case 515:
        codice = c->currentText().left(1);
        break;
    case 620:
        codice = QStringLiteral("NSE").mid(voce, voce >= 0 ? 1 : 0);
        break;
    default:
        break;
    }
    gemello->setText(codice);
}

// The check boxes, the combo boxes and the state label from their stored twins.
void frmPrvTest::AggNonText() {
    const QString stato = txt(110)->text().trimmed().toUpper();
    lab(110)->setText(stato == QLatin1String("E")   ? QStringLiteral("Evaso")
                      : stato == QLatin1String("P") ? QStringLiteral("Parz. Evaso")
                                                    : QString());
    for (int i : kCaselle)
        che(i)->setCheckState(StatoCasella(txt(i)->text()));
    ggUtil().SelezionaComboDaTesto(cob(440), txt(440), true, true);
    cob(450)->setCurrentIndex(QStringLiteral("SNOC").indexOf(txt(450)->text().trimmed().toUpper()));
    if (txt(450)->text().trimmed().isEmpty())
        cob(450)->setCurrentIndex(-1);
    // the commission kinds: the entry whose first letter is the code
    for (int i : {470, 515}) {
        const QString codice = txt(i)->text().trimmed();
        int voce = -1;
        for (int v = 0; v < cob(i)->count() && !codice.isEmpty(); ++v)
            if (cob(i)->itemText(v).startsWith(codice, Qt::CaseInsensitive))
                voce = v;
        cob(i)->setCurrentIndex(voce);
    }
    const QString evasione = txt(620)->text().trimmed().toUpper();
    cob(620)->setCurrentIndex(evasione.isEmpty() ? -1 : QStringLiteral("NSE").indexOf(evasione));
}

// The field keys (F2 lookups, decoding) come with the field events; the lookup buttons already give the box
// the focus.
void frmPrvTest::txt_KeyUp(int indice, int& codiceTasto, int stato) {
    (void)indice;
    (void)codiceTasto;
    (void)stato;
}

// The customer's overdue instalments: shown by the instalment routines still to come.
void frmPrvTest::MostraScad(bool pbMostraScad) {
    (void)pbMostraScad;
}

// Page 6, the documents made from the quote: filled by its own routine still to come; until then the page keeps
// saying there are none.
void frmPrvTest::MostraDocDestin() {}

// Locking of the header fields by the quote's state: the field-state routines still to come.
void frmPrvTest::AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) {
    (void)pbStatoEmpty;
    (void)pbStatoNonVuoto;
}

// False only for a stored quote shown without unsaved changes.
bool frmPrvTest::InVar() {
    PaginaSchedaTestata* ctrl = Scheda();
    return !(ctrl && ctrl->StatoPagina() == 1 && ctrl->TestoModifiche(-1).trimmed().isEmpty());
}

// The duplication question comes with the duplication; until then the controller's own duplication runs.
bool frmPrvTest::ConfermaDupl() {
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi duplicazione del Preventivo"), QStringLiteral("&Si"),
                                 QStringLiteral("&Annulla")) > 1)
        return false;
    miDuplAnno = ggUtil().ValoreInteger(txt(20));
    mlDuplNumRif = ggUtil().ValoreLong(txt(10));
    return true;
}

// The document print comes with its own routine.
void frmPrvTest::StampaDoc() {}

// The expenses window comes with its own hand-over: the command ends as its return would end it.
void frmPrvTest::GestSpese() {
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
}

// The rows window comes with its own hand-over: the command ends as its return would end it.
void frmPrvTest::GestDettaglio(bool pbDupl, int piModo) {
    (void)pbDupl;
    (void)piModo;
    olPosDett = -1;
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
}

// ---- page controller call-backs ------------------------------------------------------------------------

// The checks before each operation come with their own hooks; the window already numbers a new quote and
// checks its printed number.
QVariant frmPrvTest::PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    (void)pvArray;
    const CampiNumerazione campi{txt(10), txt(20), txt(60), txt(65)};
    PaginaSchedaTestata* ctrl = Scheda();
    switch (piOper) {
    case OperScheda::RicercaChiave:
        // number 0 asks for a new quote
        if (ctrl && txt(10)->text().trimmed() == QLatin1String("0"))
            ctrl->PassaAInserimento();
        break;
    case OperScheda::ControlloNumero:
        if (NonValeNumDoc(campi).toBool())
            pvRit = 1;
        break;
    case OperScheda::Scrittura:
        // a new quote without a number takes the next one of its year
        if (ctrl && ctrl->StatoPagina() == StatoScheda::Inserimento && ggUtil().ValoreLong(txt(10)) == 0)
            RicUltNum(campi, true);
        break;
    case OperScheda::Cancellazione:
        if (!PrimaDiCancellare())
            pvRit = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Only a quote without state goes, after the question; its rows, level rows and expense rows are deleted under
// its lock before the controller deletes the header row (the lock is released after it).
bool frmPrvTest::PrimaDiCancellare() {
    if (!txt(110)->text().trimmed().isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Impossibile Cancellare Preventivo con stato ") + lab(110)->text());
        return false;
    }
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi cancellazione di questo preventivo\r\nE di tutti i relativi "
                                                "dettagli"),
                                 QStringLiteral("&Ok"), QStringLiteral("Annulla")) == 2)
        return false;
    shell::Clessidra(true);
    // The dependent rows and the header row go in one transaction of the window's, ended after the delete.
    PaginaSchedaTestata* ctrl = Scheda();
    ctrl->TransInterna(false);
    AreaLavoro::Avvia(0);
    QString alias = QStringLiteral("Standard");
    if (documents::CancellaDocumento(shell::globali().gsTipoDoc, ggUtil().ValoreInteger(txt(20), false, true),
                                     ggUtil().ValoreLong(txt(10), false), alias, QVariant(), true, false, false) != 0) {
        AreaLavoro::Annulla(0);
        ctrl->TransInterna(true);
        // Only this program's own lock row goes: a lock refused to us stays with its holder.
        shell::SbloccaDocumento(nullptr, true);
        shell::Clessidra(false);
        return false;
    }
    return true;
}

// The header row is gone (or its delete failed): the whole deletion is committed or rolled back, and the lock
// is released either way.
void frmPrvTest::DopoCancellazione(bool cancellato) {
    if (PaginaSchedaTestata* ctrl = Scheda(); ctrl && !ctrl->TransInterna()) {
        ctrl->TransInterna(true);
        try {
            if (cancellato)
                AreaLavoro::Conferma(0);
            else
                AreaLavoro::Annulla(0);
        } catch (const ErroreEsecuzione&) {
            shell::frmMsgCom::MsgErrfrm();
        }
    }
    shell::SbloccaDocumento(nullptr, true);
    shell::Clessidra(false);
}

QVariant frmPrvTest::PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    switch (piOper) {
    case OperScheda::CambioStato:
        m_mbComandoInCorso = false;
        mostraStato();
        break;
    case OperScheda::Spostamento:
    case OperScheda::Pulizia:
        AggNonText();
        break;
    case OperScheda::Cancellazione:
        DopoCancellazione(pvArray.value(0).toBool());
        break;
    case OperScheda::Scrittura: {
        // a number taken meanwhile by another workstation: write again under the next one
        const long errore = pvArray.value(2).toLongLong();
        if (ctrl && ctrl->StatoPagina() == StatoScheda::Inserimento &&
            (errore == NumeriErrore::ChiaveDuplicata || errore == NumeriErrore::ChiaveDuplicataOdbc)) {
            RicUltNum({txt(10), txt(20), txt(60), txt(65)}, true);
            pvRit = 4;
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

void frmPrvTest::mostraStato() {
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl ? ctrl->StatoPagina() : 0;
    static const char* const kStati[] = {"Ricerca", "Variazione", "Inserimento", "Duplicazione"};
    m_lblTipOpe->setText(QString::fromLatin1(kStati[stato >= 0 && stato < 4 ? stato : 0]));
}

} // namespace quote_header
