// Members of the header window for its fields: focus, combo boxes, check boxes, field states. Until their full
// routines come each does what is described of it and nothing more: the ones that decode or compute leave the
// page as it is, and none invents a result.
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

} // namespace quote_header
