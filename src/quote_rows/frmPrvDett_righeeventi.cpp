// The row editing's entry and exit of a field, reader files and the language notes: what is left of the
// rows window's row events once the article loading, the level link, paste, RAEE and accrual have their files.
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

void frmPrvDett::ChiediNotaLingua() {
    m_nota->ChiediNotaLingua(*this, *this, txt(Campo::Articolo)->text(), txt(Campo::Descrizione)->text(), osKeySec);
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

void frmPrvDett::MostraComandoLettura(bool visibile) {
    if (QAction* a = Pulsante(QStringLiteral("LetturaDaFile")))
        a->setVisible(visibile);
}

void frmPrvDett::DopoSceIniLetFile() {
    m_lettura->DopoSceIniLetFile(*this);
}

} // namespace quote_rows
