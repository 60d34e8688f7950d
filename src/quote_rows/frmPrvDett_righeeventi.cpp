// The row editing's entry and exit of a field, the level windows, copy and paste, reader files, RAEE
// companion rows and the row dialogs, as far as the rows window's frame needs them. The level windows, the
// paste and the RAEE rows are not part of the program yet: their members keep to what their callers rely on
// (no window opens, nothing is pasted, no companion row is made).
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "NotaLingua.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The article of the row shown is loaded: a level window asked for by a double click may now open.
void frmPrvDett::MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
    (void)pbRicArt;
    (void)pbHelp;
    (void)pbMostraLiv;
    miRigaArticolo = ggUtil().ValoreInteger(txt(10), false, true);
    m_miArtMostrato = 1;
    txt(26)->setText(txt(23)->text());
    if (miStatoTimer == 4)
        AvviaTimer(2);
}

bool frmPrvDett::GestLivelli(bool pbMessaggi) {
    QString motivo;
    if (!ArticoloConLivelli())
        motivo = QStringLiteral("Articolo senza gestione livelli");
    else if (m_ctrl && !m_ctrl->ModifichePendenti(false).isEmpty())
        motivo = QStringLiteral("Salvare i dati prima di andare nella gestione livelli");
    if (!motivo.isEmpty() && pbMessaggi)
        shell::frmMsgCom::msgCom(motivo);
    return false; // no level window can be opened yet
}

void frmPrvDett::DopoGestLivelli() {
    oiLivelliCrea = 0;
    miDopoLivelli = 0;
}

void frmPrvDett::CopiaTagliaDett(int piCopiaTaglia) {
    (void)piCopiaTaglia;
}

void frmPrvDett::IncollaDett() {}

void frmPrvDett::LeggiDaFileBarCode() {
    m_lettura->LeggiDaFileBarCode();
}

void frmPrvDett::FineLetCodBar() {
    m_lettura->FineLetCodBar();
}

bool frmPrvDett::mbLettArtDaFile() const {
    return m_lettura->mbLetFileAbil;
}

bool frmPrvDett::mbLetturaFile() const {
    return m_lettura->mbLetFileInCorso();
}

QString frmPrvDett::msNotaLinguaStampa() const {
    return m_nota->msNotaLinguaStampa();
}

bool frmPrvDett::mbNotaLinguaSotto() const {
    return m_nota->NotaSotto();
}

void frmPrvDett::CreaRigArtRAEE() {}

void frmPrvDett::NascondiPicLiv() {
    m_picLivelli->hide();
}

void frmPrvDett::DisabSeLivelli(bool pbFocus, bool pbModArt) {
    (void)pbFocus;
    (void)pbModArt;
}

void frmPrvDett::AbilLivelliCrea() {
    if (QAction* a = Pulsante(QStringLiteral("LivelliCrea")))
        a->setEnabled(ArticoloConLivelli());
}

void frmPrvDett::SalDatiLiv() {}

// No companion row is made yet, so there is none to delete, follow or select with its article row.
void frmPrvDett::CancRigaRAEE() {}

void frmPrvDett::AggRigaRAEE() {}

void frmPrvDett::AggSelRAEE() {}

void frmPrvDett::AggVisRighe(int piRiga) {
    (void)piRiga;
    if (m_ctrl)
        m_ctrl->RileggiRighe();
}

// The article's description lock follows with the row editing.
void frmPrvDett::AbilDescArt(bool pbAbil) {
    (void)pbAbil;
}

void frmPrvDett::InsVarRigaRAEE() {
    m_miPassoRAEE = 0;
}

void frmPrvDett::DopoInsVarRigaRAEE() {
    m_miPassoRAEE = 0;
}

void frmPrvDett::MostraDocDestProv() {
    m_mbDocDestFatto = true;
}

void frmPrvDett::ChiediNotaLingua() {
    m_nota->ChiediNotaLingua(*this, *this, txt(20)->text(), txt(26)->text(), osKeySec);
}

void frmPrvDett::DopoChiediNotaLingua() {
    m_nota->DopoChiediNotaLingua(*this, [this](const NotaLinguaScelta& scelta) {
        const int nota = scelta.sotto ? 440 : 420;
        if (auto* box = qobject_cast<QPlainTextEdit*>(CampoTxt(nota)))
            box->setPlainText(scelta.nota);
        txt(scelta.sotto ? 430 : 410)->setText(scelta.stampa);
        AggNonText();
    });
}

void frmPrvDett::MostraCompetenza() {}

// ---- loading rows from a reader file ---------------------------------------------------------------------

bool frmPrvDett::RigheModificabili() {
    if (oiAbilRW() == 0) {
        shell::frmMsgCom::msgCom(QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
        return false;
    }
    return true;
}

bool frmPrvDett::RigaInSospeso() const {
    const GestPaginaRighe* ctrl = m_ctrl.get();
    return ctrl && ctrl->StatoRighe() != GestPaginaRighe::Inserimento &&
           !const_cast<GestPaginaRighe*>(ctrl)->ModifichePendenti(false).isEmpty();
}

qint16 frmPrvDett::Anno() const {
    return ggUtil().ValoreInteger(QVariant(m_c.osAnno), false, true);
}

qint32 frmPrvDett::NumRif() const {
    return ggUtil().ValoreLong(QVariant(m_c.osNumRif), false, true);
}

void frmPrvDett::DopoLetturaFile(const QList<RigaDaFile>& righe) {
    (void)righe;
    if (m_ctrl)
        m_ctrl->RileggiRighe();
}

void frmPrvDett::MostraComandoLettura(bool visibile) {
    if (QAction* a = Pulsante(QStringLiteral("LetturaDaFile")))
        a->setVisible(visibile);
}

void frmPrvDett::DopoSceIniLetFile() {
    m_lettura->DopoSceIniLetFile(*this);
}

} // namespace quote_rows
