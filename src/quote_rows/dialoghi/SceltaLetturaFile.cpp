// The chooser of the reader file's parameter sets and the rows window's size, from the toolbar's right click.
#include "SceltaLetturaFile.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "CodiciTasti.h"
#include "FinestraDialoghiRighe.h"
#include "GeometriaFinestre.h"
#include "Ini.h"
#include "LetturaDaFile.h"
#include "frmMsgCom.h"

namespace quote_rows {

using shell::frmMsgCom;

SceltaLetturaFile::~SceltaLetturaFile() {
    // The chooser goes away with the window, without calling it back.
    if (m_scelta) {
        // closeEvent calls back through ofrmDett, so the pointer is cleared before close();
        // otherwise the window would be called during its own destruction.
        m_scelta->ofrmDett = nullptr;
        m_scelta->close();
    }
}

frmSelIniCarFile* SceltaLetturaFile::MostraSceIniLetFile(QWidget& finestraRighe, FinestraSceIniLetFile& richiamo,
                                                         const QString& keySec) {
    if (m_lettura.mbLetFileInCorso()) {
        frmMsgCom::msgCom(QStringLiteral("Caricamento da file in corso"));
        return nullptr;
    }
    // The chooser deletes itself on closing and the QPointer then turns null, so a new one is made
    // only when none is alive.
    if (!m_scelta)
        m_scelta = new frmSelIniCarFile();
    // These members are set before mostra(), which uses osLettArtDafile to select the set in use.
    m_scelta->osKeySec = keySec;
    m_scelta->obOk = false;
    m_scelta->osLettArtDafile = m_lettura.msLettArtDafile;
    m_scelta->ofrmDett = &richiamo;
    if (!m_scelta->mostra())
        frmMsgCom::msgCom(QStringLiteral("Non ci sono parametri da selezionare"));
    finestraRighe.setEnabled(false);
    m_scelta->show();
    return m_scelta;
}

void SceltaLetturaFile::DopoSceIniLetFile(QWidget& finestraRighe) {
    // The chooser calls back from its closeEvent, before it is deleted, so its answer can still be
    // read here. After Annulla obOk is false and nothing is loaded.
    if (m_scelta && m_scelta->obOk)
        m_lettura.ImpLetDaFile(m_scelta->osLettArtDafile, false);
    finestraRighe.setEnabled(true);
    finestraRighe.show();
}

void SceltaLetturaFile::tolCtrlRig_MouseUp(QWidget& finestraRighe, FinestraSceIniLetFile& richiamo,
                                           const QString& keySec, int Button, int Shift, const QPoint& punto,
                                           const QRect& pulsante) {
    constexpr int kDestro = 2;
    if (Button != kDestro)
        return;
    // Both edges count: with left 10 and width 20, x from 10 to 30 hits the button.
    if (!pulsante.isNull() && punto.x() >= pulsante.left() && punto.x() <= pulsante.left() + pulsante.width() &&
        punto.y() >= pulsante.top() && punto.y() <= pulsante.top() + pulsante.height())
        MostraSceIniLetFile(finestraRighe, richiamo, keySec);
    // This test does not exclude the one above: with Ctrl and Alt held on the button itself, the
    // chooser opens and the size is saved too.
    if (Shift == (CodiciTasti::StatoControllo | CodiciTasti::StatoAlt))
        SalvaDimFinestraRighe(finestraRighe);
}

void SalvaDimFinestraRighe(const QWidget& finestraRighe) {
    long larghezza = 0, altezza = 0, sinistra = 0, alto = 0;
    shell::LeggiDimForm(&finestraRighe, larghezza, altezza, sinistra, alto);
    QString larg = QString::number(larghezza);
    // Width 9000 with left 120 is written as "9000;120", with left 0 as "9000" alone.
    if (sinistra != 0)
        larg += QLatin1Char(';') + QString::number(sinistra);
    QString alt = QString::number(altezza);
    if (alto != 0)
        alt += QLatin1Char(';') + QString::number(alto);
    shell::ScriviIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), larg);
    shell::ScriviIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettAlt"), alt);
    frmMsgCom::msgCom(QStringLiteral("Dimensioni maschera salvate"));
}

} // namespace quote_rows
